#include "bodies/rise_set.h"

#include <cmath>
#include <functional>

#include "bodies/altitude_crossings.h"
#include "bodies/moon_ephemeris.h"
#include "bodies/moon_position.h"
#include "core/angles.h"
#include "core/frames.h"
#include "core/sidereal_time.h"

namespace {

// 360.985647 degrees a day: the Earth's rotation against the stars.
constexpr double kSiderealRotationPerDay = 6.300388092591991;
constexpr double kConvergenceLimit = 0.0001;  // day
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysPerCentury = 36525.0;

struct Tables {
  const std::array<double, 4>& alpha;
  const std::array<double, 4>& delta;
};

// Refines one time m (days from the base instant). Stops when the correction
// falls below the limit, after kMaxCorrectionSteps, or at a step that is not
// a correction at all (a day or more, or not a number: sin H near zero),
// keeping the time reached.
double correctTime(double m, bool transit, const Tables& t, double h0, double longitude, double latitude,
                   double theta0, double deltaTDays) {
  for (int step = 0; step < kMaxCorrectionSteps; ++step) {
    const double theta = theta0 + kSiderealRotationPerDay * m;
    const double n = m + deltaTDays;
    const double alpha = interpolateThree(t.alpha[1], t.alpha[2], t.alpha[3], n);
    const double H = reduceAngleSigned(theta - longitude - alpha);
    double dm;
    if (transit) {
      dm = -H / kTwoPi;
    } else {
      const double delta = static_cast<float>(interpolateThree(t.delta[1], t.delta[2], t.delta[3], n));
      const double h = static_cast<float>(arcSine(std::sin(latitude) * std::sin(delta) +
                                                  std::cos(latitude) * std::cos(delta) * std::cos(H)));
      dm = (h - h0) * std::cos(h) / (kTwoPi * std::cos(delta) * std::cos(latitude) * std::sin(H));
    }
    if (!(std::fabs(dm) < 1.0)) break;
    m += dm;
    if (std::fabs(dm) < kConvergenceLimit) break;
  }
  return m;
}

// Brings a rise or set time into the day: once by a whole day as usual, and
// from further off (a time left by a search that did not converge) by as
// many days as it takes.
double wrapIntoDay(double m) {
  if (m < 0.0) {
    m += 1.0;
  } else if (m > 1.0) {
    m -= 1.0;
  }
  if (m < 0.0 || m > 1.0) m -= std::floor(m);
  return m;
}

// True when a corrected rise or set time (days from the base instant) lies
// before the local day or at or after its end, beyond the tolerance: the
// search converged on the event of the neighbouring day, and this day has
// none (the Moon, whose day is 50 minutes longer than the solar day, misses
// one rising and one setting a month; near the polar circles the Sun and
// planets can too).
bool outsideDay(double m) { return m < -kDayEdgeTolerance || m >= 1.0 + kDayEdgeTolerance; }

// Altitude (radians) of a place (alpha, delta) at m days from the base
// instant, with the sidereal time theta0 of the base instant.
double altitudeOfPlace(double alpha, double delta, double m, double longitude, double latitude, double theta0) {
  const double H = theta0 + kSiderealRotationPerDay * m - longitude - alpha;
  return arcSine(std::sin(latitude) * std::sin(delta) + std::cos(latitude) * std::cos(delta) * std::cos(H));
}

// The risings and settings of the local day (the window from the base
// instant to one day later) by the crossing search, over an altitude
// function of the days from the base instant.
DayRisingsAndSettings risingsAndSettings(const std::function<double(double)>& altitudeAt, double h0) {
  const AltitudeCrossings found = findAltitudeCrossings(altitudeAt, 0.0, 1.0, h0);
  DayRisingsAndSettings day;
  switch (found.state) {
    case AltitudeWindowState::Crosses:
      day.status = kRisesAndSets;
      break;
    case AltitudeWindowState::AboveAllWindow:
      day.status = kAboveHorizonAllDay;
      break;
    case AltitudeWindowState::BelowAllWindow:
      day.status = kBelowHorizonAllDay;
      break;
  }
  for (const AltitudeCrossing& c : found.crossings) {
    const auto time = static_cast<float>(kTwoPi * c.instant);
    if (c.direction == CrossingDirection::Rising) {
      if (day.riseCount < 2) {
        day.riseDays[static_cast<std::size_t>(day.riseCount)] = c.instant;
        day.rise[static_cast<std::size_t>(day.riseCount++)] = time;
      }
    } else {
      if (day.setCount < 2) {
        day.setDays[static_cast<std::size_t>(day.setCount)] = c.instant;
        day.set[static_cast<std::size_t>(day.setCount++)] = time;
      }
    }
  }
  return day;
}

}  // namespace

DayRisingsAndSettings findMoonRisingsAndSettings(double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude) {
  return findMoonRisingsAndSettings([](double T) { return computeMoonPosition(T); }, baseInstant, deltaT, obliquity,
                                    heightOffset, longitude, latitude);
}

