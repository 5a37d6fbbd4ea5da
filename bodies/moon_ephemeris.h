// The Moon's parallax, semidiameter and topocentric place.
#pragma once

#include "core/types.h"

// Equatorial horizontal parallax (radians) at a distance between the centres
// in km: arcsin(6378.14 / distance).
double computeMoonParallax(double distance);

// Geocentric semidiameter (radians) at a distance in km: 358473400" km / distance.
double computeMoonSemidiameter(double distance);

// Rigorous parallax correction of a geocentric place (alpha, delta, radians,
// in place) to the observer at (rhoCosPhi, rhoSinPhi, Earth radii), with the
// sine of the horizontal parallax and the local sidereal time theta. Returns
// the ratio q of the topocentric to the geocentric distance (the
// topocentric semidiameter is the geocentric one divided by q).
double applyMoonTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi,
                                      double& alpha, double& delta);
