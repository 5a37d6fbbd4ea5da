/*
 * Checks the arc functions, angle reductions, polynomial and three-point interpolation against
 * known values, many of them at range ends and quadrant borders, where a wrong comparison shows.
 */
#include "core/angles.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// About two rounding steps of a double near pi, 4.4e-16 each.
constexpr double kExact = 1e-15;

struct Atan2Case {
  double y, x, expected;
};

// Guards the quadrant rules: a wrong sign test or branch moves the result by pi.
TEST(angles_test, arc_tangent_two_quadrants) {
  // Zero y on the negative x axis gives -pi, where std::atan2 gives +pi for +0, so the two are not
  // interchangeable.
  const Atan2Case cases[] = {
      {0, 0, 0.0},
      {0, -1, -kPi},
      {1, -1, 3 * kPi / 4},
      {-1, -1, -3 * kPi / 4},
      {-1, 0, -kHalfPi},
      {1, 0, kHalfPi},
      {1, 1, kPi / 4},
      {-1, 1, -kPi / 4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(arcTangent2(c.y, c.x), c.expected, kExact) << c.y << "," << c.x;
  }
}

TEST(angles_test, arc_sine_and_cosine_at_the_ends) {
  EXPECT_EQ(arcSine(0.0), 0.0);
  EXPECT_EQ(arcSine(1.0), kHalfPi);
  EXPECT_EQ(arcSine(-1.0), -kHalfPi);
  EXPECT_EQ(arcCosine(1.0), 0.0);
  EXPECT_NEAR(arcCosine(-1.0), kPi, kExact);
  // A rounding step past 1 must not give NaN.
  EXPECT_EQ(arcSine(1.0000000000000002), kHalfPi);
  EXPECT_NEAR(arcSine(0.5), kPi / 6, kExact);
}

TEST(angles_test, reductions) {
  EXPECT_NEAR(reduceAngle(-0.1), kTwoPi - 0.1, kExact);
  EXPECT_EQ(reduceAngle(kTwoPi), 0.0);
  // The signed range includes -pi and leaves out pi.
  EXPECT_NEAR(reduceAngleSigned(kPi), -kPi, kExact);
  EXPECT_NEAR(foldToHalfTurn(2.0), static_cast<float>(2.0 - kPi), 1e-7);
  EXPECT_NEAR(foldToHalfTurn(-2.0), static_cast<float>(-2.0 + kPi), 1e-7);
  EXPECT_EQ(foldToHalfTurn(1.0), 1.0f);
  EXPECT_NEAR(foldToHalfTurn(3 * kPi + 0.05), 0.05f, 1e-6);
  // Both ends still move by a half turn, so pi / 2 and -pi / 2 change places.
  EXPECT_NEAR(foldToHalfTurn(kHalfPi), -static_cast<float>(kHalfPi), 1e-7);
  EXPECT_NEAR(foldToHalfTurn(-kHalfPi), static_cast<float>(kHalfPi), 1e-7);
  // Ends for any finite argument.
  EXPECT_LE(std::fabs(foldToHalfTurn(1e20)), kHalfPi + 1e-6);
}

TEST(angles_test, polynomial_and_interpolation) {
  const double c[] = {1.0, 2.0, 3.0};
  // Coefficients start at the constant, and 2 is the degree: 1 + 2 * 2 + 3 * 4 = 17.
  EXPECT_DOUBLE_EQ(evaluatePolynomial(c, 2, 2.0), 17.0);
  // The ordinates stand at -1, 0 and 1; the last argument is the position among them.
  EXPECT_DOUBLE_EQ(interpolateThree(1, 2, 4, 0), 2.0);
  EXPECT_DOUBLE_EQ(interpolateThree(1, 2, 4, 1), 4.0);
  EXPECT_DOUBLE_EQ(interpolateThree(1, 2, 4, -1), 1.0);
  EXPECT_NEAR(commonLogarithm(1000.0), 3.0, 1e-14);
}

}  // namespace
