// Mean obliquity of the ecliptic (Laskar) and nutation in longitude and
// obliquity (the 1980 IAU series in 63 terms).
#pragma once

// Nutation in longitude and in obliquity, radians.
struct Nutation {
  double inLongitude = 0.0;   // delta psi
  double inObliquity = 0.0;   // delta epsilon
};

// Mean obliquity epsilon0 in radians at T Julian centuries from J2000.0.
double computeMeanObliquity(double T);

// Nutation at T Julian centuries from J2000.0. Leaves the Moon's node Omega in
// state.moonNodeLongitude and F and D in engine.moonArguments
// (argumentOfLatitude, elongation), radians, not reduced.
Nutation computeNutation(double T);
