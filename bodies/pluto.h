// Pluto's heliocentric place from a periodic-term series (the theory of
// Chapront and Francou as tabulated in Meeus, Astronomical Algorithms, 2nd
// ed., chapter 37: 43 terms in the mean longitudes of Jupiter, Saturn and
// Pluto). The series holds only over the years it was fitted to, 1885 to
// 2099; outside them it is not evaluated.
#pragma once

#include "core/types.h"

// The years the series covers (whole years, both included).
constexpr int kPlutoFirstYear = 1885;
constexpr int kPlutoLastYear = 2099;

// True when the instant (Julian centuries from J2000.0, TD) lies within the
// years of the series, from 1885 January 1.0 to 2100 January 1.0.
bool plutoSeriesCovers(double T);

// Heliocentric ecliptic longitude (0..2pi rad), latitude (rad) and radius
// vector (AU) referred to the ecliptic and equinox of J2000.0, at T Julian
// centuries from J2000.0 (TD). Meant for T that plutoSeriesCovers.
SphericalPosition computePlutoHeliocentricJ2000(double T);

// The same referred to the mean ecliptic and equinox of the date, as the
// planet series give it: the J2000.0 place precessed in ecliptic
// coordinates (Lieske's angles eta, Pi and p, Meeus 21.5 to 21.7).
SphericalPosition computePlutoHeliocentric(double T);
