// The rule that keeps an entered instant's fields consistent
// (engine/calendar_instant.h) against dates whose Julian day and weekday
// are published or known: Meeus, Astronomical Algorithms (2nd ed.), ch. 7,
// and historical weekdays.
#include "engine/calendar_instant.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/calendar.h"

namespace {

constexpr double kSecondOfDay = 1.0 / 86400.0;
constexpr int kWeekdayNotPublished = -1;

CalendarDate at0h(CalendarDate date) {
  date.day = static_cast<int>(date.day);
  return date;
}

// A record as a dialog leaves it: the dates changed, the instant still the
// one they last agreed with (a Julian day of UT).
CalendarInstant edited(const CalendarDate& date, const CalendarDate& date0h, double lastJulianDay) {
  CalendarInstant c;
  c.date = date;
  c.date0h = date0h;
  c.at = Instant::fromUT(lastJulianDay);
  return c;
}

TEST(calendar_instant_test, julian_day_centuries_and_weekday_of_known_dates) {
  struct Case {
    const char* what;
    CalendarDate date;   // the instant; the day's fraction is the time of day
    double julianDay;    // published
    int weekday;         // 0 Sunday .. 6 Saturday, of the date at 0 h (or not published)
  };
  const Case cases[] = {
      {"J2000.0, 2000 January 1.5 (a Saturday)", {2000, 1, 1.5}, 2451545.0, 6},
      {"Sputnik, 1957 October 4.81 (Meeus 7.a; a Friday)", {1957, 10, 4.81}, 2436116.31, 5},
      {"333 January 27.5 (Meeus 7.b)", {333, 1, 27.5}, 1842713.0, kWeekdayNotPublished},
      {"1954 June 30 (Meeus 7.e: a Wednesday)", {1954, 6, 30.0}, 2434923.5, 3},
      {"1987 June 19.5 (Meeus ch. 7 table)", {1987, 6, 19.5}, 2446966.0, 5},
      {"1582 October 4, the last Julian day (a Thursday)", {1582, 10, 4.0}, 2299159.5, 4},
      {"1582 October 15, the first Gregorian day (a Friday)", {1582, 10, 15.0}, 2299160.5, 5},
      {"-4712 January 1.5, Julian day 0 (a Monday)", {-4712, 1, 1.5}, 0.0, 1},
      {"2026 March 20, 12 h (a Friday)", {2026, 3, 20.5}, 2461120.0, 5},
      {"2024 June 21, 10:20:30 (a Friday)", {2024, 6, 21.0 + 37230.0 / 86400.0}, 2460482.5 + 37230.0 / 86400.0, 5},
  };
  for (const Case& c : cases) {
    const CalendarInstant i = consistentCalendarInstant(c.date, at0h(c.date));
    EXPECT_EQ(i.at.scale(), TimeScale::UT) << c.what;
    EXPECT_NEAR(i.at.julianDayUT(), c.julianDay, 1e-3 * kSecondOfDay) << c.what;
    EXPECT_NEAR(i.at.centuriesUT(), (c.julianDay - 2451545.0) / 36525.0, 1e-12) << c.what;
    const double julianDay0h = c.julianDay - (c.date.day - static_cast<int>(c.date.day));
    EXPECT_NEAR(calendarToJulianDay(i.date0h), julianDay0h, 1e-3 * kSecondOfDay) << c.what;
    EXPECT_EQ(i.at0h.scale(), TimeScale::UT) << c.what;
    EXPECT_NEAR(i.at0h.julianDayUT(), julianDay0h, 1e-3 * kSecondOfDay) << c.what;
    if (c.weekday != kWeekdayNotPublished) {
      EXPECT_EQ(i.weekday, c.weekday) << c.what;
    }
    // Outside the reform gap the date is kept as it was entered.
    EXPECT_EQ(i.date.year, c.date.year) << c.what;
    EXPECT_EQ(i.date.month, c.date.month) << c.what;
    EXPECT_EQ(i.date.day, c.date.day) << c.what;
  }
}

// Both instants of the record carry Delta T of the engine's table, not a
// bare Universal Time. Published values at the start of each year: IERS for
// 2000 and 2020, the historical table of Espenak and Meeus (NASA eclipse
// site) for 1900 and 1950; the engine's entries are two-yearly and in tenths
// of a second, hence the tolerance.
TEST(calendar_instant_test, the_instants_carry_the_tables_delta_t) {
  struct Case {
    CalendarDate date;
    double deltaT;  // seconds, published
  };
  const Case cases[] = {
      {{1900, 1, 1.0}, -2.72},
      {{1950, 1, 1.5}, 29.07},
      {{2000, 1, 1.5}, 63.83},
      {{2020, 1, 1.25}, 69.36},
  };
  for (const Case& c : cases) {
    const CalendarInstant i = consistentCalendarInstant(c.date, at0h(c.date));
    EXPECT_NEAR(i.at.deltaTSeconds(), c.deltaT, 0.5) << c.date.year;
    EXPECT_NEAR(i.at0h.deltaTSeconds(), c.deltaT, 0.5) << c.date.year;
    EXPECT_NEAR(i.at.julianDayTT() - i.at.julianDayUT(), c.deltaT * kSecondOfDay, 0.5 * kSecondOfDay) << c.date.year;
  }
}

// A typed Julian day (the Julian-day dialog): the record takes its calendar
// date and time of day, its date at 0 h and weekday (Meeus, Astronomical
// Algorithms, ch. 7 for the days; the weekdays historical).
TEST(calendar_instant_test, the_record_of_a_julian_day) {
  struct Case {
    double julianDay;
    CalendarDate date;
    int weekday;
  };
  const Case cases[] = {
      {2451545.0, {2000, 1, 1.5}, 6},       // J2000.0, a Saturday
      {2436116.31, {1957, 10, 4.81}, 5},    // Sputnik (Meeus 7.a), a Friday
      {2299160.0, {1582, 10, 4.5}, 4},      // the last Julian day, a Thursday
      {2299160.5, {1582, 10, 15.0}, 5},     // the first Gregorian day, a Friday
      {-0.25, {-4712, 1, 1.25}, 1},         // before Julian day 0: a Monday
      {1842713.0, {333, 1, 27.5}, kWeekdayNotPublished},  // Meeus 7.b
  };
  for (const Case& c : cases) {
    const CalendarInstant i = calendarInstantOf(Instant::fromUT(c.julianDay));
    EXPECT_EQ(i.date.year, c.date.year) << c.julianDay;
    EXPECT_EQ(i.date.month, c.date.month) << c.julianDay;
    EXPECT_NEAR(i.date.day, c.date.day, 1e-3 * kSecondOfDay) << c.julianDay;
    EXPECT_EQ(i.date0h.day, std::floor(c.date.day)) << c.julianDay;
    EXPECT_NEAR(i.at.julianDayUT(), c.julianDay, 1e-3 * kSecondOfDay) << c.julianDay;
    if (c.weekday != kWeekdayNotPublished) {
      EXPECT_EQ(i.weekday, c.weekday) << c.julianDay;
    }
  }
}

TEST(calendar_instant_test, a_date_of_the_reform_gap_becomes_the_date_of_its_julian_day) {
  // 1582 October 10 counts as Gregorian (the dates from October 5 on do),
  // the Julian day of that is a Julian calendar date, ten days earlier in
  // the numbering: September 30, a Sunday (October 4 was a Thursday).
  const CalendarDate gap{1582, 10, 10.25};
  const CalendarInstant i = consistentCalendarInstant(gap, at0h(gap));
  EXPECT_EQ(i.date.year, 1582);
  EXPECT_EQ(i.date.month, 9);
  EXPECT_NEAR(i.date.day, 30.25, 1e-6);
  EXPECT_EQ(i.date0h.month, 9);
  EXPECT_EQ(i.date0h.day, 30.0);
  EXPECT_NEAR(i.at.julianDayUT(), 2299159.5 - 4.0 + 0.25, 1e-6);
  EXPECT_EQ(i.weekday, 0);
  // The time of day is kept: date - date at 0 h.
  EXPECT_NEAR(i.date.day - i.date0h.day, 0.25, 1e-6);
}

TEST(calendar_instant_test, a_negative_time_of_day_takes_the_previous_days_hours) {
  // 23 h entered as -1 h of 2024 June 21: the same hour of the day, a day on.
  CalendarDate date{2024, 6, 21.0 - 1.0 / 24.0};
  const CalendarDate date0h{2024, 6, 21.0};
  CalendarInstant i = normalisedCalendarInstant(edited(date, date0h, 2460482.5));
  EXPECT_NEAR(i.date.day - i.date0h.day, 23.0 / 24.0, 1e-9);
  EXPECT_EQ(i.date0h.day, 21.0);
  EXPECT_EQ(i.weekday, 5);
  // At the first day of the range (Julian day -0.5 at 0 h) the date at 0 h
  // goes back a day instead: -1 h of -4712 January 1 is 23 h counted from
  // the day before (Julian day -1.5 at 0 h, a Sunday).
  date = CalendarDate{-4712, 1, 1.0 - 1.0 / 24.0};
  i = normalisedCalendarInstant(edited(date, CalendarDate{-4712, 1, 1.0}, -0.5 - 1.0 / 24.0));
  EXPECT_EQ(i.date0h.day, 0.0);
  EXPECT_NEAR(i.date.day - i.date0h.day, 23.0 / 24.0, 1e-9);
  EXPECT_NEAR(i.at.julianDayUT(), -0.5 - 1.0 / 24.0, 1e-9);
  EXPECT_EQ(i.weekday, 0);
  // A time of day not below zero is left alone.
  date = CalendarDate{2024, 6, 21.5};
  i = normalisedCalendarInstant(edited(date, date0h, 2460483.0));
  EXPECT_EQ(i.date.day, 21.5);
  EXPECT_NEAR(i.at.julianDayUT(), 2460483.0, 1e-9);
}

}  // namespace
