#include "bodies/rise_set.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/sidereal_time.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kSiderealRotationPerDay = 6.300388092591991;
constexpr double kSunStandardAltitude = -0.014543828656868749;
constexpr double kOtherStandardAltitude = -0.009890780871051864;

class RiseSetTest : public ::testing::Test {
 protected:
  double base_ = 0.05;   // base instant, 2005
  double deltaT_ = 64.0;  // seconds
  // A fixed place for the three days.
  static void fixedPlace(std::array<double, 4>& alpha, std::array<double, 4>& delta, double a, double d) {
    alpha = {0.0, a, a, a};
    delta = {0.0, d, d, d};
  }
};

struct BaseCase {
  const char* name;
  double timeZone;
  double expectedJulianDay;
};

// The base instant is the local midnight that begins the entered date, for
// zones on either side of Greenwich.
TEST_F(RiseSetTest, base_instant_of_the_local_day) {
  const double jd0h = 2460369.5;  // 2024 February 29, 0 h
  const double T0h = (jd0h - 2451545.0) / 36525.0;
  const BaseCase cases[] = {
      {"UT", 0.0, jd0h},
      {"five hours west", -5.0, jd0h + 5.0 / 24.0},
      // The local day of February 29 in zone +2 begins on February 28 at 22 h UT.
      {"two hours east", 2.0, jd0h - 2.0 / 24.0},
      {"ten hours east", 10.0, jd0h - 10.0 / 24.0},
      {"twelve hours west", -12.0, jd0h + 12.0 / 24.0},
  };
  for (const auto& c : cases) {
    const double u0 = computeRiseSetBaseInstant(T0h, c.timeZone);
    EXPECT_NEAR(u0 * 36525.0 + 2451545.0, c.expectedJulianDay, 1e-6 * kDay) << c.name;
  }
}

// At the equator a body at declination 0 with h0 = 0 rises and sets six
// sidereal hours before and after its transit.
TEST_F(RiseSetTest, equator_rise_and_set_at_zero_declination) {
  // Placed to transit near midday of the base day, so that rise and set
  // fall on the same day.
  const double theta0 = computeMeanSiderealTime(base_);
  const double rightAscension = reduceAngle(theta0 + kPi);
  std::array<double, 4> alpha, delta;
  fixedPlace(alpha, delta, rightAscension, 0.0);
  const RiseSetTimes r = searchRiseTransitSet(alpha, delta, 0.0, 0.0, 0.0, base_, deltaT_);
  const int16 status = r.status;
  EXPECT_EQ(status, kRisesAndSets);
  const double quarterTurn = kHalfPi / kSiderealRotationPerDay;  // days
  const double transit = r.transit / kTwoPi;
  EXPECT_NEAR(transit - r.rise / kTwoPi, quarterTurn, 0.0002 * kDay);
  EXPECT_NEAR(r.set / kTwoPi - transit, quarterTurn, 0.0002 * kDay);
  EXPECT_NEAR(quarterTurn, 0.25 * kDay, 1.0 * kMinute);
  // The transit is where the hour angle vanishes.
  EXPECT_NEAR(reduceAngleSigned(theta0 + kSiderealRotationPerDay * transit - rightAscension), 0.0, 1e-4 * kTwoPi);
}

// Published example (Meeus, Astronomical Algorithms, example 15.a): Venus at
// Boston (71deg05' W, 42deg20' N) on 1988 March 20, Delta T = 56 s, from its
// places at 0 h TD on March 19, 20 and 21: rises 12h25m, transits 19h41m,
// sets 2h55m UT (m1 = 0.51766, m0 = 0.81980, m2 = 0.12130).
TEST_F(RiseSetTest, published_example_venus_at_boston) {
  base_ = (2447240.5 - 2451545.0) / 36525.0;
  deltaT_ = 56.0;
  std::array<double, 4> alpha = {0.0, 40.68021 * kDegree, 41.73129 * kDegree, 42.78204 * kDegree};
  std::array<double, 4> delta = {0.0, 18.04761 * kDegree, 18.44092 * kDegree, 18.82742 * kDegree};
  const RiseSetTimes r = searchRiseTransitSet(alpha, delta, kOtherStandardAltitude, 71.0833 * kDegree,
                                                 42.3333 * kDegree, base_, deltaT_);
  const int16 status = r.status;
  EXPECT_EQ(status, kRisesAndSets);
  EXPECT_NEAR(r.rise / kTwoPi, 0.51766, 0.0002 * kDay);
  EXPECT_NEAR(r.transit / kTwoPi, 0.81980, 0.0002 * kDay);
  EXPECT_NEAR(r.set / kTwoPi, 0.12130, 0.0002 * kDay);
}

