// The tests' working state: the observer, instant and selection that the
// driver of tests/support (state_driver.h) reads, as the design's screens
// once did, and that the tests' copy of a session (session_state.h) fills.
// The program itself keeps none of this: its screens are handed a Session
// (ui/session.h) and their own state. It lives for the run, starts zeroed and
// is written directly by its writers (single thread).
//
// Units: angles in radians, time of day and hour angles as angles (2*pi = 24 h),
// terrestrial longitude positive WEST, latitude positive north.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

struct ProgramState {
  // Observer and instant.
  double observerLatitude = 0.0;
  double observerLongitude = 0.0;  // west positive
  double observerHeight = 0.0;     // metres
  double timeZone = 0.0;           // hours, east positive
  CalendarDate instantDate;
  CalendarDate instantDate0;
  double julianDay = 0.0;
  double julianCenturies = 0.0;
  double julianCenturies0h = 0.0;
  std::string weekdayName;
  double deltaT = 0.0;  // seconds, TD - UT

  // Selection.
  int16 bodyIndex = 0;  // 0 Sun and non-planets, 1..9 planets, 99 a star
  // The star chosen in the catalogue browser: its common name when it came
  // from the navigational list, else its 10-character catalogue name.
  std::string selectedStarName;
  // Whether the instant is the running PC clock's: the session's instantSet
  // turned round (session_state.h).
  bool runningClock = true;
};

extern ProgramState state;

// Zeroes the record, as at the start of a run (tests call it between cases).
void resetState();
