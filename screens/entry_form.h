// The observer, date and time entry form: the instant from the PC clock at
// start-up, and the five dialogs of the first menu (time of day, date, Julian
// day, position, time zone), each in a box on rows 10 to 17 that shows the
// running PC clock while it waits for a key.
#pragma once

#include <functional>
#include <string>

#include "engine/language.h"

// "Start": the date and time from the PC clock, nothing drawn. "Time",
// "Date", "Julian", "Pos", "Zone": the dialog of that field, left with Enter;
// the position and zone dialogs then write the configuration. Any other word
// does nothing.
void runEntryForm(const std::string& word);

// Installs what the position and zone dialogs call when they close to keep
// the settings; the default keeps nothing. An empty function restores it.
void setSettingsWriter(std::function<void()> writer);

// Brings the derived time fields up to date with state.instantDate and
// instantDate0 by the engine's rule (engine/calendar_instant.h
// consistentCalendarInstant): julianDay, julianCenturies, julianCenturies0h
// and weekdayName in the language; a date of the calendar-reform gap is
// replaced, and the date at 0 h with it.
void recomputeInstant();

// The weekday name of an index 0..6 (engine/calendar_instant.h weekdayIndex)
// in the language.
const char* weekdayName(int index, Language language);
