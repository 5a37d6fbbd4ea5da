#include "bodies/rise_set.h"

#include <cmath>
#include <functional>

#include "bodies/altitude_crossings.h"
#include "bodies/moon_ephemeris.h"
#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "core/angles.h"
#include "core/frames.h"
#include "core/sidereal_time.h"

namespace {

// 360.985647 degrees a day: the Earth's rotation against the stars.
constexpr double kSiderealRotationPerDay = 6.300388092591991;
constexpr double kConvergenceLimit = 0.0001;  // day
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr int16 kEarth = 2;
constexpr int16 kSaturn = 5;
constexpr int16 kMercury = 6;

// Saturn and the bodies beyond it (and the catalogue stars, index 99) move
// too little in a day to change their rising by much: their place at the
// instant serves for the three days. Mercury, which moves up to two degrees
// a day, is tabulated from its series as the inner planets are.
bool heldFixedOverTheDays(int16 body) { return body >= kSaturn && body != kMercury; }

// Dynamical time of the base instant, which the tabulation uses.
double dynamicalBase(double baseInstant) {
  return baseInstant + state.deltaT / (kSecondsPerDay * kDaysPerCentury);
}

void storeEquatorial(int entry, double lambda, double beta, double obliquity) {
  const EquatorialPosition p = eclipticToEquatorial(lambda, beta, obliquity);
  engine.rightAscensionWork[entry] = p.rightAscension;
  engine.declinationWork[entry] = p.declination;
}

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
      if (day.riseCount < 2) day.rise[static_cast<std::size_t>(day.riseCount++)] = time;
    } else {
      if (day.setCount < 2) day.set[static_cast<std::size_t>(day.setCount++)] = time;
    }
  }
  return day;
}

}  // namespace

DayRisingsAndSettings findMoonRisingsAndSettings(double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude) {
  const double uT = baseInstant + deltaT / (kSecondsPerDay * kDaysPerCentury);
  const double theta0 = computeMeanSiderealTime(baseInstant);
  const auto altitudeAt = [&](double m) {
    const MoonPosition p = computeMoonPosition(uT + m / kDaysPerCentury);
    const EquatorialPosition q = eclipticToEquatorial(p.longitude, p.latitude, obliquity);
    return altitudeOfPlace(q.rightAscension, q.declination, m, longitude, latitude, theta0) -
           kMoonParallaxFactor * computeMoonParallax(p.distance);
  };
  // The Moon's position leaves its arguments behind; the search leaves them
  // as they were.
  const MoonArguments arguments = engine.moonArguments;
  const double node = state.moonNodeLongitude;
  DayRisingsAndSettings day = risingsAndSettings(altitudeAt, heightOffset);
  engine.moonArguments = arguments;
  state.moonNodeLongitude = node;
  return day;
}

