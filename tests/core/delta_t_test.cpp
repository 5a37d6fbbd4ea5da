#include "core/delta_t.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSecond = 1.0;
// Single-precision results near 100 s hold about 1e-5 s.
constexpr double kTableTolerance = 0.001 * kSecond;

double centuries(double year) { return (year - 2000.0) / 100.0; }

struct DeltaTCase {
  double year;
  double seconds;
  double tolerance;
};

// Each branch at its worked values and on both sides of each boundary. A
// wrong table entry moves the table years by tenths of a second; a wrong
// branch order or boundary sense (>= against >) shows at 1620 and 948
// exactly, where the branches disagree by seconds; a wrong literal or
// coefficient moves the curves by more than their tolerance.
TEST(delta_t_test, historical_values_and_curves) {
  const DeltaTCase cases[] = {
      {2000.0, 63.6, kTableTolerance},
      {2001.0, 63.95, kTableTolerance},
      {1620.0, 124.0, kTableTolerance},  // the table, not the curve below
      {1621.0, 119.5, kTableTolerance},
      {1619.99, 119.0103, 0.001},
      {1900.0, -2.7, kTableTolerance},
      {1700.0, 9.0, kTableTolerance},
      {1860.0, 7.9, kTableTolerance},
      {1866.0, 5.4, kTableTolerance},
      {1867.0, 4.15, kTableTolerance},
      {2002.0, 64.3, kTableTolerance},  // the last entry kept from the old table
      {1000.0, 1625.6, 0.001},
      {948.0, 1830.584, 0.001},  // the middle curve, not the one below
      {947.9, 1830.432, 0.001},
      {0.0, 9848.4, 0.001},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(computeDeltaT(centuries(c.year)), c.seconds, c.tolerance) << c.year;
  }
}

// The observed values that replaced the predictions from 2004 on, and the
// curve after the table, shifted to meet its last value. Guards the new
// entries, the cap of the index at the second-to-last entry and the join:
// the old curve would give 137 s for 2026, the old table 71.6 s for 2012.
TEST(delta_t_test, observed_values_and_the_curve_after_them) {
  const DeltaTCase cases[] = {
      {2003.0, 64.45, kTableTolerance},
      {2004.0, 64.6, kTableTolerance},
      {2012.0, 66.6, kTableTolerance},
      {2013.0, 66.95, kTableTolerance},
      {2014.0, 67.3, kTableTolerance},
      {2014.01, 67.304, kTableTolerance},
      {2020.0, 69.4, kTableTolerance},
      {2024.0, 69.1, kTableTolerance},
      {2025.0, 69.0, kTableTolerance},
      {2026.0, 68.9, kTableTolerance},
      {2026.5, 69.6028, 0.001},
      {2050.0, 104.468, 0.001},
      {2100.0, 190.593, 0.001},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(computeDeltaT(centuries(c.year)), c.seconds, c.tolerance) << c.year;
  }
}

// The table covers 1620 to 2026 in 204 entries, and Delta T has no step
// where the curve takes over: its rise there is about 1.4 s a year.
TEST(delta_t_test, table_extent_and_join) {
  EXPECT_EQ(kDeltaTTableSize, 204);
  EXPECT_EQ(kDeltaTLastYear, 2026);
  const double atEnd = computeDeltaT(centuries(2026.0));
  const double justAfter = computeDeltaT(centuries(2026.01));
  EXPECT_NEAR(justAfter - atEnd, 0.014, 0.002);
  const double justBefore = computeDeltaT(centuries(2025.99));
  EXPECT_NEAR(atEnd - justBefore, -0.001, 0.0005);  // the last step falls 0.2 s in 2 years
}

}  // namespace
