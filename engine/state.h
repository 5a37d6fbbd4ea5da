// The program's working state: one program-wide record of observer,
// instant, selection, settings and results that the screens not yet given
// their values as arguments read. It lives for the run, starts zeroed and
// is written directly by its writers (single thread).
//
// Units: angles in radians, time of day and hour angles as angles (2*pi = 24 h),
// terrestrial longitude positive WEST, latitude positive north, azimuth from
// the SOUTH through the west.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "engine/language.h"

constexpr int kUiStringCount = 398;

struct ProgramState {
  // Observer and instant.
  double observerLatitude = 0.0;
  double observerLongitude = 0.0;  // west positive
  double observerHeight = 0.0;     // metres
  float heightUnitFactor = 0.0f;   // 1 for metres, else feet per metre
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
  // Whether the formatter writes "S" before a negative angle (ui/formatting.h
  // showSouthLetter).
  bool southLetterShown = false;
  // The star chosen in the catalogue browser: its common name when it came
  // from the navigational list, else its 10-character catalogue name.
  std::string selectedStarName;

  // User interface and configuration.
  std::array<std::string, kUiStringCount + 1> uiStrings{};  // 1..398
  Language language = Language::English;
  std::array<std::string, 13> monthNames{};
  int16 activeMenu = 0;
  int16 autoPrintReport = 0;  // -1: print after the summary screen
  // The usual air of the sights, set in the options and kept in the
  // settings file: what Enter takes in the sight questions.
  double airTemperature = 10.0;  // degrees C
  double airPressure = 1010.0;   // hPa
  int16 normalForeground = 0;
  int16 normalBackground = 0;
  int16 fieldBackground = 0;
  int16 bannerBackground = 0;
  int16 statusBackground = 0;
  int16 fieldForeground = 0;
  int16 menuForeground = 0;
  int16 menuBackground = 0;
  int16 alertForeground = 0;
  int16 selectionBackground = 0;
  int16 boxForeground = 0;
  int16 boxBackground = 0;
};

extern ProgramState state;

// Zeroes the record, as at the start of a run (tests call it between cases).
void resetState();
