// The fields of an entered calendar instant that must agree with one
// another: the date and time (Universal Time), the date at 0 h the time of
// day is counted from, the instants both make as the engine takes them, and
// the day of the week.
//
// The instant is held as the program holds it: a calendar date whose day
// carries the time of day as its fraction (date), and the date at 0 h
// (date0h); the time of day is date.day - date0h.day, in days. Dates from
// 1582 October 15 on are Gregorian, those up to October 4 Julian
// (core/calendar.h); the ten dates between do not exist.
#pragma once

#include "core/types.h"
#include "engine/instant.h"

struct CalendarInstant {
  CalendarDate date;    // the instant (UT); the day's fraction is the time of day
  CalendarDate date0h;  // the date at 0 h
  // The instant of date: given in Universal Time, Delta T from the engine's
  // table at it (engine/instant.h).
  Instant at = Instant::fromUT(0.0, 0.0);
  Instant at0h = Instant::fromUT(0.0, 0.0);  // of date0h, the same way
  int weekday = 0;  // of date0h: 0 Sunday to 6 Saturday (core/calendar.h weekdayIndex)
};

// The consistent fields of a date and its date at 0 h. A date of the reform
// gap (1582 October 5 to 14) becomes the calendar date of its Julian day
// (October 15 to 24), and the date at 0 h becomes that date's at 0 h, so that
// the time of day stays date.day - date0h.day. A year outside the calendar's
// 16-bit range raises failure::kOverflow, as core/calendar.h does.
CalendarInstant consistentCalendarInstant(const CalendarDate& date, const CalendarDate& date0h);

// The consistent fields of an instant: its calendar date (UT) and that date
// at 0 h, and the instants of both as consistentCalendarInstant makes them
// from the dates (the Julian day the calendar gives back, so that the Julian
// day shown always matches the date shown; Delta T from the table).
CalendarInstant calendarInstantOf(const Instant& at);

// The consistent fields of a record after the entry form's rule for a time of
// day below zero (date before date0h, left by a dialog that changed the dates
// but not yet the instant): the time becomes the same hour of the previous
// day's date at 0 h, that is date.day gains a day; only before Julian day 1
// (edited.at, the instant the dates last agreed with, below Julian day 1 UT)
// does the date at 0 h move back a day instead, the first day of the range
// having no day before it.
CalendarInstant normalisedCalendarInstant(const CalendarInstant& edited);
