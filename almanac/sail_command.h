// The command `tolmera sail`: the great circle and the rhumb line between
// two positions, or the dead-reckoning position after a run.
//
//   tolmera sail [--from LAT,LON] --to LAT,LON [--waypoints N]
//   tolmera sail [--from LAT,LON] --course DEG (--speed KN --hours H | --distance NM)
//                [--format text|csv] [--help]
//
// On a sphere, one minute of arc of a great circle one nautical mile.
// Default --from: the position the program keeps. A bad option gets one
// line on standard error and status 2; a rhumb line or a DR that cannot
// be sailed (from a pole, over a pole), status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/fix_command.h"

int runSailCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err);

std::string sailUsageText();
