#include "bodies/moon_position.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kKilometre = 1.0;

class MoonPositionTest : public ::testing::Test {};

struct ArgumentCase {
  const char* name;
  const double* field;
  double expectedDegrees;
};

// At J2000.0 every argument is the constant of its polynomial: a swapped row
// or a wrong constant shows here.
TEST_F(MoonPositionTest, arguments_at_the_epoch) {
  MoonArguments a;
  computeMoonPosition(0.0, &a);
  const ArgumentCase cases[] = {
      {"L'", &a.meanLongitude, 218.3164591},   {"D", &a.elongation, 297.8502042},
      {"M", &a.sunAnomaly, 357.5291092},        {"M'", &a.moonAnomaly, 134.9634114},
      {"F", &a.argumentOfLatitude, 93.2720993}, {"node", &a.node, 125.044555},
      {"perigee", &a.perigeeLongitude, 83.353243},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(*c.field, c.expectedDegrees * kDegree, 1e-12) << c.name;
  }
  EXPECT_EQ(a.eccentricityFactor, 1.0);
  EXPECT_EQ(a.eccentricityFactorSquared, 1.0);
}

// The eccentricity factor falls after J2000 and rises before it; the
// arguments alone leave E*E unset.
TEST_F(MoonPositionTest, eccentricity_factor) {
  const double cases[] = {-2.0, -0.5, 0.5, 2.0};
  for (double T : cases) {
    const MoonArguments a = computeMoonArguments(T);
    EXPECT_NEAR(a.eccentricityFactor, 1 - 0.002516 * T - 0.0000074 * T * T, 1e-15);
    EXPECT_EQ(a.eccentricityFactorSquared, 0.0);
    if (T > 0) {
      EXPECT_LT(a.eccentricityFactor, 1.0);
    } else {
      EXPECT_GT(a.eccentricityFactor, 1.0);
    }
  }
}

// Published worked example (Meeus, Astronomical Algorithms, example 47.a):
// 1992 April 12, 0 h TD. The series are the same; the mean longitude
// polynomial differs slightly from the book's, by well under 0.1".
TEST_F(MoonPositionTest, published_position_1992_april_12) {
  const double T = (2448724.5 - 2451545.0) / 36525.0;
  MoonArguments a;
  const MoonPosition p = computeMoonPosition(T, &a);
  EXPECT_NEAR(a.elongation, 113.842304 * kDegree, 0.5 * kArcsecond);
  EXPECT_NEAR(a.sunAnomaly, 97.643514 * kDegree, 0.5 * kArcsecond);
  EXPECT_NEAR(a.moonAnomaly, 5.150833 * kDegree, 0.5 * kArcsecond);
  EXPECT_NEAR(a.argumentOfLatitude, 219.889721 * kDegree, 0.5 * kArcsecond);
  EXPECT_NEAR(a.eccentricityFactor, 1.000194, 1e-6);
  EXPECT_NEAR(p.longitude, 133.162655 * kDegree, 0.2 * kArcsecond);
  EXPECT_NEAR(p.latitude, -3.229126 * kDegree, 0.2 * kArcsecond);
  EXPECT_NEAR(p.distance, 368409.7, 0.1 * kKilometre);
}

// Each series against the book's sums (units of 1e-6 degree and 1 m):
// a wrong sign, multiplier or missing row in one series shows in its own sum.
TEST_F(MoonPositionTest, published_series_sums) {
  const double T = (2448724.5 - 2451545.0) / 36525.0;
  MoonArguments a;
  computeMoonPosition(T, &a);
  // The sums without the additive terms, from the book's totals minus its
  // additive terms: Σl = -1127527, Σb = -3229126, Σr = -16590875.
  const double Lp = a.meanLongitude;
  const double A1 = (119.75 + 131.849 * T) * kDegree;
  const double A2 = (53.09 + 479264.29 * T) * kDegree;
  const double A3 = (313.45 + 481266.484 * T) * kDegree;
  const double F = a.argumentOfLatitude, Mp = a.moonAnomaly;
  const double additiveL = 0.003958 * std::sin(A1) + 0.001962 * std::sin(Lp - F) + 0.000318 * std::sin(A2);
  const double additiveB = -0.002235 * std::sin(Lp) + 0.000382 * std::sin(A3) + 0.000175 * std::sin(A1 - F) +
                           0.000175 * std::sin(A1 + F) + 0.000127 * std::sin(Lp - Mp) -
                           0.000115 * std::sin(Lp + Mp);
  EXPECT_NEAR(sumMoonLongitudeTerms(a) + additiveL, -1.127527, 2e-6);
  EXPECT_NEAR(sumMoonLatitudeTerms(a) + additiveB, -3.229126, 2e-6);
  EXPECT_NEAR(sumMoonDistanceTerms(a), -16590.875, 0.002 * kKilometre);
}

// The longitude is raised by 2pi only when negative, and never reduced from
// above; found by scanning for instants where L' is near 0.
TEST_F(MoonPositionTest, longitude_wraps_only_below_zero) {
  bool sawAbove = false, sawNearTop = false;
  for (int i = 0; i < 20000; ++i) {
    const double T = -0.2 + i * 0.00002;  // steps of 0.73 day
    const MoonPosition p = computeMoonPosition(T);
    ASSERT_GE(p.longitude, 0.0);
    // The largest sum of the longitude terms is about 8.9 degrees.
    ASSERT_LT(p.longitude, kTwoPi + 8.9 * kDegree);
    if (p.longitude >= kTwoPi) sawAbove = true;
    if (p.longitude > kTwoPi - 0.05 && p.longitude < kTwoPi) sawNearTop = true;
  }
  EXPECT_TRUE(sawAbove);
  EXPECT_TRUE(sawNearTop);
}

// Ranges for modern dates, and purity: the same T gives the same result.
TEST_F(MoonPositionTest, ranges_and_repeatability) {
  for (int i = 0; i < 3000; ++i) {
    const double T = -0.5 + i * 0.00037;
    const MoonPosition p = computeMoonPosition(T);
    EXPECT_LT(std::fabs(p.latitude), 5.35 * kDegree);
    EXPECT_GT(p.distance, 356000.0);
    EXPECT_LT(p.distance, 407000.0);
    const MoonPosition q = computeMoonPosition(T);
    EXPECT_EQ(p.longitude, q.longitude);
    EXPECT_EQ(p.latitude, q.latitude);
    EXPECT_EQ(p.distance, q.distance);
  }
}

}  // namespace
