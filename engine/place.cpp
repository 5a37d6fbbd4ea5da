/*
 * Turns an instant, an observer and a body into a Place, and serves the physical data of the Sun
 * and Moon from the same positions. computeFrame first gathers what depends on instant and
 * observer alone: centuries, nutation, sidereal times and the observer's geocentric coordinates.
 * placeInFrame, or moonPlace for the Moon, then carries a position from a PositionSource through
 * ecliptic, equator and horizon. Frame and place must be given the same observer, since nothing
 * here compares them. The entry points differ in the source they build, and DirectPositions
 * remembers its last results by exact T.
 */
#include "engine/place.h"

#include <cmath>

#include "bodies/moon_ephemeris.h"
#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "bodies/pluto.h"
#include "bodies/sun.h"
#include "core/angles.h"
#include "core/frames.h"
#include "core/sidereal_time.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place_chain.h"
#include "engine/planet_series_numbers.h"

namespace {

constexpr double kSunStandardAltitude = -0.014543828656868749;    // -50'
constexpr double kOtherStandardAltitude = -0.009890780871051864;  // -34'

// The horizon of the observer for a place: azimuth from the north.
void finishHorizon(Place& p, const Frame& frame, const Observer& observer) {
  // Both the topocentric and the apparent coordinates must already be stored in p, because the two
  // conversions below read them.
  const HorizontalPosition topocentric = equatorialToHorizontal(
      p.topocentricRightAscension, p.topocentricDeclination, frame.localSiderealTime, observer.latitude);
  p.azimuth = azimuthCountedFromNorth(topocentric.azimuth);
  p.altitude = topocentric.altitude;
  // The same conversion for the Earth's centre, with the same sidereal time and latitude, so that
  // the difference of the altitudes is the effect of parallax alone; it is positive where parallax
  // lowers the body.
  const HorizontalPosition geocentric = equatorialToHorizontal(
      p.apparentRightAscension, p.apparentDeclination, frame.localSiderealTime, observer.latitude);
  p.altitudeParallax = geocentric.altitude - p.altitude;
  p.greenwichHourAngle = hourAngle(frame.greenwichSiderealTime, p.apparentRightAscension);
  p.localHourAngle = hourAngle(frame.localSiderealTime, p.apparentRightAscension);
}

void copyFrame(Place& p, const Frame& frame) {
  p.meanObliquity = frame.meanObliquity;
  p.nutationInLongitude = frame.nutation.inLongitude;
  p.nutationInObliquity = frame.nutation.inObliquity;
  p.greenwichApparentSiderealTime = frame.greenwichSiderealTime;
  p.localApparentSiderealTime = frame.localSiderealTime;
}

// The source gives the Moon geocentric at once, in kilometres, so no Earth position is subtracted
// and the distance is divided to get AU.
Place moonPlace(PositionSource& source, const Frame& frame, const Observer& observer) {
  Place p;
  p.body = Body::Moon;
  copyFrame(p, frame);
  const MoonPosition moon = source.moon(frame.T);
  p.geocentric = SphericalPosition{moon.longitude, moon.latitude, moon.distance};
  p.lightTimeCorrected = p.geocentric;
  p.eclipticLongitude = moon.longitude;
  p.eclipticLatitude = moon.latitude;
  const double deltaPsi = frame.nutation.inLongitude;
  const double deltaEpsilon = frame.nutation.inObliquity;
  p.apparentLongitude = moon.longitude + deltaPsi;

  const double parallax = computeMoonParallax(moon.distance);
  p.horizontalParallax = parallax;
  p.distanceKm = moon.distance;
  p.distanceAu = moon.distance / kKilometresPerAu;
  p.semidiameter = computeMoonSemidiameter(moon.distance);

  const EquatorialPosition mean = eclipticToEquatorial(moon.longitude, moon.latitude, frame.meanObliquity);
  p.meanRightAscension = mean.rightAscension;
  p.meanDeclination = mean.declination;
  // Nutation enters twice, in the longitude and in the obliquity; the mean place above has
  // neither.
  const EquatorialPosition apparent =
      eclipticToEquatorial(moon.longitude + deltaPsi, moon.latitude, frame.meanObliquity + deltaEpsilon);
  p.apparentRightAscension = apparent.rightAscension;
  p.apparentDeclination = apparent.declination;
  // The correction changes its last two arguments in place, so they start as copies of the
  // apparent place. The apparent fields stay geocentric, as finishHorizon needs them for
  // altitudeParallax.
  p.topocentricRightAscension = apparent.rightAscension;
  p.topocentricDeclination = apparent.declination;
  const double q = applyMoonTopocentricCorrection(std::sin(parallax), frame.localSiderealTime, frame.rhoCosPhi,
                                                  frame.rhoSinPhi, p.topocentricRightAscension,
                                                  p.topocentricDeclination);
  // A q below 1 enlarges the disc: 0.98 makes it about 2 percent larger than seen from the Earth's
  // centre.
  p.topocentricSemidiameter = p.semidiameter / q;
  finishHorizon(p, frame, observer);
  p.apparentAltitude = p.altitude > 0.0 ? p.altitude + computeRefraction(p.altitude) : p.altitude;
  return p;
}

}  // namespace

