// The command `tolmera plan`: the bodies usable for a sight at an instant,
// the day's twilight and a suggested set of three stars.
//
//   tolmera plan [--at YYYY-MM-DDThh:mm:ssZ] [--lat DEG --lon DEG]
//                [--format text|csv] [--data DIR] [--help]
//
// Defaults: the PC clock (UTC) and the position the program keeps. --lat
// and --lon, in the forms of almanac/position_words.h, go together. The
// twilight is that of the local day at the position (by its longitude, 15
// degrees an hour), its times in UTC. A bad option gets one line on
// standard error and status 2; a data file that cannot be read, status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/fix_command.h"

int runPlanCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err);

std::string planUsageText();
