// The increments and corrections: for each minute of a sight's time after
// the whole hour, the increase of the GHA of the Sun and the planets (15 deg
// an hour), of Aries (15 deg 02.46' an hour) and of the Moon (14 deg 19.0'
// an hour) for each second 0 to 60, and the correction of a v or d of
// 0.0' to 19.9' for the minute (taken at its middle, as the hourly value is
// multiplied by the fraction of the hour).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "almanac/printed_page.h"

inline constexpr double kSunPlanetsDegreesPerHour = 15.0;
inline constexpr double kAriesDegreesPerHour = 15.0 + 2.46 / 60.0;
inline constexpr double kMoonDegreesPerHour = 14.0 + 19.0 / 60.0;

// The largest v or d of the table, minutes of arc, in steps of 0.1'.
inline constexpr int kVdCorrectionSteps = 200;  // 0.0' to 19.9'

struct IncrementsRow {
  int second = 0;          // 0 to 60
  double sunPlanets = 0.0;  // degrees
  double aries = 0.0;
  double moon = 0.0;
};

struct IncrementsMinute {
  int minute = 0;  // 0 to 59
  std::array<IncrementsRow, 61> rows;
  // The correction of v or d = k / 10 minutes of arc, minutes of arc.
  std::array<double, kVdCorrectionSteps> vdCorrection{};
};

// The table of one minute (0 to 59): the exact increments at the rates; the
// page rounds them to 0.1'.
IncrementsMinute incrementsForMinute(int minute);

// The correction of a v or d (minutes of arc) for a time within the
// minute: v x (minute + 1/2) / 60, minutes of arc.
double vdCorrectionFor(double vOrD, int minute);

inline constexpr const char* kIncrementsHeader = "minute,second,sun_planets_deg,aries_deg,moon_deg";

// One row per minute and second, the increments in decimal degrees.
std::string formatIncrementsCsv();

// The printed pages, two minutes a page, numbered from firstNumber.
std::vector<PrintedPage> incrementsPages(int firstNumber, AlmanacLanguage language = AlmanacLanguage::English);
inline constexpr int kIncrementsPageCount = 30;