// Pluto is tested first because it is computed without the files, and anew at each call. The
// second test keeps other numbers from indexing planets_; they get a zero position.
SphericalPosition DirectPositions::heliocentric(int16 seriesNumber, double T) {
  if (seriesNumber == kPlutoSeries) return computePlutoHeliocentric(T);
  if (!hasPlanetSeries(seriesNumber)) return SphericalPosition{};
  Last<SphericalPosition>& last = planets_[static_cast<std::size_t>(seriesNumber)];
  // One result is kept per body and matched by exact T. The light-time pass asks for a planet at a
  // second T, so its slot ends at the earlier time, while the Earth's slot still serves the next
  // body of the same frame. If the series cannot be had, the failure comes before the assignment
  // and the slot keeps its old value.
  if (!last.valid || last.T != T) last = {true, T, evaluatePlanetSeries(files_.series(seriesNumber), T)};
  return last.value;
}

MoonPosition DirectPositions::moon(double T) {
  if (!moon_.valid || moon_.T != T) moon_ = {true, T, computeMoonPosition(T, &moonArguments_)};
  return moon_.value;
}

Nutation DirectPositions::nutation(double T) {
  if (!nutation_.valid || nutation_.T != T) nutation_ = {true, T, computeNutation(T)};
  return nutation_.value;
}

Frame computeFrame(PositionSource& source, const Instant& instant, const Observer& observer) {
  Frame f;
  f.T = instant.centuriesTT();
  f.TU = instant.centuriesUT();
  f.julianDayUT = instant.julianDayUT();
  f.deltaT = instant.deltaTSeconds();
  f.meanObliquity = computeMeanObliquity(f.T);
  f.nutation = source.nutation(f.T);
  // Needs the obliquity and nutation set above: the Earth's rotation runs on UT, while those two
  // are taken at TT.
  f.greenwichSiderealTime = computeApparentSiderealTime(f.TU, f.meanObliquity, f.nutation.inLongitude);
  f.localSiderealTime = f.greenwichSiderealTime + observer.longitude;
  const ObserverGeocentric o = computeObserverGeocentric(observer.latitude, observer.height);
  f.rhoCosPhi = o.rhoCosPhi;
  f.rhoSinPhi = o.rhoSinPhi;
  return f;
}

double greenwichHourAngle(const Instant& instant, double rightAscension) {
  MappedPositions source;
  // Greenwich sidereal time does not depend on the observer, so a default one will do.
  return hourAngle(computeFrame(source, instant, Observer{}).greenwichSiderealTime, rightAscension);
}

