// The PC clock, which reads Coordinated Universal Time. A scripted run can
// pin it to a fixed instant.
#pragma once

#include <string>

struct ClockReading {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

ClockReading readClock();
// The date as "mm-dd-yyyy" (the PC's own form, which the date questions
// read) and the time as "hh:mm:ss".
std::string clockDateText();
// The date as people read it in every language, "yyyy-mm-dd" (ISO 8601):
// 2027-01-03, never taken for 1 March.
std::string clockIsoDateText();
std::string clockTimeText();
// Seconds since midnight, as the PC's TIMER (used to seed random draws).
double clockTimer();

// From now on the clock stands at this instant.
void pinClock(const ClockReading& reading);
// Parses "YYYY-MM-DD hh:mm:ss"; false when the text is not such an instant.
bool parseClockText(const std::string& text, ClockReading& reading);
// Back to the running clock (for tests).
void unpinClock();
