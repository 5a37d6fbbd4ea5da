/*
 * Tests whether an instant falls in the supported span of dates and words the refusal when it does
 * not. Test and text read the same two constants, so a changed limit reaches both.
 */
#include "engine/computed_dates.h"

#include <cmath>
#include <cstdio>

#include "core/calendar.h"
#include "core/failure.h"

namespace {

std::string dateText(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

double midnightOf(const ComputedDate& date) {
  return calendarToJulianDay(CalendarDate{static_cast<int16>(date.year), static_cast<int16>(date.month),
                                          static_cast<double>(date.day)});
}

}  // namespace

std::string computedDatesText() {
  return dateText(kFirstComputedDate.year, kFirstComputedDate.month, kFirstComputedDate.day) + " to " +
         dateText(kLastComputedDate.year, kLastComputedDate.month, kLastComputedDate.day);
}

bool computedDatesHold(const Instant& instant) {
  const double julianDayUT = instant.julianDayUT();
  // The upper bound is the midnight that ends the last date, itself excluded, so every hour of
  // that date is accepted.
  return std::isfinite(julianDayUT) && julianDayUT >= midnightOf(kFirstComputedDate) &&
         julianDayUT < midnightOf(kLastComputedDate) + 1.0;
}

std::string outsideComputedDatesText(const Instant& instant) {
  const double julianDayUT = instant.julianDayUT();
  std::string date = "that instant";
  try {
    // Julian days begin at noon, so the half-day shifts find the preceding midnight: 2451545.3
    // gives floor(2451544.8) + 0.5 = 2451544.5.
    const CalendarDate d = julianDayToCalendar(std::floor(julianDayUT - 0.5) + 0.5);
    date = dateText(d.year, d.month, static_cast<int>(std::floor(d.day)));
  } catch (const RuntimeFailure&) {
    // A day beyond the calendar's steps is named as "that instant".
  }
  return "the date " + date + " is outside the dates computed, " + computedDatesText();
}
