/*
 * Computes the ephemeris for the body and mode held in the shared state, leaving results there and
 * in the shared engine fields. Time, obliquity, nutation, sidereal time and the observer's terms
 * come first, since the later steps read them; the Moon and StarNew then leave early. The Sun and
 * planets pass from heliocentric to geocentric, equatorial, topocentric and horizontal places, and
 * finish with refraction, brightness, size and the preparation for rising and setting.
 */
#include "engine/driver.h"

#include <cmath>
#include <utility>

#include "bodies/moon_ephemeris.h"
#include "bodies/planet_series.h"
#include "bodies/pluto.h"
#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "core/state.h"
#include "bodies/sun.h"

namespace {

constexpr int16 kSun = 0;
constexpr int16 kEarth = 2;
constexpr int16 kPluto = 9;
constexpr double kSecondsPerCentury = 86400.0 * 36525.0;
// Light time for 1 AU (499.005 s) in Julian centuries.
constexpr double kLightTimePerAu = 1.5812507323750856e-07;
// Equatorial horizontal parallax at 1 AU (8.794"), radians.
constexpr double kParallaxAtOneAu = 4.26345151167726e-05;
constexpr double kSunStandardAltitude = -0.014543828656868749;    // -50'
constexpr double kOtherStandardAltitude = -0.009890780871051864;  // -34'

std::function<void()> planetScreenHook;

// The body's heliocentric place at T (centuries, TD), mean ecliptic and
// equinox of date: Pluto from its own series, the others from the data
// files (loaded here, so that the Earth has to be loaded again after it).
SphericalPosition bodyHeliocentricAt(int16 body, double T) {
  if (body == kPluto) return computePlutoHeliocentric(T);
  loadPlanetSeries(body);
  return computeHeliocentricPosition(body, T);
}

void copyTo(const SphericalPosition& p, double& longitude, double& latitude, double& distance) {
  longitude = p.longitude;
  latitude = p.latitude;
  distance = p.distance;
}

}  // namespace

void setPlanetScreenHook(std::function<void()> hook) { planetScreenHook = std::move(hook); }

