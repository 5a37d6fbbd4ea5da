// Everything the screens show of the Moon for one request: distance,
// parallax, semidiameters, apparent and topocentric places, altitude and
// azimuth, physical ephemeris, the arguments for the tides, and rising,
// transit and setting.
#pragma once

#include "core/state.h"

// Equatorial horizontal parallax (radians) at a distance between the centres
// in km: arcsin(6378.14 / distance).
double computeMoonParallax(double distance);

// Geocentric semidiameter (radians) at a distance in km: 358473400" km / distance.
double computeMoonSemidiameter(double distance);

// Fills the Moon fields of the state for T Julian centuries from J2000.0
// (dynamical time), with T0h (centuries of the entered date at 0 h) for the
// rise-and-set day. obliquity: the mean obliquity (radians), left holding the
// true obliquity; moon: the caller's position record, left holding the
// apparent longitude; theta: local apparent sidereal time (radians). Reads the
// nutation and the observer from the state; writes state.bodyDistance (the
// Sun's distance, AU) and the shared azimuth and altitude fields.
void computeMoonEphemeris(double T, double T0h, double& obliquity, MoonPosition& moon, double theta);

// Rigorous parallax correction of a geocentric place (alpha, delta, radians,
// in place) to the observer at (rhoCosPhi, rhoSinPhi, Earth radii), with the
// sine of the horizontal parallax and the local sidereal time theta. Returns
// the ratio q of the topocentric to the geocentric distance and sets
// state.moonTopocentricSemidiameter = state.moonSemidiameter / q.
double applyMoonTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi,
                                      double& alpha, double& delta);