DayRisingsAndSettings findMoonRisingsAndSettings(const std::function<MoonPosition(double)>& moonAt,
                                                 double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude) {
  const double uT = baseInstant + deltaT / (kSecondsPerDay * kDaysPerCentury);
  const double theta0 = computeMeanSiderealTime(baseInstant);
  const auto altitudeAt = [&](double m) {
    const MoonPosition p = moonAt(uT + m / kDaysPerCentury);
    const EquatorialPosition q = eclipticToEquatorial(p.longitude, p.latitude, obliquity);
    return altitudeOfPlace(q.rightAscension, q.declination, m, longitude, latitude, theta0) -
           kMoonParallaxFactor * computeMoonParallax(p.distance);
  };
  return risingsAndSettings(altitudeAt, heightOffset);
}

DayRisingsAndSettings findRisingsAndSettingsFromTables(const std::array<double, 4>& alpha,
                                                       const std::array<double, 4>& delta, double h0,
                                                       double longitude, double latitude, double baseInstant,
                                                       double deltaT) {
  const double theta0 = computeMeanSiderealTime(baseInstant);
  const double deltaTDays = deltaT / kSecondsPerDay;
  std::array<double, 4> a = alpha;
  a[1] = a[2] + reduceAngleSigned(a[1] - a[2]);
  a[3] = a[2] + reduceAngleSigned(a[3] - a[2]);
  const auto altitudeAt = [&](double m) {
    const double n = m + deltaTDays;
    return altitudeOfPlace(interpolateThree(a[1], a[2], a[3], n), interpolateThree(delta[1], delta[2], delta[3], n),
                           m, longitude, latitude, theta0);
  };
  return risingsAndSettings(altitudeAt, h0);
}

double computeRiseSetBaseInstant(double T0h, double timeZone) {
  const double zoneDays = timeZone / 24.0;
  // The local midnight that begins the entered date: 0 h UT of the date less
  // the zone. (Taking the zone off inside the floor as well, as the older
  // form did, put the day one day early for every zone east of Greenwich:
  // Sydney's rise, transit and set came out for the day before.)
  return (std::floor(kDaysPerCentury * T0h + 0.5001) - zoneDays - 0.5) / kDaysPerCentury;
}

RiseSetTimes searchRiseTransitSet(std::array<double, 4>& alpha, std::array<double, 4>& delta, double h0,
                                  double longitude, double latitude, double baseT, double deltaT) {
  alpha[1] = alpha[2] + reduceAngleSigned(alpha[1] - alpha[2]);
  alpha[3] = alpha[2] + reduceAngleSigned(alpha[3] - alpha[2]);
  int16 result = kRisesAndSets;
  const double deltaTDays = deltaT / kSecondsPerDay;

  const double cosH0 = (std::sin(h0) - std::sin(latitude) * std::sin(delta[2])) /
                       (std::cos(delta[2]) * std::cos(latitude));
  const double theta0 = computeMeanSiderealTime(baseT);
  double m0 = (alpha[2] + longitude - theta0) / kTwoPi;
  // The sum of a right ascension, a longitude of either sign and a sidereal
  // time spans three turns, so one added day is not always enough: east of
  // about 90 degrees the transit fell on the day before (Jupiter at Sydney,
  // 2024 December 22, came out at -1h10m). Bring it into the day whole.
  m0 -= std::floor(m0);
  double m1, m2;
  if (std::fabs(cosH0) <= 1.0) {
    const double H0 = arcCosine(cosH0);
    m1 = m0 - H0 / kTwoPi;
    m2 = m0 + H0 / kTwoPi;
  } else if (cosH0 < -1.0) {
    m1 = m0 - 0.5;
    m2 = m0 + 0.5;
    result = kAboveHorizonAllDay;
  } else {
    // Also where cos H0 is not a number: no rising and setting to search for.
    m1 = m0;
    m2 = m0;
    result = kBelowHorizonAllDay;
  }
  if (m1 < 0.0) m1 += 1.0;
  if (m2 > 1.0) m2 -= 1.0;

  const Tables tables{alpha, delta};
  RiseSetTimes r;
  m0 = correctTime(m0, true, tables, h0, longitude, latitude, theta0, deltaTDays);
  // A transit corrected off the day is the neighbouring day's: the Moon
  // misses one a month.
  r.noTransit = outsideDay(m0);
  if (result == kRisesAndSets) {
    m1 = correctTime(m1, false, tables, h0, longitude, latitude, theta0, deltaTDays);
    m2 = correctTime(m2, false, tables, h0, longitude, latitude, theta0, deltaTDays);
    r.noRise = outsideDay(m1);
    r.noSet = outsideDay(m2);
    m1 = wrapIntoDay(m1);
    m2 = wrapIntoDay(m2);
  }

  r.status = result;
  r.riseDays = m1;
  r.transitDays = m0;
  r.setDays = m2;
  r.rise = static_cast<float>(kTwoPi * m1);
  r.transit = static_cast<float>(kTwoPi * m0);
  r.set = static_cast<float>(kTwoPi * m2);
  return r;
}
