#include "engine/sight_plan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bodies/pluto.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"

namespace {


bool within(double altitude, double lowestDegrees, double highestDegrees) {
  return altitude >= lowestDegrees * kRadiansPerDegree && altitude <= highestDegrees * kRadiansPerDegree;
}

std::vector<SightBody> solarSystemBodies(double julianDayUT) {
  std::vector<SightBody> bodies;
  SightBody sun;
  sun.kind = SightBody::Kind::Sun;
  sun.name = "Sun";
  bodies.push_back(sun);
  SightBody moon;
  moon.kind = SightBody::Kind::Moon;
  moon.name = "Moon";
  bodies.push_back(moon);
  const double T = toJulianCenturies(julianDayUT);
  const bool pluto = plutoSeriesCovers(T + computeDeltaT(T) / kSecondsPerCentury);
  for (const char* name : {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"}) {
    const std::optional<SightBody> planet = findSightBody(name, {}, {});
    if (!planet || (planet->planetIndex == 9 && !pluto)) continue;
    bodies.push_back(*planet);
  }
  return bodies;
}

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
  for (std::size_t a = 0; a < candidates.size(); ++a) {
    for (std::size_t b = a + 1; b < candidates.size(); ++b) {
      for (std::size_t c = b + 1; c < candidates.size(); ++c) {
        std::array<std::size_t, 3> set = {candidates[a], candidates[b], candidates[c]};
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
          better = brightness < bestBrightness;
        } else {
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

SightPlan computeSightPlan(double julianDayUT, double latitude, double longitude, double localMidnight) {
  SightPlan plan;
  std::vector<SightBody> bodies = solarSystemBodies(julianDayUT);
  const std::vector<SightBody> stars = navigationalStars();
  bodies.insert(bodies.end(), stars.begin(), stars.end());
  for (const SightBody& body : bodies) {
    const BodyAtPosition at = locateBody(body, julianDayUT, latitude, longitude, 0.0);
    if (!within(at.altitude, kPlanLowestAltitudeDegrees, kPlanHighestAltitudeDegrees)) continue;
    plan.usable.push_back(PlanEntry{body, at.altitude, at.azimuth, at.magnitude});
  }
  std::stable_sort(plan.usable.begin(), plan.usable.end(),
                   [](const PlanEntry& a, const PlanEntry& b) { return a.azimuth < b.azimuth; });
  plan.suggested = suggestThreeStars(plan.usable);
  plan.localMidnight = localMidnight;
  plan.twilight = computeDayTwilight(Instant::fromUT(localMidnight), Observer{latitude, longitude, 0.0});
  return plan;
}
