// Units for the figures and tolerances of the tests, so that each reads in
// the unit it is stated in: EXPECT_NEAR(ra, expected, 0.5 * kSecondOfTime).
// A test file takes them with `using namespace test_units;`.
#pragma once

namespace test_units {

// Angles, in radians.
inline constexpr double kDegree = 0.017453292519943295;
inline constexpr double kMinuteOfArc = kDegree / 60.0;
inline constexpr double kArcsecond = kDegree / 3600.0;

// Time as the angle the Earth turns through (right ascensions, hour angles,
// sidereal times, the screens' angles of the day), in radians: 24 h = 2 pi.
inline constexpr double kHourOfTime = 15.0 * kDegree;
inline constexpr double kMinuteOfTime = kHourOfTime / 60.0;
inline constexpr double kSecondOfTime = kHourOfTime / 3600.0;

// Time in days (Julian days, fractions of a day).
inline constexpr double kDay = 1.0;
inline constexpr double kHour = kDay / 24.0;
inline constexpr double kMinute = kDay / 1440.0;
inline constexpr double kSecond = kDay / 86400.0;

}  // namespace test_units
