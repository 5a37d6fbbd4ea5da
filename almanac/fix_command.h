// The command `tolmera fix`: a position from a log of sights, checked.
//
//   tolmera fix [FILE] [--dr LAT,LON] [--course DEG --speed KN]
//               [--temperature C] [--pressure HPA] [--window HOURS]
//               [--format text|csv|pdf|svg] [--output FILE] [--data DIR] [--help]
//
// FILE is a sight log (almanac/sight_log.h), by default the one the program
// keeps (platform/sight_log_file.h); --dr the dead-reckoning position at
// the time of the last sight, LAT,LON in the forms of
// almanac/position_words.h (default: the DR kept with the settings);
// --course and --speed the run between the sights (default: the run kept with the settings);
// --temperature and --pressure the air of the sights whose lines give none
// (default 10 degrees C and 1010 hPa); --window the hours of sights used,
// ending at the log's latest sight (engine/sight_window.h; 0 or all: every
// sight). Prints each sight's corrections, its
// Hc, Zn and intercept from the DR and its residual at the fix, then the
// fix with its distance and bearing from the DR and its 95 % error ellipse
// (engine/fix_assessment.h); csv one table; pdf and svg the plotting sheet
// (almanac/plotting_sheet.h) into --output. Exit status 0 for a fix that
// passes every check, 3 for a fix with warnings, 1 for no fix, 2 for a bad
// command line or log.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The position the program keeps (latitude, longitude east positive,
// radians), asked for only when --dr is not given; empty text when found,
// else the reason it cannot be read.
// With it, the run kept with the settings (course radians, speed knots; 0
// and 0 at anchor).
struct StoredPosition {
  double latitude = 0.0;
  double longitude = 0.0;
  std::string problem;
  double course = 0.0;
  double speedKnots = 0.0;
};
using StoredPositionReader = std::function<StoredPosition()>;

int runFixCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                  std::ostream& out, std::ostream& err);

std::string fixUsageText();