// The Sun and the planets: the Earth at the instant, the planet at the
// instant and once more after one pass of light time (the Earth kept), then
// mean place, nutation, aberration, parallax and the horizon.
Place placeInFrame(PositionSource& source, Body body, const Frame& frame, const Observer& observer) {
  // The Moon must leave here, since planetSeriesNumber gives it -1, which is no series.
  if (body == Body::Moon) return moonPlace(source, frame, observer);
  Place p;
  p.body = body;
  copyFrame(p, frame);
  const auto index = planetSeriesNumber(body);
  const double T = frame.T;
  // The Sun is the origin of heliocentric positions, so a zero position minus the Earth's gives
  // its geocentric place.
  SphericalPosition helio = index == kSunSeries ? SphericalPosition{} : source.heliocentric(index, T);
  p.heliocentric = helio;
  const SphericalPosition earth = source.heliocentric(kEarthSeries, T);
  SphericalPosition geo = heliocentricToGeocentric(helio, earth);
  p.geocentric = geo;
  if (index != kSunSeries) {
    // At 5 AU this goes back about 2495 s, some 42 minutes. helio is overwritten too, so the
    // illuminated fraction and magnitude below use the planet's earlier distance from the Sun,
    // while p.heliocentric keeps that of the instant.
    const double lightTimeT = T - geo.distance * kLightTimePerAu;
    helio = source.heliocentric(index, lightTimeT);
    geo = heliocentricToGeocentric(helio, earth);
  }
  p.lightTimeCorrected = geo;
  p.eclipticLongitude = geo.longitude;
  p.eclipticLatitude = geo.latitude;
  p.apparentLongitude = geo.longitude + frame.nutation.inLongitude;

  const EquatorialPosition mean = eclipticToEquatorial(geo.longitude, geo.latitude, frame.meanObliquity);
  p.meanRightAscension = mean.rightAscension;
  p.meanDeclination = mean.declination;
  const EquatorialPosition nutated =
      eclipticToEquatorial(geo.longitude + frame.nutation.inLongitude, geo.latitude,
                           frame.meanObliquity + frame.nutation.inObliquity);
  // alpha and delta are changed in place, first by aberration and then by parallax, so each stage
  // must be stored in p before the next call.
  double alpha = nutated.rightAscension;
  double delta = nutated.declination;
  applyAnnualAberration(T, frame.meanObliquity, alpha, delta);
  p.apparentRightAscension = alpha;
  p.apparentDeclination = delta;
  if (body == Body::Sun) {
    const double jd = frame.julianDayUT;
    // The Julian day begins at noon, so half a turn is taken off to count from midnight: a
    // fraction of 0.75 gives a quarter turn, 6 h UT.
    const double timeOfDay = reduceAngle((jd - std::floor(jd)) * kTwoPi - kPi);
    p.equationOfTime = foldToHalfTurn(alpha - frame.greenwichSiderealTime + timeOfDay);
  }
  p.horizontalParallax = horizontalParallax(geo.distance);
  applyTopocentricCorrection(sineOfHorizontalParallax(geo.distance), frame.localSiderealTime, frame.rhoCosPhi, frame.rhoSinPhi, alpha,
                             delta);
  p.topocentricRightAscension = alpha;
  p.topocentricDeclination = delta;
  p.distanceAu = geo.distance;
  p.distanceKm = geo.distance * kKilometresPerAu;
  finishHorizon(p, frame, observer);

  const double standardAltitude = body == Body::Sun ? kSunStandardAltitude : kOtherStandardAltitude;
  // The limits lie below the horizon and differ: at -42' the Sun still gets refraction, a planet
  // none.
  const double refraction = p.altitude > standardAltitude ? computeRefraction(p.altitude) : 0.0;
  p.apparentAltitude = p.altitude + refraction;
  // The Sun is left out, its heliocentric distance being zero; it keeps the defaults of Place.
  if (body != Body::Sun) {
    const double k = computeIlluminatedFraction(helio.distance, earth.distance, geo.distance);
    p.illuminatedFraction = k;
    // Inverts k = (1 + cos i) / 2: a half-lit disc, k = 0.5, gives 90 degrees, a full one 0.
    p.phaseAngle = arcCosine(2.0 * k - 1.0);
    p.magnitude = computePlanetMagnitude(index, helio.distance, geo.distance, p.phaseAngle);
  }
  p.semidiameter = static_cast<double>(computeSemidiameter(index, geo.distance)) * kRadiansPerArcsecond;
  p.topocentricSemidiameter = p.semidiameter;
  return p;
}

MoonPhysicalAndSun moonPhysicalInFrame(PositionSource& source, const Frame& frame) {
  MoonPhysicalAndSun r;
  r.sun = computeSunFromEarth(source.heliocentric(kEarthSeries, frame.T));
  MoonPosition moon = source.moon(frame.T);
  // A local copy, because the frame is const; trueObliquity is read from it only after the call
  // below.
  double obliquity = frame.meanObliquity;
  r.physical = computeMoonPhysicalEphemeris(frame.T, moon, r.sun, obliquity, frame.nutation.inLongitude,
                                            frame.nutation.inObliquity);
  r.trueObliquity = obliquity;
  return r;
}

Place computePlace(Body body, const Instant& instant, const Observer& observer) {
  MappedPositions source;
  const Frame frame = computeFrame(source, instant, observer);
  return placeInFrame(source, body, frame, observer);
}

Place computeSeriesPlace(Body body, const Instant& instant, const Observer& observer) {
  // The source lives for this call only, so its remembered positions are not shared between
  // places.
  DirectPositions source;
  const Frame frame = computeFrame(source, instant, observer);
  return placeInFrame(source, body, frame, observer);
}

SunPhysical sunPhysicalOf(const Place& sun, const Instant& instant) {
  // The instant must be the one the place was computed for; only the Julian day is taken from it,
  // the rest from the place.
  const SolarDisc disc =
      computeSolarDisc(instant.julianDayUT(), sun.geocentric.longitude, sun.meanObliquity, sun.nutationInLongitude);
  return SunPhysical{disc.axisAngle, disc.heliographicLatitude, disc.heliographicLongitude};
}

SunPhysical computeSunPhysical(const Instant& instant) {
  MappedPositions source;
  const double T = instant.centuriesTT();
  // No observer enters here, so the longitude, obliquity and nutation are computed directly,
  // without a Frame.
  const SphericalPosition sun = heliocentricToGeocentric(SphericalPosition{}, source.heliocentric(kEarthSeries, T));
  const SolarDisc disc = computeSolarDisc(instant.julianDayUT(), sun.longitude, computeMeanObliquity(T),
                                          computeNutation(T).inLongitude);
  return SunPhysical{disc.axisAngle, disc.heliographicLatitude, disc.heliographicLongitude};
}
