// Sidereal time at Greenwich.
#pragma once

// Mean sidereal time at Greenwich in radians, [0, 2 pi), at T Julian centuries
// from J2000.0 taken as Universal Time.
double computeMeanSiderealTime(double T);
