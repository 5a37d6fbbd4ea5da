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

constexpr int kUiStringCount = 397;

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
  std::array<std::string, kUiStringCount + 1> uiStrings{};  // 1..397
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

  // Sun or planet results.
  double heliocentricLongitude = 0.0;
  double heliocentricLatitude = 0.0;
  double heliocentricDistance = 0.0;
  double geocentricLongitude = 0.0;
  double geocentricLatitude = 0.0;
  double geocentricDistance = 0.0;
  double lightTimeLongitude = 0.0;
  double lightTimeLatitude = 0.0;
  double lightTimeDistance = 0.0;
  double meanRightAscension = 0.0;
  double meanDeclination = 0.0;
  double apparentRightAscension = 0.0;
  double apparentDeclination = 0.0;
  double topocentricRightAscension = 0.0;
  double topocentricDeclination = 0.0;
  double azimuth = 0.0;  // from the south through the west
  double altitude = 0.0;
  double apparentAltitude = 0.0;
  double altitudeParallax = 0.0;
  double bodyDistance = 0.0;  // AU
  float semidiameter = 0.0f;  // arcseconds
  double illuminatedFraction = 0.0;
  float magnitude = 0.0f;
  double equationOfTime = 0.0;
  double greenwichSiderealTime = 0.0;
  double heliographicLongitude = 0.0;
  double heliographicLatitude = 0.0;
  double solarAxisAngle = 0.0;
  double perihelionLongitude = 0.0;
  float riseTime = 0.0f;
  float transitTime = 0.0f;
  float setTime = 0.0f;
  int16 riseSetStatus = 0;
  // With status 0: the body does not rise (or set) within the local day; the
  // rise (set) time then holds the neighbouring day's event and is not shown.
  bool noRiseThisDay = false;
  bool noSetThisDay = false;
  // With status 0: a second rising (setting) within the local day, after the
  // first (a body near circumpolar that grazes the horizon).
  bool twoRisesThisDay = false;
  bool twoSetsThisDay = false;
  float secondRiseTime = 0.0f;
  float secondSetTime = 0.0f;
  // The body does not cross the meridian within the local day; the transit
  // time then holds the neighbouring day's and is not shown.
  bool noTransitThisDay = false;

  // Moon results.
  double moonRightAscension = 0.0;
  double moonDeclination = 0.0;
  double moonDistance = 0.0;
  double moonParallax = 0.0;
  double moonSemidiameter = 0.0;
  double moonApparentLongitude = 0.0;
  double moonLatitude = 0.0;
  double moonMeanRightAscension = 0.0;
  double moonMeanDeclination = 0.0;
  double moonTopocentricSemidiameter = 0.0;
  double moonTopocentricRightAscension = 0.0;
  double moonTopocentricDeclination = 0.0;
  MoonPhysicalEphemeris moonPhysicalEphemeris;
  float moonRiseTime = 0.0f;
  float moonTransitTime = 0.0f;
  float moonSetTime = 0.0f;
  int16 moonRiseSetStatus = 0;
  // The same for the Moon, which misses a rising and a setting once a month.
  bool moonNoRiseThisDay = false;
  bool moonNoSetThisDay = false;
  bool moonTwoRisesThisDay = false;
  bool moonTwoSetsThisDay = false;
  float moonSecondRiseTime = 0.0f;
  float moonSecondSetTime = 0.0f;
  bool moonNoTransitThisDay = false;
  double moonNodeLongitude = 0.0;
  double moonMeanLongitude = 0.0;
  double moonPerigeeLongitude = 0.0;
};

extern ProgramState state;

// Zeroes the record, as at the start of a run (tests call it between cases).
void resetState();
