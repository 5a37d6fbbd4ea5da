/*
 * Builds a calendar instant whose Julian day, centuries and weekday all come from one pair of
 * dates, so that they agree; the normalising variant first lifts a negative time of day and then
 * goes the same way.
 */
#include "engine/calendar_instant.h"

#include <cmath>
#include <cstdint>

#include "core/calendar.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;

}  // namespace

CalendarInstant consistentCalendarInstant(const CalendarDate& date, const CalendarDate& date0h) {
  CalendarInstant c;
  c.date = date;
  c.date0h = date0h;
  c.julianDay = calendarToJulianDay(date);
  if (date.year == kReformYear && date.month == kReformMonth) {
    // Only the dates of the gap change: the others of October give their
    // own date back.
    c.date = julianDayToCalendar(c.julianDay);
    c.date0h = c.date;
    // October 10.25 has become 20.25 by now; the floor gives 20, so the time of day is still 0.25.
    c.date0h.day = std::floor(c.date.day);
  }
  c.julianCenturies = toJulianCenturies(c.julianDay);
  const double julianDay0h = calendarToJulianDay(c.date0h);
  c.julianCenturies0h = toJulianCenturies(julianDay0h);
  c.weekday = weekdayIndex(julianDay0h);
  return c;
}

CalendarInstant normalisedCalendarInstant(CalendarDate date, CalendarDate date0h, double julianDay) {
  if (date.day < date0h.day && julianDay > 0.0) date.day += 1.0;
  if (date.day < date0h.day && julianDay < 1.0) date0h.day -= 1.0;
  return consistentCalendarInstant(date, date0h);
}

int weekdayIndex(double julianDay) {
  // Julian day 0.5 is 0 h of a Tuesday (-4712 January 2).
  const auto n = static_cast<std::int32_t>(std::nearbyint(julianDay + 1.5));
  // The remainder takes the dividend's sign: day -3.5 gives n = -2 and remainder -2, brought up to
  // 5, a Friday.
  const int index = n % kDaysPerWeek;
  return index < 0 ? index + kDaysPerWeek : index;
}