// Circumpolar and never-rising bodies: only the transit is corrected; rise
// and set hold the uncorrected values of the day's first guess (m0 - 0.5 and
// m0 + 0.5 wrapped once, which meet; or m0 twice).
TEST_F(RiseSetTest, circumpolar_and_never_rising) {
  struct Case {
    const char* name;
    double latitude, declination;
    RiseSetStatus expected;
  } cases[] = {
      {"north circumpolar", 80.0, 60.0, kAboveHorizonAllDay},
      {"north never rises", 80.0, -60.0, kBelowHorizonAllDay},
      {"south circumpolar", -70.0, -40.0, kAboveHorizonAllDay},
      {"south never rises", -70.0, 40.0, kBelowHorizonAllDay},
  };
  const double theta0 = computeMeanSiderealTime(base_);
  for (const auto& c : cases) {
    std::array<double, 4> alpha, delta;
    fixedPlace(alpha, delta, 2.5, c.declination * kDegree);
    const RiseSetTimes r = searchRiseTransitSet(alpha, delta, kOtherStandardAltitude, 0.3, c.latitude * kDegree, base_, deltaT_);
    const int16 status = r.status;
    EXPECT_EQ(status, c.expected) << c.name;
    double m0 = (2.5 + 0.3 - theta0) / kTwoPi;
    if (m0 < 0) m0 += 1;
    const double guess = c.expected == kAboveHorizonAllDay ? (m0 < 0.5 ? m0 + 0.5 : m0 - 0.5) : m0;
    EXPECT_NEAR(r.rise, static_cast<float>(kTwoPi * guess), 1e-6) << c.name;
    EXPECT_NEAR(r.set, static_cast<float>(kTwoPi * guess), 1e-6) << c.name;
    // The corrected transit runs on sidereal time, slightly off the guess.
    EXPECT_NEAR(r.transit / kTwoPi, m0, 0.01 * kDay) << c.name;
  }
}

// cos H0 of exactly +1 or -1 still counts as rising and setting (H0 = 0 or
// pi); the rise and set corrections then meet sin H = 0 and must stop.
TEST_F(RiseSetTest, cos_h0_exactly_one_counts_as_rising) {
  const double h0s[] = {kHalfPi, -kHalfPi};
  for (double h0 : h0s) {
    std::array<double, 4> alpha, delta;
    fixedPlace(alpha, delta, 0.7, 0.0);
    const RiseSetTimes r = searchRiseTransitSet(alpha, delta, h0, 0.0, 0.0, base_, deltaT_);
    const int16 status = r.status;
    EXPECT_EQ(status, kRisesAndSets) << h0;
    EXPECT_TRUE(std::isfinite(r.rise) && std::isfinite(r.set) && std::isfinite(r.transit));
    EXPECT_GE(r.rise, 0.0f);
    EXPECT_LE(r.rise, static_cast<float>(kTwoPi));
    EXPECT_GE(r.set, 0.0f);
    EXPECT_LE(r.set, static_cast<float>(kTwoPi));
  }
}

// Right ascensions that cross 0 h are unwrapped about the middle one.
TEST_F(RiseSetTest, right_ascension_unwrapped_across_zero) {
  std::array<double, 4> alpha = {0.0, kTwoPi - 0.2, 0.02, 0.24};
  std::array<double, 4> delta = {0.0, 0.1, 0.15, 0.2};
  searchRiseTransitSet(alpha, delta, kOtherStandardAltitude, 0.0, 0.5, base_, deltaT_);
  EXPECT_NEAR(alpha[1], -0.2, 1e-12);
  EXPECT_NEAR(alpha[3], 0.24, 1e-12);
}

// Every latitude from pole to pole and every declination, for a fixed body and
// for one that moves as fast as the Moon: each call returns with a status of
// 0, 1 or 2 and, when the body rises and sets, rise and set within the day.
TEST_F(RiseSetTest, no_hang_and_times_in_range_pole_to_pole) {
  int counts[3] = {0, 0, 0};
  for (int latitude = -90; latitude <= 90; ++latitude) {
    for (int declination = -89; declination <= 89; declination += 2) {
      for (int moving = 0; moving < 2; ++moving) {
        const double d = declination * kDegree;
        const double rate = moving ? 13.2 * kDegree : 0.0;
        const double drift = moving ? 5.0 * kDegree : 0.0;
        std::array<double, 4> alpha = {0.0, 3.0 - rate, 3.0, 3.0 + rate};
        std::array<double, 4> delta = {0.0, d - drift, d, d + drift};
        const double h0 = moving ? 0.7275 * 0.0166 + kOtherStandardAltitude : kSunStandardAltitude;
        const RiseSetTimes r = searchRiseTransitSet(alpha, delta, h0, 1.1, latitude * kDegree, base_, deltaT_);
        const int16 status = r.status;
        ASSERT_GE(status, 0);
        ASSERT_LE(status, 2);
        ++counts[status];
        ASSERT_TRUE(std::isfinite(r.transit)) << latitude << " " << declination;
        ASSERT_GT(r.transit, -0.5f * static_cast<float>(kTwoPi));
        ASSERT_LT(r.transit, 1.5f * static_cast<float>(kTwoPi));
        if (status == kRisesAndSets) {
          ASSERT_GE(r.rise, 0.0f) << latitude << " " << declination;
          ASSERT_LE(r.rise, static_cast<float>(kTwoPi)) << latitude << " " << declination;
          ASSERT_GE(r.set, 0.0f) << latitude << " " << declination;
          ASSERT_LE(r.set, static_cast<float>(kTwoPi)) << latitude << " " << declination;
        }
      }
    }
  }
  EXPECT_GT(counts[kRisesAndSets], 0);
  EXPECT_GT(counts[kAboveHorizonAllDay], 0);
  EXPECT_GT(counts[kBelowHorizonAllDay], 0);
}

}  // namespace
