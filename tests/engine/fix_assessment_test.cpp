// The checks of a fix: the 95 % error ellipse from the residuals, the
// widest crossing of the lines, and the warnings of a round whose fix is
// far from its DR.
#include "engine/fix_assessment.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"

namespace {

constexpr double kDegree = kRadiansPerDegree;

// Worked by hand: k = 2 F(2, n - 2; 0.95) = (n - 2)(0.05^(-2/(n - 2)) - 1).
TEST(fix_assessment_test, error_ellipse_from_the_residuals) {
  struct Case {
    const char* what;
    std::vector<double> azimuthsDegrees;
    std::vector<double> residuals;
    double major, minor, bearingDegrees;
  };
  const Case cases[] = {
      // Normal matrix 1.5 I, s^2 = 2 / 1: C = 1.333 I, k = 399: a circle.
      {"three lines 120 degrees apart", {0, 120, 240}, {1, -1, 0}, std::sqrt(399.0 * 2.0 / 1.5),
       std::sqrt(399.0 * 2.0 / 1.5), -1.0},
      // Normal matrix diag(1, 2) (east, north), s^2 = 0.5: C = diag(0.5,
      // 0.25), the long axis east-west.
      {"two lines north, one east", {0, 180, 90}, {0.5, -0.5, 0}, std::sqrt(399.0 * 0.5), std::sqrt(399.0 * 0.25),
       90.0},
      // Four lines: k = 2 x 19 = 38; two north and two east, s^2 = 1 / 2,
      // normal matrix 2 I: C = 0.25 I.
      {"four lines", {0, 90, 180, 270}, {0.5, 0.5, 0.5, 0.5}, std::sqrt(38.0 * 0.25), std::sqrt(38.0 * 0.25), -1.0},
      // Perfect sights: a point.
      {"no residual", {10, 130, 250}, {0, 0, 0}, 0.0, 0.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> azimuths;
    for (double z : c.azimuthsDegrees) azimuths.push_back(z * kDegree);
    const std::optional<ErrorEllipse> e = errorEllipse(azimuths, c.residuals);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->semiMajorNm, c.major, 1e-9);
    EXPECT_NEAR(e->semiMinorNm, c.minor, 1e-9);
    if (c.bearingDegrees >= 0.0) {
      EXPECT_NEAR(e->majorBearing / kDegree, c.bearingDegrees, 1e-9);
    }
  }
  EXPECT_FALSE(errorEllipse({0.0, 1.0}, {0.1, 0.1}).has_value());  // two sights: no estimate
  EXPECT_FALSE(errorEllipse({0.0, kPi, 0.0}, {0.1, 0.1, 0.1}).has_value());  // all parallel
}

TEST(fix_assessment_test, widest_crossing) {
  struct Case {
    std::vector<double> azimuthsDegrees;
    double degrees;
    std::size_t first, second;
  };
  const Case cases[] = {
      {{10, 100}, 90.0, 0, 1},
      {{10, 190}, 0.0, 0, 1},        // reciprocal: parallel lines
      {{350, 5}, 15.0, 0, 1},        // across north
      {{0, 1, 60}, 60.0, 0, 2},
      {{20, 200.5, 21.5}, 1.5, 0, 2},
  };
  for (const Case& c : cases) {
    std::vector<double> azimuths;
    for (double z : c.azimuthsDegrees) azimuths.push_back(z * kDegree);
    const WidestCrossing w = widestCrossing(azimuths);
    EXPECT_NEAR(w.degrees, c.degrees, 1e-9);
    EXPECT_EQ(w.first, c.first);
    EXPECT_EQ(w.second, c.second);
  }
}

TEST(fix_assessment_test, initial_course) {
  EXPECT_NEAR(initialCourse(0.0, 0.0, 1.0 * kDegree, 0.0) / kDegree, 0.0, 1e-9);
  EXPECT_NEAR(initialCourse(0.0, 0.0, 0.0, 1.0 * kDegree) / kDegree, 90.0, 1e-9);
  EXPECT_NEAR(initialCourse(45.0 * kDegree, 0.0, 44.0 * kDegree, -1.0 * kDegree) / kDegree, 215.0, 1.0);
}

}  // namespace

namespace {

// The date of a typed time of a sight: the one nearest the instant it was
// typed at (a watch error can move the time across midnight).
TEST(sight_time_test, the_day_nearest_the_instant) {
  const double midnight = 2461120.5;  // 2026-03-21 0h UT
  struct Case {
    const char* what;
    double reference;  // days after midnight
    double seconds;    // of the typed time, less the watch error
    double expected;   // days after midnight
  };
  const Case cases[] = {
      {"the same day", 12.0 / 24.0, 12.25 * 3600.0, 12.25 / 24.0},
      {"23h59m typed at 00h01m: yesterday", 1.0 / 1440.0, 86340.0, -1.0 / 1440.0},
      {"00h01m typed at 23h59m: tomorrow", 1.0 - 1.0 / 1440.0, 60.0, 1.0 + 1.0 / 1440.0},
      {"a watch 30 s fast at 00h00m10s", 10.0 / 86400.0, 10.0 - 30.0, -20.0 / 86400.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(nearestInstantOfTime(Instant::fromUT(midnight + c.reference), c.seconds).julianDayUT(),
                midnight + c.expected, 1e-9);
  }
}

}  // namespace
