#include "engine/rise_set.h"

#include <array>
#include <cmath>

#include "bodies/moon_ephemeris.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "engine/place_chain.h"
#include "engine/star_reduction.h"

namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kSecondsPerCentury = 86400.0 * 36525.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kSunStandardAltitude = -0.014543828656868749;    // -50'
constexpr double kOtherStandardAltitude = -0.009890780871051864;  // -34'
constexpr double kMoonParallaxFactor = 0.7275;

struct Tabulation {
  std::array<double, 4> alpha{};
  std::array<double, 4> delta{};
  double h0 = 0.0;
};

void store(Tabulation& t, int entry, double lambda, double beta, double obliquity) {
  const EquatorialPosition p = eclipticToEquatorial(lambda, beta, obliquity);
  t.alpha[static_cast<std::size_t>(entry)] = p.rightAscension;
  t.delta[static_cast<std::size_t>(entry)] = p.declination;
}

void holdFixed(Tabulation& t, double alpha, double delta) {
  for (std::size_t c = 1; c <= 3; ++c) {
    t.alpha[c] = alpha;
    t.delta[c] = delta;
  }
}

Instant frameInstant(const std::optional<Instant>& frameAt, double base) {
  if (frameAt) return *frameAt;
  return Instant::fromUT(base * kDaysPerCentury + kJ2000 + 0.5);
}

RiseTransitSet search(Tabulation& t, const LocalDay& day, const Observer& observer, double base, double deltaT) {
  const RiseSetTimes times = searchRiseTransitSet(t.alpha, t.delta, t.h0, -observer.longitude, observer.latitude,
                                                  base, deltaT);
  RiseTransitSet r;
  (void)day;
  r.state = times.status == kAboveHorizonAllDay   ? DayState::AboveAllDay
            : times.status == kBelowHorizonAllDay ? DayState::BelowAllDay
                                                  : DayState::RisesAndSets;
  r.dayStartCenturies = base;
  r.dayStartUT = base * kDaysPerCentury + kJ2000;
  r.dayAngles = RiseSetDayAngles{times.rise, times.transit, times.set, times.noRise, times.noSet};
  r.transit = DayEvent{true, r.dayStartUT + times.transitDays};
  r.transitUT = r.transit.julianDayUT;
  if (r.state == DayState::RisesAndSets) {
    if (!times.noRise) {
      r.rising = DayEvent{true, r.dayStartUT + times.riseDays};
      r.risings.push_back(r.rising.julianDayUT);
    }
    if (!times.noSet) {
      r.setting = DayEvent{true, r.dayStartUT + times.setDays};
      r.settings.push_back(r.setting.julianDayUT);
    }
  }
  return r;
}

}  // namespace

bool heldFixedOverTheDay(Body body) { return body != Body::Moon && designBodyIndex(body) > 4; }

double localDayCenturies0h(const LocalDay& day) {
  CalendarDate date;
  date.year = static_cast<int16>(day.year);
  date.month = static_cast<int16>(day.month);
  date.day = day.day;
  return toJulianCenturies(calendarToJulianDay(date));
}

double localDayStartUT(const LocalDay& day) {
  return computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours) * kDaysPerCentury + kJ2000;
}