void computeEphemeris() {
  // Time and frame: every request.
  state.julianCenturies = toJulianCenturies(state.julianDay);
  state.julianCenturies0h = toJulianCenturies(calendarToJulianDay(state.instantDate0));
  state.deltaT = computeDeltaT(state.julianCenturies);
  // The instant entered is Universal Time; the bodies move in dynamical time.
  const double T = state.julianCenturies + state.deltaT / kSecondsPerCentury;
  // The fraction of a Julian day counts from noon, so half a turn is taken off to count from
  // midnight: at 6 h UT the fraction is 0.75, and 270 - 180 gives 90 degrees.
  const double timeOfDay = reduceAngle((state.julianDay - std::floor(state.julianDay)) * kTwoPi - kPi);
  const int16 body = state.bodyIndex;
  if (body != kSun && body != kPluto) loadPlanetSeries(body);
  engine.meanObliquity = computeMeanObliquity(T);
  loadPlanetSeries(kEarth);
  const Nutation nutation = computeNutation(T);
  engine.nutationInLongitude = nutation.inLongitude;
  engine.nutationInObliquity = nutation.inObliquity;
  // Nutation in longitude times the cosine of the obliquity turns mean sidereal time into
  // apparent.
  state.greenwichSiderealTime =
      computeMeanSiderealTime(state.julianCenturies) + std::cos(engine.meanObliquity) * engine.nutationInLongitude;
  // Subtracting means that state.observerLongitude counts west as positive, the opposite of the
  // Observer type; a value carried between the two needs its sign changed.
  engine.localSiderealTime = state.greenwichSiderealTime - state.observerLongitude;
  const ObserverGeocentric observer = computeObserverGeocentric(state.observerLatitude, state.observerHeight);
  engine.observerRhoCosPhi = observer.rhoCosPhi;
  engine.observerRhoSinPhi = observer.rhoSinPhi;

  // The word is tested before the index.
  if (state.modeWord == "Moon") {
    computeMoonEphemeris(T, state.julianCenturies0h, engine.meanObliquity, engine.moonPosition,
                         engine.localSiderealTime);
    return;
  }
  if (state.modeWord == "StarNew") return;

  // The Sun and the planets.
  if (body != kSun) {
    engine.bodyHeliocentric = bodyHeliocentricAt(body, T);
  } else {
    // The Sun is the heliocentric origin, so a zero position lets the same geocentric conversion
    // serve it.
    engine.bodyHeliocentric = SphericalPosition{};
  }
  copyTo(engine.bodyHeliocentric, state.heliocentricLongitude, state.heliocentricLatitude,
         state.heliocentricDistance);

  if (body != kEarth) {
    loadPlanetSeries(kEarth);
    engine.earthHeliocentric = computeHeliocentricPosition(kEarth, T);
    engine.bodyGeocentric = heliocentricToGeocentric(engine.bodyHeliocentric, engine.earthHeliocentric);
    copyTo(engine.bodyGeocentric, state.geocentricLongitude, state.geocentricLatitude, state.geocentricDistance);

    if (body != kSun) {
      // One pass of light time; the Earth stays at T.
      const double lightTimeT = T - engine.bodyGeocentric.distance * kLightTimePerAu;
      engine.bodyHeliocentric = bodyHeliocentricAt(body, lightTimeT);
      engine.bodyGeocentric = heliocentricToGeocentric(engine.bodyHeliocentric, engine.earthHeliocentric);
      // Kept apart from the geocentric fields, which still hold the place before light time; the
      // steps below use the corrected one.
      copyTo(engine.bodyGeocentric, state.lightTimeLongitude, state.lightTimeLatitude, state.lightTimeDistance);
    }
    const double lambda = engine.bodyGeocentric.longitude;
    const double beta = engine.bodyGeocentric.latitude;
    const double distance = engine.bodyGeocentric.distance;

    engine.rightAscensionWork = {};
    engine.declinationWork = {};
    // References into the work arrays: each correction below overwrites the same two values, so a
    // stage that must be kept has to be copied to state before the next one runs.
    double& alpha = engine.rightAscensionWork[2];
    double& delta = engine.declinationWork[2];
    const EquatorialPosition mean = eclipticToEquatorial(lambda, beta, engine.meanObliquity);
    state.meanRightAscension = mean.rightAscension;
    state.meanDeclination = mean.declination;
    // Nutation enters twice, in the longitude and in the obliquity; the mean place above has
    // neither.
    const EquatorialPosition nutated = eclipticToEquatorial(lambda + engine.nutationInLongitude, beta,
                                                            engine.meanObliquity + engine.nutationInObliquity);
    alpha = nutated.rightAscension;
    delta = nutated.declination;
    applyAnnualAberration(T, engine.meanObliquity, alpha, delta);
    state.apparentRightAscension = alpha;
    state.apparentDeclination = delta;

    if (body == kSun) {
      // At mean noon alpha and the sidereal time nearly cancel while timeOfDay is half a turn, so
      // the sum lies near half a turn before folding. It needs the apparent alpha, hence its place
      // ahead of the topocentric correction.
      state.equationOfTime = foldToHalfTurn(alpha - state.greenwichSiderealTime + timeOfDay);
    }

    // Parallax shrinks with distance: 8.794" at 1 AU is about 1.76" at 5 AU.
    applyTopocentricCorrection(kParallaxAtOneAu / distance, engine.localSiderealTime, engine.observerRhoCosPhi,
                               engine.observerRhoSinPhi, alpha, delta);
    state.topocentricRightAscension = alpha;
    state.topocentricDeclination = delta;
    state.bodyDistance = distance;
    const HorizontalPosition topocentric =
        equatorialToHorizontal(alpha, delta, engine.localSiderealTime, state.observerLatitude);
    state.azimuth = topocentric.azimuth;
    state.altitude = topocentric.altitude;
    // Uses the apparent place saved in state, because alpha and delta are topocentric by now. The
    // two altitudes share sidereal time and latitude, so their difference is the parallax alone.
    const HorizontalPosition geocentric = equatorialToHorizontal(
        state.apparentRightAscension, state.apparentDeclination, engine.localSiderealTime, state.observerLatitude);
    state.altitudeParallax = geocentric.altitude - state.altitude;
  }

  // Finishing (the Earth's own index joins here).
  engine.standardAltitude = body == kSun ? kSunStandardAltitude : kOtherStandardAltitude;
  // At or below the standard altitude no refraction is added, and the apparent altitude equals the
  // airless one: a planet at -40' gets none, while the Sun at -40' still does, its limit being
  // -50'.
  const double refraction = state.altitude > engine.standardAltitude ? computeRefraction(state.altitude) : 0.0;
  state.apparentAltitude = state.altitude + refraction;
  if (body != kSun) {
    const double k = computeIlluminatedFraction(engine.bodyHeliocentric.distance, engine.earthHeliocentric.distance,
                                                engine.bodyGeocentric.distance);
    state.illuminatedFraction = k;
    // Inverts k = (1 + cos i) / 2: a half-lit disc, k = 0.5, gives a phase angle of 90 degrees.
    const double phaseAngle = arcCosine(2.0 * k - 1.0);
    state.magnitude = computePlanetMagnitude(body, engine.bodyHeliocentric.distance,
                                             engine.bodyGeocentric.distance, phaseAngle);
  }
  state.semidiameter = computeSemidiameter(body, state.bodyDistance);
  // Works from 0 h of the date, not from the instant, and needs the standard altitude chosen
  // above.
  prepareBodyRiseSet(state.julianCenturies0h, engine.meanObliquity, engine.standardAltitude);

  if (body != kSun) {
    // Runs last, so the hook finds the planet's results already in place.
    if (state.modeWord != "Alm" && planetScreenHook) planetScreenHook();
    return;
  }
  // These two words skip only the solar disc; the Sun's place and its rising and setting are
  // already done.
  if (state.modeWord == "Tides" || state.modeWord == "Aries") return;
  const SolarDisc disc =
      computeSolarDisc(state.geocentricLongitude, engine.meanObliquity, engine.nutationInLongitude);
  state.solarAxisAngle = disc.axisAngle;
  state.heliographicLatitude = disc.heliographicLatitude;
  state.heliographicLongitude = disc.heliographicLongitude;
}
