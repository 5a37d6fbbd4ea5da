#include "bodies/moon_phases.h"
#include "support/units.h"

#include <gtest/gtest.h>

namespace {

using namespace test_units;


struct PhaseCase {
  const char* name;
  std::int32_t lunation;
  int16 phase;
  double expectedJde;
  double tolerance;
};

// Worked values of the phase series; the 1977 new moon is a published example
// (Meeus, Astronomical Algorithms, example 49.a).
TEST(moon_phases_test, worked_and_published_instants) {
  const PhaseCase cases[] = {
      {"new moon 2000 Jan 6", 0, kNewMoon, 2451550.26, 0.01 * kDay},
      {"first quarter 2000 Jan 14", 0, kFirstQuarter, 2451558.07, 0.01 * kDay},
      {"full moon 2000 Jan 21", 0, kFullMoon, 2451564.70, 0.01 * kDay},
      {"last quarter 2000 Jan 28", 0, kLastQuarter, 2451571.83, 0.01 * kDay},
      {"full moon 1999 Dec 22", -1, kFullMoon, 2451535.23, 0.01 * kDay},
      {"new moon 1977 Feb 18", -283, kNewMoon, 2443192.65118, 0.0001 * kDay},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(computePhaseInstant(c.lunation, c.phase), c.expectedJde, c.tolerance) << c.name;
  }
}

// The phases of a lunation run in order about a week apart, and the next
// lunation's new moon follows the last quarter.
TEST(moon_phases_test, phases_follow_each_other) {
  for (std::int32_t lunation = -1300; lunation <= 1300; lunation += 37) {
    double previous = computePhaseInstant(lunation, kNewMoon);
    for (int16 phase = kFirstQuarter; phase <= kLastQuarter + 1; ++phase) {
      const double next = phase <= kLastQuarter ? computePhaseInstant(lunation, phase)
                                                : computePhaseInstant(lunation + 1, kNewMoon);
      EXPECT_GT(next - previous, 6.0 * kDay) << lunation << " " << phase;
      EXPECT_LT(next - previous, 8.8 * kDay) << lunation << " " << phase;
      previous = next;
    }
  }
}

// The quarter correction W (about 0.003 day) moves the two quarters in
// opposite directions: a sign slip moves a quarter by some 9 minutes. Checked
// against the phase times published to the minute in UT for 2000 January
// (US Naval Observatory), with Delta T = 64 s added. The full moon catches the
// sign of its sin 3M' term: -0.00042 day as for the new moon; with +0.00042
// that instant fell 1.7 minutes after the published one (and full moons
// from 1900 to 2100 up to 77 s away from Swiss Ephemeris, against 26 s with
// the right sign).
TEST(moon_phases_test, quarters_against_published_times) {
  constexpr double kDeltaT2000 = 64.0 / 86400.0;
  const PhaseCase cases[] = {
      {"new moon 2000 Jan 6 18:14", 0, kNewMoon, 2451549.5 + (18 * 60 + 14) * kMinute, 0},
      {"first quarter 2000 Jan 14 13:34", 0, kFirstQuarter, 2451557.5 + (13 * 60 + 34) * kMinute, 0},
      {"last quarter 2000 Jan 28 07:57", 0, kLastQuarter, 2451571.5 + (7 * 60 + 57) * kMinute, 0},
      {"full moon 2000 Jan 21 04:40", 0, kFullMoon, 2451564.5 + (4 * 60 + 40) * kMinute, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(computePhaseInstant(c.lunation, c.phase), c.expectedJde + kDeltaT2000, 1.0 * kMinute)
        << c.name;
  }
}

// Row 0 at k = 0, T = 0 is its constant; rows use T only in the squared and
// higher powers (c1 multiplies k).
TEST(moon_phases_test, polynomial_rows) {
  EXPECT_EQ(evaluatePhasePolynomial(0, 0.0, 0.0), 2451550.09765);
  EXPECT_EQ(evaluatePhasePolynomial(4, 0.0, 0.0), 124.7746);
  EXPECT_NEAR(evaluatePhasePolynomial(1, 2.0, 0.0), 2.5534 + 2 * 29.10535669, 1e-12);
  EXPECT_NEAR(evaluatePhasePolynomial(2, 0.0, 1.0), 201.5643 + 0.0107438 + 0.00001239 - 0.000000058, 1e-12);
}

}  // namespace
