// The command `tolmera fix`: a position from a log of sights.
//
//   tolmera fix FILE [--dr LAT,LON] [--course DEG --speed KN]
//               [--temperature C] [--pressure HPA]
//               [--format text|csv] [--data DIR] [--help]
//
// FILE is a sight log (almanac/sight_log.h); --dr the dead-reckoning
// position at the time of the last sight, LAT,LON in the forms of
// almanac/position_words.h (default: the position the program keeps); --course and --speed
// the run between the sights (default 0 and 0, a fix at anchor);
// --temperature and --pressure the air of the refraction (default 10 degrees
// C and 1010 hPa). Prints each
// sight's Ho, Hc, intercept and Zn, then the fix in degrees and decimal
// minutes (text) or decimal degrees (csv), reducing the sights again from
// each new position until it moves less than 0.01 NM. A value may also
// follow its option after '='. A bad option gets one line on standard error
// and status 2; a log with lines that cannot be read, or no fix, status 1.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The position the program keeps (latitude, longitude east positive,
// radians), asked for only when --dr is not given; empty text when found,
// else the reason it cannot be read.
struct StoredPosition {
  double latitude = 0.0;
  double longitude = 0.0;
  std::string problem;
};
using StoredPositionReader = std::function<StoredPosition()>;

int runFixCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                  std::ostream& out, std::ostream& err);

std::string fixUsageText();
