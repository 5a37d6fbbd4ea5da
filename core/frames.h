// Changes of frame for the apparent place: heliocentric to geocentric,
// ecliptic to equatorial, equatorial to horizontal, the observer's geocentric
// coordinates and parallax, refraction, nutation and precession of a
// catalogue place. Angles in radians, distances in AU unless stated.
#pragma once

#include "core/types.h"

struct RectangularPosition {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

struct EquatorialPosition {
  double rightAscension = 0.0;
  double declination = 0.0;
};

// Azimuth from the SOUTH through the west, [0, 2 pi); altitude.
struct HorizontalPosition {
  double azimuth = 0.0;
  double altitude = 0.0;
};

// rho cos phi' and rho sin phi' of the observer, Earth equatorial radii.
struct ObserverGeocentric {
  double rhoCosPhi = 0.0;
  double rhoSinPhi = 0.0;
};

// (longitude, latitude, distance) to x, y, z in the distance's unit.
RectangularPosition sphericalToRectangular(const SphericalPosition& position);

// x, y, z to (longitude in [-pi, pi), latitude, distance).
SphericalPosition rectangularToSpherical(const RectangularPosition& position);

// Geocentric ecliptic (longitude in [0, 2 pi), latitude, distance) of a body
// from the heliocentric positions of the body and of the Earth. A body at the
// origin gives the Sun.
SphericalPosition heliocentricToGeocentric(const SphericalPosition& body,
                                           const SphericalPosition& earth);

// Ecliptic (lambda, beta) to equatorial (alpha in [0, 2 pi), delta) with the
// obliquity epsilon. With -epsilon and (alpha, delta) in place of (lambda,
// beta) it turns equatorial into ecliptic coordinates.
EquatorialPosition eclipticToEquatorial(double lambda, double beta, double epsilon);

// Equatorial (alpha, delta) to horizontal at the local sidereal time theta and
// the latitude phi.
HorizontalPosition equatorialToHorizontal(double alpha, double delta, double theta, double phi);

// The azimuth counted from the north through the east, [0, 2 pi), of an
// azimuth counted from the south through the west (HorizontalPosition's):
// the azimuth less pi, a turn added when that is negative.
double azimuthCountedFromNorth(double azimuthFromSouth);

// The hour angle theta - alpha, brought into [0, 2 pi): with the Greenwich
// apparent sidereal time the Greenwich hour angle (GHA) of an apparent right
// ascension of date, with the local one the local hour angle. Radians.
double hourAngle(double siderealTime, double rightAscension);

// Equatorial horizontal parallax of the Sun or a planet at a distance from
// the Earth's centre in AU, from the solar parallax 8.794" at 1 AU: its sine
// sin(8.794") / distance, and the angle itself (radians). The Moon's comes
// from its distance in km (bodies/moon_ephemeris.h).
double sineOfHorizontalParallax(double distanceAu);
double horizontalParallax(double distanceAu);

// Geocentric coordinates of an observer at geodetic latitude phi (radians)
// and height above sea level (metres).
ObserverGeocentric computeObserverGeocentric(double phi, double height);

// Replaces (alpha, delta) by the topocentric place, to first order in the
// parallax. sinParallax: sine of the equatorial horizontal parallax; theta:
// local apparent sidereal time.
void applyTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi,
                                double rhoSinPhi, double& alpha, double& delta);

// Refraction in radians, to be added to the true altitude h (radians);
// Saemundsson's formula with the zero point moved to the zenith.
double computeRefraction(double h);

// Adds the nutation (mean obliquity epsilon, deltaPsi, deltaEpsilon) to a
// mean place (alpha, delta) in place: to first order below 87 degrees of
// declination, through the ecliptic from 87 degrees on.
void applyNutationToEquatorial(double& alpha, double& delta, double epsilon, double deltaPsi,
                               double deltaEpsilon);

// Precesses (alpha, delta) in place from the epoch epochT (Julian centuries
// from J2000.0) over t Julian centuries, by the rigorous rotation through
// zeta, z and theta (Meeus 21.2, Lieske's angles). Result alpha in
// [0, 2 pi).
void precessEquatorial(double t, double epochT, double& alpha, double& delta);
