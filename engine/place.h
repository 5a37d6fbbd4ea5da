// The place of a body at an instant, seen from the Earth's centre and from
// the observer.
//
// The chain (Meeus, Astronomical Algorithms, ch. 22-25, 32, 40, 47):
// heliocentric ecliptic positions of the planet and of the Earth from the
// series (mean ecliptic and equinox of date, TT), their difference with one
// pass of light time (planets), the mean equatorial place (mean obliquity),
// the nutation (true equator and equinox of date), the annual aberration
// (the apparent place), the parallax (the topocentric place), and the
// horizon of the observer at the local apparent sidereal time (UT). The Moon
// from the main terms of ELP-2000/82, geometric, with nutation and parallax
// (its aberration is left in the theory's mean longitude).
//
// Angles in radians; right ascensions and hour angles in [0, 2 pi);
// azimuths from the north through the east; distances in AU, the Moon's
// also in km. The instant's TT times the series, the nutation and the
// aberration, its UT the sidereal time and the hour angles; the observer as
// engine/observer.h (longitude EAST positive).
#pragma once

#include "core/types.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"

struct Place {
  Body body = Body::Sun;

  // Heliocentric at the instant (planets; zero for the Sun and the Moon),
  // geometric geocentric at the instant, and geocentric after light time
  // (planets: the planet one light time earlier, the Earth at the instant;
  // the geometric place for the Sun and the Moon). Ecliptic of date;
  // distances in AU, the Moon's in km.
  SphericalPosition heliocentric;
  SphericalPosition geocentric;
  SphericalPosition lightTimeCorrected;
  // Geocentric ecliptic longitude and latitude of the place the equatorial
  // places come from (light-time corrected for planets), and the apparent
  // longitude (with the nutation in longitude).
  double eclipticLongitude = 0.0;
  double eclipticLatitude = 0.0;
  double apparentLongitude = 0.0;

  double meanRightAscension = 0.0;  // mean equator and equinox of date
  double meanDeclination = 0.0;
  double apparentRightAscension = 0.0;  // true equator and equinox of date, with aberration
  double apparentDeclination = 0.0;
  double topocentricRightAscension = 0.0;  // from the observer
  double topocentricDeclination = 0.0;

  double greenwichHourAngle = 0.0;  // of the apparent place (the almanac's GHA)
  double localHourAngle = 0.0;      // GHA plus the east longitude
  double azimuth = 0.0;             // topocentric, from the NORTH through the east
  double altitude = 0.0;            // topocentric, without refraction
  double apparentAltitude = 0.0;    // with refraction above the standard altitude (the Moon: above 0)
  double altitudeParallax = 0.0;    // geocentric minus topocentric altitude

  double distanceAu = 0.0;
  double distanceKm = 0.0;
  double horizontalParallax = 0.0;       // equatorial horizontal parallax (core/frames.h; the Moon's from km)
  double semidiameter = 0.0;             // geocentric
  double topocentricSemidiameter = 0.0;  // the Moon's from the observer; else the geocentric
  double magnitude = 0.0;                // planets; 0 for the Sun and the Moon
  double illuminatedFraction = 1.0;      // planets (the Moon's in engine/moon_physical.h)
  double phaseAngle = 0.0;               // planets
  double equationOfTime = 0.0;           // the Sun: apparent minus mean solar time, radians of time

  // The frame of the instant.
  double meanObliquity = 0.0;
  double nutationInLongitude = 0.0;
  double nutationInObliquity = 0.0;
  double greenwichApparentSiderealTime = 0.0;  // not reduced
  double localApparentSiderealTime = 0.0;      // not reduced
};

// The place of the body at the instant for the observer. Computes the place
// and nothing else (no rising and setting). Failures of the planet files
// (53 missing, 63 damaged) are raised as the engine's failures.
Place computePlace(Body body, const Instant& instant, const Observer& observer);

// The same place from the series summed at the instant itself
// (engine/positions.h DirectPositions) instead of the ephemeris file's fit:
// the screens' figures, to the last bit of the interactive program's own
// computation (the fit agrees within 0.001").
Place computeSeriesPlace(Body body, const Instant& instant, const Observer& observer);

// The Greenwich hour angle (GHA, radians, [0, 2 pi)) of an apparent right
// ascension of date (true equator and equinox, radians) at the instant: the
// Greenwich apparent sidereal time (UT, with the nutation at TT), as the
// places have it, less the right ascension. What a place gives for its own
// body (Place::greenwichHourAngle); this serves a right ascension of the
// caller's.
double greenwichHourAngle(const Instant& instant, double rightAscension);

// The Sun's physical ephemeris: position angle of the axis P, heliographic
// latitude B0 and longitude L0 of the centre of the disc (radians).
struct SunPhysical {
  double axisAngle = 0.0;
  double heliographicLatitude = 0.0;
  double heliographicLongitude = 0.0;
};
SunPhysical computeSunPhysical(const Instant& instant);

// The same of a place of the Sun already computed for the instant (its
// geocentric longitude, mean obliquity and nutation): the figures of the
// place's own chain, as the Sun's screen shows them.
SunPhysical sunPhysicalOf(const Place& sun, const Instant& instant);
