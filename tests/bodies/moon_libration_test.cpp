#include "bodies/moon_libration.h"

#include <cmath>

#include <gtest/gtest.h>

#include "bodies/moon_position.h"
#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;


// Published example (Meeus, Astronomical Algorithms, examples 48.a and 53.a):
// 1992 April 12, 0 h TD. Apparent Moon lambda = 133.167269 deg, beta =
// -3.229127 deg, distance 368409.7 km, nutation in longitude +0.004610 deg,
// true obliquity 23.440636 deg; the Sun at alpha0 = 20.6579 deg, delta0 =
// 8.6964 deg, R = 149971520 km.
struct Example1992 {
  double T = (2448724.5 - 2451545.0) / 36525.0;
  double deltaPsi = 0.004610 * kDegree;
  double epsilon = 23.440636 * kDegree;
  MoonPosition moon{133.167269 * kDegree - 0.004610 * kDegree, -3.229127 * kDegree, 368409.7};
  SphericalPosition sun;

  Example1992() {
    // The Sun's ecliptic place from its equatorial one.
    const double a0 = 20.6579 * kDegree, d0 = 8.6964 * kDegree;
    sun.longitude = std::atan2(std::sin(a0) * std::cos(epsilon) + std::tan(d0) * std::sin(epsilon), std::cos(a0));
    sun.latitude = std::asin(std::sin(d0) * std::cos(epsilon) - std::cos(d0) * std::sin(epsilon) * std::sin(a0));
    sun.distance = 149971520.0 / 149597870.0;
  }
};

class MoonLibrationTest : public ::testing::Test {};

struct FieldCase {
  const char* name;
  double value;
  double expected;
  double tolerance;
};

TEST_F(MoonLibrationTest, published_example_1992_april_12) {
  Example1992 x;
  double obliquity = x.epsilon;
  const MoonPhysicalEphemeris e = computeMoonPhysicalEphemeris(x.T, x.moon, x.sun, obliquity, x.deltaPsi, 0.0);
  const FieldCase cases[] = {
      {"optical l'", e.opticalLibrationLongitude, -1.206 * kDegree, 0.0006 * kDegree},
      {"optical b'", e.opticalLibrationLatitude, 4.194 * kDegree, 0.0006 * kDegree},
      {"physical l''", e.physicalLibrationLongitude, -0.025 * kDegree, 0.0006 * kDegree},
      {"physical b''", e.physicalLibrationLatitude, 0.006 * kDegree, 0.0006 * kDegree},
      {"total l", e.librationLongitude, -1.23 * kDegree, 0.006 * kDegree},
      {"total b", e.librationLatitude, 4.20 * kDegree, 0.006 * kDegree},
      {"axis P", e.axisPositionAngle, 15.08 * kDegree, 0.006 * kDegree},
      {"phase angle i", e.phaseAngle, 69.0756 * kDegree, 0.0006 * kDegree},
      {"fraction k", e.fractionIlluminated, 0.6786, 0.00006},
      {"bright limb chi", e.brightLimbAngle, 285.0 * kDegree, 0.06 * kDegree},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
  }
}

// The sums of the physical libration for the same example: rho = -0.01042,
// sigma = -0.01574 degrees (tau shows through l'' above).
TEST_F(MoonLibrationTest, published_physical_sums) {
  const double T = (2448724.5 - 2451545.0) / 36525.0;
  MoonArguments a;
  computeMoonPosition(T, &a);
  const PhysicalLibration p = computePhysicalLibration(T, a.node, a.elongation, a.moonAnomaly,
                                                       a.sunAnomaly, a.argumentOfLatitude, a.eccentricityFactor);
  EXPECT_NEAR(p.rho, -0.01042 * kDegree, 0.000006 * kDegree);
  EXPECT_NEAR(p.sigma, -0.01574 * kDegree, 0.000006 * kDegree);
}

// The two in-place changes, and that a second call adds them again.
TEST_F(MoonLibrationTest, changes_longitude_and_obliquity_in_place) {
  Example1992 x;
  const double lambda0 = x.moon.longitude;
  double obliquity = 0.409;
  const double deltaEpsilon = 9.0 * kArcsecond;
  computeMoonPhysicalEphemeris(x.T, x.moon, x.sun, obliquity, x.deltaPsi, deltaEpsilon);
  EXPECT_DOUBLE_EQ(x.moon.longitude, lambda0 + x.deltaPsi);
  EXPECT_DOUBLE_EQ(obliquity, 0.409 + deltaEpsilon);
  computeMoonPhysicalEphemeris(x.T, x.moon, x.sun, obliquity, x.deltaPsi, deltaEpsilon);
  EXPECT_DOUBLE_EQ(x.moon.longitude, lambda0 + 2 * x.deltaPsi);
  EXPECT_DOUBLE_EQ(obliquity, 0.409 + 2 * deltaEpsilon);
}

// Full moon: phase angle near 0, fraction near 1; new moon: the reverse. The
// phase angle stays in 0..pi through the arctangent's move by pi, also at
// exact conjunction and opposition, where a plain test on the arctangent's
// sign turned new moon into full moon and back.
TEST_F(MoonLibrationTest, phase_angle_over_a_month) {
  Example1992 x;
  for (int step = 0; step <= 72; ++step) {
    const double elongation = step * 5.0 * kDegree;
    MoonPosition moon{x.sun.longitude + elongation, 0.0, 384400.0};
    double obliquity = x.epsilon;
    const MoonPhysicalEphemeris e = computeMoonPhysicalEphemeris(x.T, moon, x.sun, obliquity, 0.0, 0.0);
    ASSERT_GE(e.phaseAngle, 0.0);
    ASSERT_LE(e.phaseAngle, kPi);
    ASSERT_GE(e.fractionIlluminated, 0.0f);
    ASSERT_LE(e.fractionIlluminated, 1.0f);
    ASSERT_GE(e.brightLimbAngle, 0.0f);
    ASSERT_LE(e.brightLimbAngle, static_cast<float>(kTwoPi));
    ASSERT_GE(e.opticalLibrationLongitude, -static_cast<float>(kPi));
    ASSERT_LE(e.opticalLibrationLongitude, static_cast<float>(kPi));
    if (step == 36) {
      EXPECT_LT(e.phaseAngle, 0.2 * kDegree);
      EXPECT_GT(e.fractionIlluminated, 0.99999f);
    }
    if (step == 0 || step == 72) {
      EXPECT_GT(e.phaseAngle, 179.8 * kDegree);
      EXPECT_LT(e.fractionIlluminated, 0.00001f);
    }
  }
}

}  // namespace
