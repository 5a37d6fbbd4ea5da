#include "core/calendar.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/failure.h"

namespace {

// Julian days come out of sums of whole and quarter days plus the day's
// fraction: anything but a rounding step is a wrong term.
constexpr double kDayExact = 1e-9;

struct DateCase {
  int year;
  int month;
  double day;
  double julianDay;
};

CalendarDate makeDate(int year, int month, double day) {
  CalendarDate date;
  date.year = static_cast<int16>(year);
  date.month = static_cast<int16>(month);
  date.day = day;
  return date;
}

// Dates whose Julian day is known and which convert back to themselves.
// Guards the March shift, the century correction, the reform switch and the
// truncations towards zero for negative years: each of them moves the result
// by whole days.
const DateCase kRoundTripCases[] = {
    {2000, 1, 1.5, 2451545.0},
    {-4712, 1, 1.5, 0.0},
    {1582, 10, 4.0, 2299159.5},   // last Julian date
    {1582, 10, 15.0, 2299160.5},  // first Gregorian date
    {1900, 1, 1.0, 2415020.5},
    {2024, 2, 29.0, 2460369.5},
    {-1000, 7, 12.5, 1356001.0},
    {1957, 10, 4.81, 2436116.31},
    // Published examples (Meeus, Astronomical Algorithms, ch. 7).
    {333, 1, 27.5, 1842713.0},
    {1987, 1, 27.0, 2446822.5},
    {1987, 6, 19.5, 2446966.0},
    {1988, 1, 27.0, 2447187.5},
    {1988, 6, 19.5, 2447332.0},
    {1999, 1, 1.0, 2451179.5},
    {1600, 1, 1.0, 2305447.5},
    {1600, 12, 31.0, 2305812.5},
    {837, 4, 10.3, 2026871.8},
    {-123, 12, 31.0, 1676496.5},
    {-122, 1, 1.0, 1676497.5},
    {-1000, 2, 29.0, 1355866.5},
    {-1001, 8, 17.9, 1355671.4},
    {-584, 5, 28.63, 1507900.13},
};

TEST(calendar_test, dates_to_julian_days_and_back) {
  for (const auto& c : kRoundTripCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_NEAR(calendarToJulianDay(makeDate(c.year, c.month, c.day)), c.julianDay, kDayExact);
    const CalendarDate back = julianDayToCalendar(c.julianDay);
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_NEAR(back.day, c.day, kDayExact);
  }
}

// Midnights a hair's breadth early, as a typed value or a sum of day counts
// brings them (-0.5 less 1e-14; the last place of a day count near 1e7), are
// the midnight: JD -0.5 is Monday, -4712 January 1 at 0 h (Meeus ch. 7), not
// December 31 at 24 h. An instant a millisecond before midnight stays on its
// day. Every day of the years the program takes has a day number from 1 to
// its month's length.
TEST(calendar_test, midnights_within_rounding_are_the_midnight) {
  struct Case {
    double julianDay;
    int year, month;
    double day;
  } cases[] = {
      {-0.5 - 1e-14, -4712, 1, 1.0},
      {-0.5, -4712, 1, 1.0},
      {-1.5 - 1e-14, -4713, 12, 31.0},
      {2451544.5 - 2e-10, 2000, 1, 1.0},
      {9000000.5 - 2e-9, 19929, 1, 24.0},  // the same as JD 9000000.5
      {-0.5 - 1.0 / 86400000.0, -4713, 12, 31.0 + 1.0 - 1.0 / 86400000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.julianDay);
    const CalendarDate date = julianDayToCalendar(c.julianDay);
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_NEAR(date.day, c.day, 1e-9);
    EXPECT_GE(date.day, 1.0);
  }
  const int monthLength[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (double jd = -8500000.5; jd < 11900000.0; jd += 997.0) {
    for (double offset : {0.0, -1e-14, -1e-9, 0.9999}) {
      const CalendarDate date = julianDayToCalendar(jd + offset);
      ASSERT_GE(date.month, 1) << jd + offset;
      ASSERT_LE(date.month, 12) << jd + offset;
      ASSERT_GE(std::floor(date.day), 1.0) << jd + offset;
      ASSERT_LE(std::floor(date.day), monthLength[date.month]) << jd + offset;
    }
  }
}

// The ten dates that no calendar holds are taken as Gregorian on the way in
// and come back ten days earlier in the Julian calendar. Guards the sense of
// the day test (>= 5) and the switch of the inverse at Z = 2299161.
TEST(calendar_test, dates_inside_the_reform_gap) {
  const DateCase cases[] = {
      {1582, 10, 5.0, 2299150.5},   // back as September 25
      {1582, 10, 10.0, 2299155.5},  // back as September 30
      {1582, 10, 14.0, 2299159.5},  // back as October 4
      {1582, 10, 4.99, 2299160.49},  // still Julian
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(calendarToJulianDay(makeDate(c.year, c.month, c.day)), c.julianDay, kDayExact)
        << "October " << c.day;
  }
  const CalendarDate sep25 = julianDayToCalendar(2299150.5);
  EXPECT_EQ(sep25.month, 9);
  EXPECT_NEAR(sep25.day, 25.0, kDayExact);
  const CalendarDate sep30 = julianDayToCalendar(2299155.5);
  EXPECT_EQ(sep30.month, 9);
  EXPECT_NEAR(sep30.day, 30.0, kDayExact);
}

TEST(calendar_test, julian_centuries) {
  EXPECT_EQ(toJulianCenturies(2451545.0), 0.0);
  EXPECT_NEAR(toJulianCenturies(2446895.5), -0.127296372348, 1e-12);  // 1987 April 10, 0 h
  EXPECT_NEAR(toJulianCenturies(2451545.0 + 36525.0), 1.0, 1e-15);
}

// The extreme years the 16-bit steps hold still convert both ways.
TEST(calendar_test, extreme_years_in_range) {
  const CalendarDate dates[] = {makeDate(28051, 12, 31.0), makeDate(-32768, 3, 1.0),
                                makeDate(-28051, 1, 1.0)};
  for (const auto& date : dates) {
    const CalendarDate back = julianDayToCalendar(calendarToJulianDay(date));
    EXPECT_EQ(back.year, date.year);
    EXPECT_EQ(back.month, date.month);
    EXPECT_NEAR(back.day, date.day, kDayExact);
  }
}

int failureCode(const auto& step) {
  try {
    step();
  } catch (const RuntimeFailure& f) {
    return f.code();
  }
  return 0;
}

// Years beyond the 16-bit steps take the overflow failure to the handler,
// never wrapped integers or undefined behaviour.
TEST(calendar_test, years_out_of_range_raise_overflow) {
  const CalendarDate dates[] = {makeDate(28052, 3, 1.0), makeDate(32767, 12, 31.0),
                                makeDate(-32768, 1, 1.0), makeDate(2000, 32767, 1.0)};
  for (const auto& date : dates) {
    EXPECT_EQ(failureCode([&] { calendarToJulianDay(date); }), failure::kOverflow)
        << date.year << "-" << date.month;
  }
  const double days[] = {12000000.0, -12000000.0, 1e12, -1e12, 1e300,
                         std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()};
  for (double jd : days) {
    EXPECT_EQ(failureCode([&] { julianDayToCalendar(jd); }), failure::kOverflow) << jd;
  }
}

TEST(calendar_test, weekday_index_for_any_julian_day_at_0h) {
  struct Case {
    double julianDay;
    int index;
  };
  const Case cases[] = {
      {2451544.5, 6},   // 2000 January 1, a Saturday
      {2460482.5, 5},   // 2024 June 21, a Friday
      {2299160.5, 5},   // 1582 October 15, the first Gregorian day, a Friday
      {2299159.5, 4},   // 1582 October 4, the last Julian day, a Thursday
      {-0.5, 1},        // -4712 January 1, a Monday
      {-1.5, 0},
      {-2.5, 6},
      {-100.5, 6},      // 100 days before a Monday
      {-1000000.5, 0},  // 142857 weeks and 1 day before a Monday
  };
  for (const Case& c : cases) EXPECT_EQ(weekdayIndex(c.julianDay), c.index) << c.julianDay;
}

}  // namespace
