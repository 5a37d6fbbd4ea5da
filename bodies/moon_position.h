// Geometric geocentric position of the Moon (mean ecliptic and equinox of
// date) from the main terms of the ELP-2000/82 theory: five fundamental
// arguments and the mean longitude as quartic polynomials, three series of
// 59, 60 and 46 terms, and eight additive terms.
#pragma once

#include "core/state.h"

// Longitude (radians; a negative value raised by 2*pi, nothing else reduced),
// latitude (radians) and distance between the centres (km) at T Julian
// centuries from J2000.0. Leaves the arguments in engine.moonArguments and
// the node in state.moonNodeLongitude.
MoonPosition computeMoonPosition(double T);

// Node, perigee, D, M, M', F (radians, 0..2pi) and the eccentricity factor E
// at T Julian centuries; writes engine.moonArguments (not L', not E*E) and
// state.moonNodeLongitude.
void computeMoonArguments(double T);

// The three series over the arguments left in engine.moonArguments
// (D, M, M', F, E, E*E): longitude and latitude in degrees, distance in km.
double sumMoonLongitudeTerms();
double sumMoonLatitudeTerms();
double sumMoonDistanceTerms();
