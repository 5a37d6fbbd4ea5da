/*
 * Lists the bodies worth a sextant at an instant and picks three stars from them. computeSightPlan
 * finds the Sun first, because its altitude sets the sky, the sky decides which bodies are
 * candidates, and its place rules out those in its glare. What passes the altitude band is sorted
 * by azimuth and handed to suggestThreeStars, which answers with indices into that sorted list.
 * The twilight and the midnight-sun flag depend on the local day rather than on the instant.
 */
#include "engine/sight_plan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "engine/instant.h"
#include "engine/observer.h"

namespace {


bool within(double altitude, double lowestDegrees, double highestDegrees) {
  return altitude >= lowestDegrees * kRadiansPerDegree && altitude <= highestDegrees * kRadiansPerDegree;
}

std::vector<SightBody> solarSystemBodies() {
  std::vector<SightBody> bodies;
  SightBody sun;
  sun.kind = SightBody::Kind::Sun;
  sun.name = "Sun";
  bodies.push_back(sun);
  SightBody moon;
  moon.kind = SightBody::Kind::Moon;
  moon.name = "Moon";
  bodies.push_back(moon);
  // The navigational planets only: the others are too faint for a sextant
  // or, Mercury, too near the Sun.
  for (const char* name : {"Venus", "Mars", "Jupiter", "Saturn"}) {
    // Planet names are matched before the lists are looked at, so empty lists will do and no star
    // file is read.
    const std::optional<SightBody> planet = findSightBody(name, {}, {});
    if (planet) bodies.push_back(*planet);
  }
  return bodies;
}

// The Sun's lowest altitude over the local day, sampled every 10 minutes
// (near its lowest the altitude changes by far less than a degree in 10
// minutes, and only the sign of the lowest matters here).
double lowestSunAltitude(double localMidnight, const Observer& observer) {
  // Starts at 10 radians, above any altitude, so the first sample replaces it.
  double lowest = 10.0;
  for (int step = 0; step <= 144; ++step) {
    lowest = std::min(lowest, sunAltitudeAt(Instant::fromUT(localMidnight + step / 144.0), observer));
  }
  return lowest;
}

// The altitude at which the Sun rises and sets: its centre 50' below the
// horizon (semidiameter and the refraction at the horizon).
constexpr double kSunriseAltitudeDegrees = -50.0 / 60.0;

}  // namespace

std::vector<std::size_t> suggestThreeStars(const std::vector<PlanEntry>& entries) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].body.kind == SightBody::Kind::Star &&
        within(entries[i].altitude, kSuggestionLowestDegrees, kSuggestionHighestDegrees))
      candidates.push_back(i);
  }
  std::vector<std::size_t> best;
  bool bestWellSpread = false;
  double bestLargestGap = 0.0;
  double bestBrightness = 0.0;
  // Each set of three comes up once, as a < b < c; 20 candidates make 1140 sets. With fewer than
  // three the innermost body does not run and the result stays empty.
  for (std::size_t a = 0; a < candidates.size(); ++a) {
    for (std::size_t b = a + 1; b < candidates.size(); ++b) {
      for (std::size_t c = b + 1; c < candidates.size(); ++c) {
        std::array<std::size_t, 3> set = {candidates[a], candidates[b], candidates[c]};
        // The gaps come out right only in order of azimuth, and the entries need not arrive
        // sorted. Azimuths of 20, 130 and 250 degrees give 110, 120 and 360 - 230 = 130, the last
        // gap running through north.
        std::sort(set.begin(), set.end(),
                  [&](std::size_t x, std::size_t y) { return entries[x].azimuth < entries[y].azimuth; });
        const double z0 = entries[set[0]].azimuth * kDegreesPerRadian;
        const double z1 = entries[set[1]].azimuth * kDegreesPerRadian;
        const double z2 = entries[set[2]].azimuth * kDegreesPerRadian;
        const std::array<double, 3> gaps = {z1 - z0, z2 - z1, 360.0 - (z2 - z0)};
        double largest = 0.0;
        bool wellSpread = true;
        for (double gap : gaps) {
          largest = std::max(largest, gap);
          if (std::fabs(gap - 120.0) > kSuggestionGapToleranceDegrees) wellSpread = false;
        }
        const double brightness =
            entries[set[0]].magnitude + entries[set[1]].magnitude + entries[set[2]].magnitude;
        bool better = false;
        if (best.empty()) {
          better = true;
        } else if (wellSpread != bestWellSpread) {
          better = wellSpread;
        } else if (wellSpread) {
          // Among well spread sets the size of the gaps no longer counts: magnitudes summing to
          // 2.6 beat 3.0. On equal sums the earlier set stays.
          better = brightness < bestBrightness;
        } else {
          // The margin of 1e-9 degree keeps rounding from deciding between sets that are equally
          // wide, so that brightness can.
          better = largest < bestLargestGap - 1e-9 ||
                   (std::fabs(largest - bestLargestGap) <= 1e-9 && brightness < bestBrightness);
        }
        if (better) {
          best.assign(set.begin(), set.end());
          bestWellSpread = wellSpread;
          bestLargestGap = largest;
          bestBrightness = brightness;
        }
      }
    }
  }
  return best;
}

