// Geometric geocentric position of the Moon (mean ecliptic and equinox of
// date) from the main terms of the ELP-2000/82 theory: five fundamental
// arguments and the mean longitude as quartic polynomials, three series of
// 59, 60 and 46 terms, and eight additive terms.
#pragma once

#include "core/types.h"

// Longitude (radians; a negative value raised by 2*pi, nothing else reduced),
// latitude (radians) and distance between the centres (km) at T Julian
// centuries from J2000.0 (TT). With arguments, also the arguments used.
MoonPosition computeMoonPosition(double T, MoonArguments* arguments = nullptr);

// Node, perigee, D, M, M', F (radians, 0..2pi) and the eccentricity factor E
// at T Julian centuries (not L', not E*E).
MoonArguments computeMoonArguments(double T);

// The three series over the arguments (D, M, M', F, E, E*E): longitude and
// latitude in degrees, distance in km.
double sumMoonLongitudeTerms(const MoonArguments& a);
double sumMoonLatitudeTerms(const MoonArguments& a);
double sumMoonDistanceTerms(const MoonArguments& a);
