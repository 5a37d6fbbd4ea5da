#include "core/sidereal_time.h"

#include <cmath>

#include "core/angles.h"

// IAU 1982 expression in degrees: 280.46061837 deg at J2000.0 plus the daily
// rate 360.98564736629 deg times the 36525 days of a century, with the
// quadratic and cubic terms; T is the instant's centuries in Universal Time.
double computeMeanSiderealTime(double T) {
  const double s = T * (T * (0.000387933 - T / 38710000.0) + 13185000.770053742);
  const double theta0 = (s + 280.46061837) * kRadiansPerDegree;
  return reduceAngle(theta0);
}

double computeApparentSiderealTime(double TU, double meanObliquity, double nutationInLongitude) {
  return computeMeanSiderealTime(TU) + std::cos(meanObliquity) * nutationInLongitude;
}