double apparentAltitudeFor(double trueAltitude, double temperatureC, double pressureHpa) {
  double apparent = trueAltitude;
  // Refraction depends on the apparent altitude being sought, so it is found by repetition, each
  // round adding to the true altitude and not to the last result. For 10 degrees in standard air
  // the first round adds 5.39', the second 5.35'.
  for (int k = 0; k < 8; ++k) apparent = trueAltitude + refractionForAir(apparent, temperatureC, pressureHpa);
  return apparent;
}

std::optional<Instant> starSightTwilight(const Instant& localMidnight, const Observer& observer, bool morning) {
  const Twilight t = computeTwilight(localMidnight, observer, kStarSightTwilightDegrees * kRadiansPerDegree);
  return morning ? t.begins : t.ends;
}

SightPlan computeSightPlan(const Instant& instant, const Observer& observer, const Instant& localMidnightUT,
                           double temperatureC, double pressureHpa) {
  const Observer atSea{observer.latitude, observer.longitude, 0.0};
  const double localMidnight = localMidnightUT.julianDayUT();
  SightPlan plan;
  SightBody sunBody;
  sunBody.kind = SightBody::Kind::Sun;
  sunBody.name = "Sun";
  const BodyAtPosition sun = locateBody(sunBody, instant, atSea);
  plan.sunAltitude = sun.altitude;
  // The bounds belong to the brighter sky: exactly -3 degrees is still Daylight, exactly -12 still
  // Stars.
  plan.sky = sun.altitude >= kStarSightSunDegrees * kRadiansPerDegree   ? PlanSky::Daylight
             : sun.altitude >= kDarkHorizonSunDegrees * kRadiansPerDegree ? PlanSky::Stars
                                                                          : PlanSky::Dark;
  plan.sunUpAllDay =
      lowestSunAltitude(localMidnight, atSea) > kSunriseAltitudeDegrees * kRadiansPerDegree;
  std::vector<SightBody> bodies = solarSystemBodies();
  if (plan.sky != PlanSky::Daylight) {
    const std::vector<SightBody> stars = navigationalStars();
    bodies.insert(bodies.end(), stars.begin(), stars.end());
  }
  for (const SightBody& body : bodies) {
    const bool planet = body.kind == SightBody::Kind::Planet;
    // By day: the Sun, the Moon and Venus; at twilight and night the Sun is
    // down and out of the band anyway.
    if (plan.sky == PlanSky::Daylight && planet && body.planet != Body::Venus) continue;
    const BodyAtPosition at = body.kind == SightBody::Kind::Sun
                                  ? sun
                                  : locateBody(body, instant, atSea);
    const double apparent = apparentAltitudeFor(at.altitude, temperatureC, pressureHpa);
    // The band is tested on the refracted altitude: a true 9.95 degrees, raised by about 5.4',
    // becomes 10.04 and stays in.
    if (!within(apparent, kPlanLowestAltitudeDegrees, kPlanHighestAltitudeDegrees)) continue;
    // The Sun is exempt, being at no distance from itself. Both altitudes are airless here, so
    // they compare like with like.
    if (body.kind != SightBody::Kind::Sun &&
        arcBetweenDirections(at.altitude, at.azimuth, sun.altitude, sun.azimuth) < kSunGlareDegrees * kRadiansPerDegree)
      continue;
    plan.usable.push_back(PlanEntry{body, apparent, at.azimuth, at.magnitude});
  }
  std::stable_sort(plan.usable.begin(), plan.usable.end(),
                   [](const PlanEntry& a, const PlanEntry& b) { return a.azimuth < b.azimuth; });
  // Must come after the sort: the indices would point at other bodies if usable were reordered
  // later.
  plan.suggested = suggestThreeStars(plan.usable);
  plan.localMidnight = localMidnightUT;
  plan.twilight = computeDayTwilight(localMidnightUT, observer);
  return plan;
}