// The tabulation at the day before, of and after the base instant, in
// dynamical time with the frame instant's Delta T: the Moon with the true
// obliquity, the Sun and the planets with the mean one; the bodies held
// fixed at their topocentric apparent place.
RiseTransitSet riseSetFrom(PositionSource& source, Body body, const LocalDay& day, const Observer& observer,
                           const std::optional<Instant>& frameAt) {
  const double base = computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours);
  const Instant at = frameInstant(frameAt, base);
  const Frame frame = computeFrame(source, at, observer);
  const double uT = base + frame.deltaT / kSecondsPerCentury;
  Tabulation t;
  if (body == Body::Moon) {
    const MoonPosition now = source.moon(frame.T);
    t.h0 = kMoonParallaxFactor * computeMoonParallax(now.distance) + kOtherStandardAltitude;
    const double obliquity = frame.meanObliquity + frame.nutation.inObliquity;
    for (int c = 1; c <= 3; ++c) {
      const MoonPosition p = source.moon(uT + (c - 2) / kDaysPerCentury);
      store(t, c, p.longitude, p.latitude, obliquity);
    }
  } else if (heldFixedOverTheDay(body)) {
    t.h0 = kOtherStandardAltitude;
    const Place p = placeInFrame(source, body, frame, observer);
    holdFixed(t, p.topocentricRightAscension, p.topocentricDeclination);
  } else {
    t.h0 = body == Body::Sun ? kSunStandardAltitude : kOtherStandardAltitude;
    const auto index = static_cast<int16>(designBodyIndex(body));
    for (int c = 1; c <= 3; ++c) {
      const double Tc = uT + (c - 2) / kDaysPerCentury;
      const SphericalPosition helio = index == 0 ? SphericalPosition{} : source.heliocentric(index, Tc);
      const SphericalPosition earth = source.heliocentric(2, Tc);
      const SphericalPosition g = heliocentricToGeocentric(helio, earth);
      store(t, c, g.longitude, g.latitude, frame.meanObliquity);
    }
  }
  return search(t, day, observer, base, frame.deltaT);
}

RiseTransitSet starRiseSetFrom(const StarRecord& star, const LocalDay& day, const Observer& observer,
                               const std::optional<Instant>& frameAt) {
  const double base = computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours);
  const Instant at = frameInstant(frameAt, base);
  const StarReductionSteps steps = reduceStar(star, at, observer);
  Tabulation t;
  t.h0 = kOtherStandardAltitude;
  holdFixed(t, steps.apparentRightAscension, steps.apparentDeclination);
  return search(t, day, observer, base, at.deltaTSeconds());
}

RiseTransitSet computeRiseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                     std::optional<Instant> frameAt) {
  DirectPositions source;
  return riseSetFrom(source, body, day, observer, frameAt);
}

// Geocentric apparent altitude of the centre at a UT Julian day.
namespace {

double geocentricAltitude(PositionSource& source, Body body, double julianDayUT, const Observer& observer) {
  const Instant at = Instant::fromUT(julianDayUT);
  const Frame frame = computeFrame(source, at, observer);
  const Place p = placeInFrame(source, body, frame, observer);
  return p.altitude + p.altitudeParallax;
}

constexpr double kScanStepDays = 10.0 / 1440.0;
constexpr double kBisectionLimitDays = 1.0 / 86400.0;

}  // namespace

AltitudeCrossings computeAltitudeCrossings(Body body, const LocalDay& day, const Observer& observer,
                                           double altitude) {
  DirectPositions source;
  AltitudeCrossings result;
  const double start = localDayStartUT(day);
  const int steps = static_cast<int>(std::lround(1.0 / kScanStepDays));
  double t0 = start;
  double h0 = geocentricAltitude(source, body, t0, observer) - altitude;
  bool everAbove = h0 > 0.0;
  bool everBelow = h0 <= 0.0;
  for (int k = 1; k <= steps; ++k) {
    const double t1 = start + k * kScanStepDays;
    const double h1 = geocentricAltitude(source, body, t1, observer) - altitude;
    everAbove = everAbove || h1 > 0.0;
    everBelow = everBelow || h1 <= 0.0;
    if ((h0 <= 0.0) != (h1 <= 0.0)) {
      double a = t0, b = t1, ha = h0;
      while (b - a > kBisectionLimitDays) {
        const double m = 0.5 * (a + b);
        const double hm = geocentricAltitude(source, body, m, observer) - altitude;
        if ((hm <= 0.0) == (ha <= 0.0)) {
          a = m;
          ha = hm;
        } else {
          b = m;
        }
      }
      (h1 > 0.0 ? result.upward : result.downward).push_back(0.5 * (a + b));
    }
    t0 = t1;
    h0 = h1;
  }
  if (result.upward.empty() && result.downward.empty()) {
    result.state = everAbove && !everBelow ? DayState::AboveAllDay : DayState::BelowAllDay;
  }
  return result;
}
