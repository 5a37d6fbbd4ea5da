#include "bodies/moon_ephemeris.h"

#include <cmath>

#include "bodies/moon_libration.h"
#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/frames.h"
#include "bodies/sun.h"

namespace {

constexpr double kEarthEquatorialRadius = 6378.14;            // km
constexpr double kMoonSemidiameterConstant = 358473400.0;     // arcseconds x km
constexpr double kStandardAltitudeOffset = -0.009890780871051864;  // -34', radians
constexpr int16 kEarth = 2;
constexpr int16 kNoBody = 9;  // loads nothing: discards the series table

}  // namespace

double computeMoonParallax(double distance) { return arcSine(kEarthEquatorialRadius / distance); }

double computeMoonSemidiameter(double distance) {
  return (kMoonSemidiameterConstant / distance) * kRadiansPerArcsecond;
}

double applyMoonTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi,
                                      double& alpha, double& delta) {
  const double H = theta - alpha;
  const double x = std::cos(delta) * std::sin(H);
  const double y = std::cos(delta) * std::cos(H) - rhoCosPhi * sinParallax;
  const double z = std::sin(delta) - rhoSinPhi * sinParallax;
  const double q = std::sqrt(x * x + y * y + z * z);
  const double Hp = arcTangent2(x, y);
  alpha = reduceAngle(theta - Hp);
  delta = arcSine(z / q);
  state.moonTopocentricSemidiameter = state.moonSemidiameter / q;
  return q;
}

void computeMoonEphemeris(double T, double T0h, double& obliquity, MoonPosition& moon, double theta) {
  const ObserverGeocentric observer = computeObserverGeocentric(state.observerLatitude, state.observerHeight);
  engine.observerRhoCosPhi = observer.rhoCosPhi;
  engine.observerRhoSinPhi = observer.rhoSinPhi;

  loadPlanetSeries(kEarth);
  const SphericalPosition sun = computeSunFromEarth(T);
  state.bodyDistance = sun.distance;
  loadPlanetSeries(kNoBody);

  moon = computeMoonPosition(T);
  state.moonPerigeeLongitude = engine.moonArguments.perigeeLongitude;
  state.moonMeanLongitude = engine.moonArguments.meanLongitude;

  const double parallax = computeMoonParallax(moon.distance);
  state.moonParallax = parallax;
  state.moonDistance = moon.distance;
  state.moonSemidiameter = computeMoonSemidiameter(moon.distance);

  const double deltaPsi = engine.nutationInLongitude;
  const double deltaEpsilon = engine.nutationInObliquity;
  state.moonApparentLongitude = moon.longitude + deltaPsi;
  state.moonLatitude = moon.latitude;

  const EquatorialPosition mean = eclipticToEquatorial(moon.longitude, moon.latitude, obliquity);
  state.moonMeanRightAscension = mean.rightAscension;
  state.moonMeanDeclination = mean.declination;
  const EquatorialPosition apparent =
      eclipticToEquatorial(moon.longitude + deltaPsi, moon.latitude, obliquity + deltaEpsilon);
  state.moonRightAscension = apparent.rightAscension;
  state.moonDeclination = apparent.declination;

  state.moonTopocentricRightAscension = apparent.rightAscension;
  state.moonTopocentricDeclination = apparent.declination;
  applyMoonTopocentricCorrection(std::sin(parallax), theta, engine.observerRhoCosPhi, engine.observerRhoSinPhi,
                                 state.moonTopocentricRightAscension, state.moonTopocentricDeclination);

  const HorizontalPosition topocentric = equatorialToHorizontal(
      state.moonTopocentricRightAscension, state.moonTopocentricDeclination, theta, state.observerLatitude);
  state.azimuth = topocentric.azimuth;
  state.altitude = topocentric.altitude;
  state.apparentAltitude =
      state.altitude > 0.0 ? state.altitude + computeRefraction(state.altitude) : state.altitude;
  const HorizontalPosition geocentric =
      equatorialToHorizontal(state.moonRightAscension, state.moonDeclination, theta, state.observerLatitude);
  state.altitudeParallax = geocentric.altitude - state.altitude;

  computeMoonPhysicalEphemeris(T, moon, sun, obliquity, deltaPsi, deltaEpsilon);

  const double h0 = kMoonParallaxFactor * parallax + kStandardAltitudeOffset;
  engine.rightAscensionWork = {};
  engine.declinationWork = {};
  prepareMoonRiseSet(T0h, obliquity, h0);
}
