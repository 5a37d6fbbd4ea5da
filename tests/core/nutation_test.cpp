#include "core/nutation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/calendar.h"
#include "support/units.h"

namespace {

using namespace test_units;


double dms(double d, double m, double s) { return (d + m / 60.0 + s / 3600.0) * kDegree; }

class nutation_test : public testing::Test {
 protected:
  void SetUp() override {}
};

// Laskar's polynomial at J2000.0 is its constant term; 1987 April 10, 0 h TD
// (Meeus, Astronomical Algorithms, example 22.a) gives 23d26'27.407".
// Guards the constant, the scaling U = T / 100 and the signs of the leading
// terms (the first-order term alone moves 1987 by 6").
TEST_F(nutation_test, mean_obliquity) {
  EXPECT_NEAR(computeMeanObliquity(0.0), 0.40909280422232897, 1e-15);
  EXPECT_NEAR(computeMeanObliquity(0.0), 84381.448 * kArcsecond, 1e-15);
  const double t1987 = toJulianCenturies(2446895.5);
  EXPECT_NEAR(computeMeanObliquity(t1987), dms(23, 26, 27.407), 0.001 * kArcsecond);
}

struct NutationCase {
  const char* source;
  double julianDay;
  double deltaPsi;      // arcseconds
  double deltaEpsilon;  // arcseconds
};

// Published nutations, given to 0.001", against the 63 terms. A wrong sign or
// multiplier in any term from 0.0006" up, or a missing one, moves at least one
// of these dates beyond 0.001"; the order of summation changes nothing
// measurable.
TEST_F(nutation_test, published_nutations) {
  const NutationCase cases[] = {
      {"Meeus 22.a, 1987 April 10, 0 h TD", 2446895.5, -3.788, 9.443},
      {"Meeus 25.b, 1992 October 13, 0 h TD", 2448908.5, 15.908, -0.308},
      {"Meeus 23.a, 2028 November 13.19 TD", 2462088.69, 14.861, 2.705},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const Nutation n = computeNutation(toJulianCenturies(c.julianDay));
    EXPECT_NEAR(n.inLongitude / kArcsecond, c.deltaPsi, 0.001);
    EXPECT_NEAR(n.inObliquity / kArcsecond, c.deltaEpsilon, 0.001);
  }
}

// The fundamental arguments the Moon uses come back with the nutation:
// Omega, F and D. At T = 0 they are the constant terms; in
// 1987 (Meeus 22.a) D = 136.9623, F = 143.4079, Omega = 11.2531 degrees
// modulo 360. Guards the order in which the five polynomials are read and
// their rates.
TEST_F(nutation_test, arguments_left_for_the_moon) {
  const Nutation atEpoch = computeNutation(0.0);
  EXPECT_NEAR(atEpoch.moonNode, 125.0445222 * kDegree, 1e-15);
  EXPECT_NEAR(atEpoch.argumentOfLatitude, 93.2719103 * kDegree, 1e-15);
  EXPECT_NEAR(atEpoch.elongation, 297.8503631 * kDegree, 1e-15);
  // At J2000.0 the node's term dominates: -17.1996" sin Omega within 1.5".
  EXPECT_NEAR(atEpoch.inLongitude / kArcsecond, -17.1996 * std::sin(125.0445222 * kDegree), 1.5);

  const Nutation in1987 = computeNutation(toJulianCenturies(2446895.5));
  EXPECT_NEAR(reduceAngle(in1987.moonNode) / kDegree, 11.2531, 0.00005);
  EXPECT_NEAR(reduceAngle(in1987.argumentOfLatitude) / kDegree, 143.4079, 0.00005);
  EXPECT_NEAR(reduceAngle(in1987.elongation) / kDegree, 136.9623, 0.00005);
  // Not reduced: in 1987 Omega's polynomial stands above a full turn.
  EXPECT_GT(in1987.moonNode, kTwoPi);
}

}  // namespace