DayRisingsAndSettings findRisingsAndSettingsFromTables(const std::array<double, 4>& alpha,
                                                       const std::array<double, 4>& delta, double h0,
                                                       double longitude, double latitude) {
  const double theta0 = computeMeanSiderealTime(state.julianCenturies);
  const double deltaTDays = state.deltaT / kSecondsPerDay;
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

void storeRisingsAndSettings(const DayRisingsAndSettings& day, bool moon) {
  const bool crosses = day.status == kRisesAndSets;
  const float noTime = 0.0f;
  if (moon) {
    state.moonRiseSetStatus = day.status;
    state.moonNoRiseThisDay = crosses && day.riseCount == 0;
    state.moonNoSetThisDay = crosses && day.setCount == 0;
    state.moonTwoRisesThisDay = day.riseCount > 1;
    state.moonTwoSetsThisDay = day.setCount > 1;
    if (day.riseCount > 0) state.moonRiseTime = day.rise[0];
    if (day.setCount > 0) state.moonSetTime = day.set[0];
    state.moonSecondRiseTime = day.riseCount > 1 ? day.rise[1] : noTime;
    state.moonSecondSetTime = day.setCount > 1 ? day.set[1] : noTime;
  } else {
    state.riseSetStatus = day.status;
    state.noRiseThisDay = crosses && day.riseCount == 0;
    state.noSetThisDay = crosses && day.setCount == 0;
    state.twoRisesThisDay = day.riseCount > 1;
    state.twoSetsThisDay = day.setCount > 1;
    if (day.riseCount > 0) state.riseTime = day.rise[0];
    if (day.setCount > 0) state.setTime = day.set[0];
    state.secondRiseTime = day.riseCount > 1 ? day.rise[1] : noTime;
    state.secondSetTime = day.setCount > 1 ? day.set[1] : noTime;
  }
}

double computeRiseSetBaseInstant(double T0h, double timeZone) {
  const double zoneDays = timeZone / 24.0;
  // The local midnight that begins the entered date: 0 h UT of the date less
  // the zone. (Taking the zone off inside the floor as well, as the older
  // form did, put the day one day early for every zone east of Greenwich:
  // Sydney's rise, transit and set came out for the day before.)
  return (std::floor(kDaysPerCentury * T0h + 0.5001) - zoneDays - 0.5) / kDaysPerCentury;
}

void prepareMoonRiseSet(double T0h, double obliquity, double h0) {
  state.julianCenturies = computeRiseSetBaseInstant(T0h, state.timeZone);
  const double uT = dynamicalBase(state.julianCenturies);
  for (int c = 1; c <= 3; ++c) {
    const MoonPosition p = computeMoonPosition(uT + (c - 2) / kDaysPerCentury);
    storeEquatorial(c, p.longitude, p.latitude, obliquity);
  }
  state.moonRiseSetStatus = kMoonMark;
  const RiseTransitSet r = computeRiseTransitSet(engine.rightAscensionWork, engine.declinationWork, h0,
                                                 state.observerLongitude, state.observerLatitude,
                                                 state.moonRiseSetStatus);
  state.moonRiseTime = r.rise;
  state.moonTransitTime = r.transit;
  state.moonSetTime = r.set;
  // The rising and setting from the Moon's own place at every step of the
  // search: the three-point method is minutes to hours off where the Moon
  // grazes the horizon (near circumpolar declinations, latitudes 60 to 72
  // degrees), and misses the days with two.
  storeRisingsAndSettings(findMoonRisingsAndSettings(state.julianCenturies, state.deltaT, obliquity,
                                                     h0 - kMoonParallaxFactor * state.moonParallax,
                                                     state.observerLongitude, state.observerLatitude),
                          true);
}

void prepareBodyRiseSet(double T0h, double obliquity, double h0) {
  state.julianCenturies = computeRiseSetBaseInstant(T0h, state.timeZone);
  const double uT = dynamicalBase(state.julianCenturies);
  const int16 body = state.bodyIndex;
  if (heldFixedOverTheDays(body)) {
    engine.rightAscensionWork[1] = engine.rightAscensionWork[3] = engine.rightAscensionWork[2];
    engine.declinationWork[1] = engine.declinationWork[3] = engine.declinationWork[2];
  } else {
    for (int c = 1; c <= 3; ++c) {
      const double Tc = uT + (c - 2) / kDaysPerCentury;
      // For the Sun the body stays at the origin and the Earth's series are
      // still those the driver loaded last.
      if (body != 0) {
        loadPlanetSeries(body);
        engine.bodyHeliocentric = computeHeliocentricPosition(body, Tc);
        loadPlanetSeries(kEarth);
      } else {
        engine.bodyHeliocentric = SphericalPosition{};
      }
      const SphericalPosition earth = computeHeliocentricPosition(kEarth, Tc);
      const SphericalPosition g = heliocentricToGeocentric(engine.bodyHeliocentric, earth);
      storeEquatorial(c, g.longitude, g.latitude, obliquity);
    }
  }
  state.riseSetStatus = kRisesAndSets;
  const RiseTransitSet r = computeRiseTransitSet(engine.rightAscensionWork, engine.declinationWork, h0,
                                                 state.observerLongitude, state.observerLatitude,
                                                 state.riseSetStatus);
  state.riseTime = r.rise;
  state.transitTime = r.transit;
  state.setTime = r.set;
  // The rising and setting by the crossing search over the same three-day
  // places, which finds the days near the polar circles where the body only
  // just rises or sets, and the days with two.
  storeRisingsAndSettings(findRisingsAndSettingsFromTables(engine.rightAscensionWork, engine.declinationWork, h0,
                                                           state.observerLongitude, state.observerLatitude),
                          false);
}

RiseTransitSet computeRiseTransitSet(std::array<double, 4>& alpha, std::array<double, 4>& delta, double h0,
                                     double longitude, double latitude, int16& status) {
  alpha[1] = alpha[2] + reduceAngleSigned(alpha[1] - alpha[2]);
  alpha[3] = alpha[2] + reduceAngleSigned(alpha[3] - alpha[2]);
  const bool moon = status == kMoonMark;
  int16 result = kRisesAndSets;
  const double deltaTDays = state.deltaT / kSecondsPerDay;

  const double cosH0 = (std::sin(h0) - std::sin(latitude) * std::sin(delta[2])) /
                       (std::cos(delta[2]) * std::cos(latitude));
  const double theta0 = computeMeanSiderealTime(state.julianCenturies);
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
  RiseTransitSet r;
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

  status = result;
  if (moon) {
    state.moonRiseSetStatus = result;
    state.moonNoRiseThisDay = r.noRise;
    state.moonNoSetThisDay = r.noSet;
    state.moonNoTransitThisDay = r.noTransit;
    state.moonTwoRisesThisDay = false;
    state.moonTwoSetsThisDay = false;
  } else {
    state.riseSetStatus = result;
    state.noRiseThisDay = r.noRise;
    state.noSetThisDay = r.noSet;
    state.noTransitThisDay = r.noTransit;
    state.twoRisesThisDay = false;
    state.twoSetsThisDay = false;
  }
  r.rise = static_cast<float>(kTwoPi * m1);
  r.transit = static_cast<float>(kTwoPi * m0);
  r.set = static_cast<float>(kTwoPi * m2);
  return r;
}
