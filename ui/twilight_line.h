// The twilight line of the Sun screen, the summary and the printed report:
// the beginning and end of civil and nautical twilight of the entered day at
// the observer, in zone time, or the day's state when the Sun does not
// cross the altitude ("all night", "none").
#pragma once

#include "engine/twilight.h"
#include "ui/session.h"

// The session's local midnight (UT: the date at 0 h in its zone), from
// which the line's zone times count.
Instant localMidnightOf(const Session& session);

// The twilight of the session's local day (the date at 0 h in its zone) at
// its observer.
DayTwilight twilightOfTheDay(const Session& session);

// Writes the line through the text output (UI strings 26, 29, 30, 31 and
// the times through printHourMinute, kNoEventTime for a crossing the day
// does not have).
// The zone times count from the session's local midnight.
void printTwilightLine(const DayTwilight& day, const Session& session);
// The same with the local midnight given (localMidnightOf): draws from its
// arguments only.
void printTwilightLine(const DayTwilight& day, const Instant& localMidnight);
