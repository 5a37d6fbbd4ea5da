// The command `tolmera compass`: the compass error (and with the variation
// the deviation) from a body's true azimuth and its compass bearing, or
// with --amplitude the Sun's amplitudes at rising and setting.
//
//   tolmera compass --at UTC [--lat LAT --lon LON] --body NAME --bearing DEG [--variation VAR]
//   tolmera compass --amplitude --date YYYY-MM-DD [--lat LAT --lon LON] [--eye M]
//                   [--format text|csv] [--data DIR] [--help]
//
// Default position: the one the program keeps. A variation is east or
// west, in the forms of a longitude ("4.5W", "-4.5", "4d30W"). A bad option
// gets one line on standard error and status 2; a data file that cannot
// be read, status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/fix_command.h"

int runCompassCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                      std::ostream& out, std::ostream& err);

std::string compassUsageText();
