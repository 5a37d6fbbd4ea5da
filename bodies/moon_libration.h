// The Moon as seen from the Earth's centre: optical, physical and total
// librations, the position angle of the axis, the phase angle, the
// illuminated fraction and the position angle of the bright limb.
#pragma once

#include "core/types.h"

// Physical libration sums rho, sigma, tau, radians (single precision).
struct PhysicalLibration {
  float rho = 0.0f;
  float sigma = 0.0f;
  float tau = 0.0f;
};

// The physical ephemeris at T Julian centuries from J2000.0 (TT) from
// the Moon's geometric place moon (radians, km), the Sun's geometric
// geocentric place sun (radians, AU), the mean obliquity and the nutation
// (radians). In place: moon.longitude becomes the apparent longitude
// (+ deltaPsi) and obliquity becomes the true obliquity (+ deltaEpsilon), as
// the Moon ephemeris and its rise-and-set preparation expect.
MoonPhysicalEphemeris computeMoonPhysicalEphemeris(double T, MoonPosition& moon, const SphericalPosition& sun,
                                  double& obliquity, double deltaPsi, double deltaEpsilon);

// rho, sigma, tau (radians) from T (Julian centuries) and the Moon's node,
// D, M', M, F (radians) and the eccentricity factor E; the sums are kept in
// single precision, term by term.
PhysicalLibration computePhysicalLibration(double T, double node, double D, double Mp, double M,
                                           double F, double E);
