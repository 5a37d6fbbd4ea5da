/*
 * Builds calendar records whose dates, instants and weekday agree. calendarInstantOf splits an
 * instant's date at midnight and normalisedCalendarInstant repairs a time of day below zero; both
 * then hand their two dates to consistentCalendarInstant, which derives the rest.
 */
#include "engine/calendar_instant.h"

#include <cmath>

#include "core/calendar.h"

namespace {

constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;

}  // namespace

CalendarInstant consistentCalendarInstant(const CalendarDate& date, const CalendarDate& date0h) {
  CalendarInstant c;
  c.date = date;
  c.date0h = date0h;
  const double julianDay = calendarToJulianDay(date);
  if (date.year == kReformYear && date.month == kReformMonth) {
    // Only the dates of the gap change: the others of October give their
    // own date back.
    c.date = julianDayToCalendar(julianDay);
    c.date0h = c.date;
    c.date0h.day = std::floor(c.date.day);
  }
  c.at = Instant::fromUT(julianDay);
  // Read after the gap step, so that at0h and the weekday follow the replaced date.
  const double julianDay0h = calendarToJulianDay(c.date0h);
  c.at0h = Instant::fromUT(julianDay0h);
  c.weekday = weekdayIndex(julianDay0h);
  return c;
}

CalendarInstant calendarInstantOf(const Instant& at) {
  const CalendarDate date = julianDayToCalendar(at.julianDayUT());
  CalendarDate date0h = date;
  date0h.day = std::floor(date.day);
  return consistentCalendarInstant(date, date0h);
}

CalendarInstant normalisedCalendarInstant(const CalendarInstant& edited) {
  CalendarDate date = edited.date;
  CalendarDate date0h = edited.date0h;
  const double julianDay = edited.at.julianDayUT();
  // Day 10.25 against a 0 h day of 11 becomes 11.25, a time of 0.25 day; the next test then finds
  // nothing below zero.
  if (date.day < date0h.day && julianDay > 0.0) date.day += 1.0;
  if (date.day < date0h.day && julianDay < 1.0) date0h.day -= 1.0;
  return consistentCalendarInstant(date, date0h);
}
