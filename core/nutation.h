// Mean obliquity of the ecliptic (Laskar) and nutation in longitude and
// obliquity (the 1980 IAU series in 63 terms).
#pragma once

// Nutation in longitude and in obliquity, radians.
struct Nutation {
  double inLongitude = 0.0;   // delta psi
  double inObliquity = 0.0;   // delta epsilon
  // Three of the fundamental arguments the series uses, radians, not
  // reduced: the Moon's node Omega, its argument of latitude F and its mean
  // elongation D.
  double moonNode = 0.0;
  double argumentOfLatitude = 0.0;
  double elongation = 0.0;
};

// Mean obliquity epsilon0 in radians at T Julian centuries from J2000.0.
double computeMeanObliquity(double T);

// Nutation at T Julian centuries from J2000.0 (TT).
Nutation computeNutation(double T);
