// Sidereal time at Greenwich.
#pragma once

// Mean sidereal time at Greenwich in radians, [0, 2 pi), at T Julian centuries
// from J2000.0 taken as Universal Time.
double computeMeanSiderealTime(double T);

// Apparent sidereal time at Greenwich in radians (not reduced): the mean one
// at TU centuries of UT plus the equation of the equinoxes, the nutation in
// longitude deltaPsi times the cosine of the mean obliquity epsilon (both
// radians, of the instant's TT).
double computeApparentSiderealTime(double TU, double meanObliquity, double nutationInLongitude);
