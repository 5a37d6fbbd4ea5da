// The Sun: its geometric geocentric place from the Earth's series, the annual
// aberration, and the Sun's physical ephemeris (P, B0, L0).
#pragma once

#include "core/types.h"

// Position angle of the Sun's axis P, heliographic latitude B0 and longitude
// L0 of the disc centre, radians.
struct SolarDisc {
  double axisAngle = 0.0;
  double heliographicLatitude = 0.0;
  double heliographicLongitude = 0.0;
};

// The Sun's geometric geocentric ecliptic longitude ([0, 2 pi)), latitude
// (radians) and distance (AU) from the Earth's heliocentric place.
SphericalPosition computeSunFromEarth(const SphericalPosition& earth);

// What the aberration's low-precision Sun leaves besides the place: the
// longitude of the Earth's perihelion and the Sun's mean anomaly (radians).
struct AberrationElements {
  double perihelionLongitude = 0.0;
  double sunMeanAnomaly = 0.0;
};

// The Sun's geometric mean longitude (radians, [0, 2 pi)), mean equinox of
// date, at T Julian centuries of dynamical time from J2000.0: 280.46646 deg
// + 36000.76983 deg T + 0.0003032 deg T^2 (Meeus, Astronomical Algorithms,
// 25.2), the h of harmonic tide work beside the Moon's mean elements.
double computeSunMeanLongitude(double T);

// Corrects (alpha, delta) in place for the annual aberration at T Julian
// centuries with the obliquity epsilon (radians).
AberrationElements applyAnnualAberration(double T, double epsilon, double& alpha, double& delta);

// The same in two steps, for many places of one instant: the Sun's terms of
// the instant (x, y: the Sun's direction less the e-terms), then the
// correction of a place from the sines and cosines of the obliquity, alpha
// and delta.
struct AberrationTerms {
  double x = 0.0;
  double y = 0.0;
  AberrationElements elements;
};
AberrationTerms computeAberrationTerms(double T);
void applyAnnualAberration(const AberrationTerms& terms, double sinEpsilon, double cosEpsilon, double sinAlpha,
                           double cosAlpha, double sinDelta, double cosDelta, double& alpha, double& delta);

// P, B0 and L0 at the Julian day julianDay (UT) from the Sun's geometric
// geocentric longitude lambda, the mean obliquity epsilon0 and the nutation
// in longitude deltaPsi (radians).
SolarDisc computeSolarDisc(double julianDay, double lambda, double epsilon0, double deltaPsi);
