// Calendar dates and Julian days: the Julian calendar before the 1582 reform,
// the Gregorian one after it, with the program's 16-bit and single-precision
// steps.
#pragma once

#include "core/types.h"

// Julian day (days from -4712 January 1, 12 h) of a date; the day's fraction is
// the time of day. Dates from 1582 October 5 on count as Gregorian. A year
// beyond the 16-bit steps (outside -28052..28051 after the March shift) raises
// failure::kOverflow.
double calendarToJulianDay(const CalendarDate& date);

// Calendar date of a Julian day; the Gregorian rule starts at 1582 October 15
// (JD 2299160.5). A Julian day that is not finite, or whose year leaves the
// 16-bit range, raises failure::kOverflow.
CalendarDate julianDayToCalendar(double julianDay);

// Julian centuries from J2000.0 (JD 2451545.0) of a Julian day.
double toJulianCenturies(double julianDay);

// Day of the week of a Julian day at 0 h (a whole day and a half): 0 Sunday
// to 6 Saturday, for any Julian day (also before -1.5). Another Julian day
// gives the day whose 0 h is nearest to it.
int weekdayIndex(double julianDay);

// Days in a month (1..12) of a year by the Gregorian rule.
int gregorianDaysInMonth(int year, int month);
