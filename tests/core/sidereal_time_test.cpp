#include "core/sidereal_time.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/nutation.h"
#include "support/units.h"

namespace {

using namespace test_units;


double hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kDegree; }

struct SiderealCase {
  const char* name;
  double julianDay;
  double expected;   // radians
  double tolerance;  // radians
};

// The mean sidereal time at Greenwich against its value at J2000.0 and the
// published values for 1987 April 10 (Meeus, Astronomical Algorithms,
// examples 12.a and 12.b), within 0.001 s. Guards the constant, the daily
// rate (a wrong digit in it moves 1987 by seconds) and the sign of the
// quadratic term (0.0005 s in 1987 would pass, so the 0 h and 19h21m values
// are both checked).
TEST(sidereal_time_test, mean_sidereal_time_at_greenwich) {
  const SiderealCase cases[] = {
      {"J2000.0", 2451545.0, 4.894961212735793, 1e-12},
      {"J2000.0 in degrees", 2451545.0, 280.46061837 * kDegree, 1e-12},
      {"1987 April 10, 0 h UT", 2446895.5, hms(13, 10, 46.3668), 0.001 * kSecondOfTime},
      {"1987 April 10, 0 h UT, degrees", 2446895.5, 197.69319509 * kDegree, 1e-9},
      {"1987 April 10, 19h21m UT", 2446896.30625, hms(8, 34, 57.0896), 0.001 * kSecondOfTime},
      {"1987 April 10, 19h21m UT, degrees", 2446896.30625, 128.73787324 * kDegree, 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double theta = computeMeanSiderealTime(toJulianCenturies(c.julianDay));
    EXPECT_NEAR(theta, c.expected, c.tolerance);
    EXPECT_GE(theta, 0.0);
    EXPECT_LT(theta, kTwoPi);
  }
}

// The apparent sidereal time as the driver forms it, mean time plus the
// equation of the equinoxes with the mean obliquity: 13h10m46.1351s on 1987
// April 10, 0 h UT (Meeus, example 12.a, with the nutation of example 22.a).
// Guards the sidereal time and the nutation together.
TEST(sidereal_time_test, apparent_sidereal_time_with_the_nutation) {
  const double T = toJulianCenturies(2446895.5);
  const Nutation n = computeNutation(T);
  const double apparent = computeMeanSiderealTime(T) + std::cos(computeMeanObliquity(T)) * n.inLongitude;
  EXPECT_NEAR(apparent, hms(13, 10, 46.1351), 0.001 * kSecondOfTime);
}

}  // namespace
