// The twilight line of the Sun screen, the summary and the printed report:
// the beginning and end of civil and nautical twilight of the entered day at
// the observer, in zone time, or the day's state when the Sun does not
// cross the altitude ("all night", "none").
#pragma once

#include "engine/twilight.h"

// The twilight of the local day of state.instantDate0 in state.timeZone at
// the observer of the state.
DayTwilight twilightOfTheDay();

// Writes the line through the text output (UI strings 26, 29, 30, 31 and
// the times through printHourMinute, kNoEventTime for a crossing the day
// does not have).
void printTwilightLine(const DayTwilight& day);
