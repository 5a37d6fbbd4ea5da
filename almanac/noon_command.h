// The command `tolmera noon`: the time of local apparent noon at the ship,
// the Sun's declination and meridian altitude there, and with a sextant
// altitude the latitude by the meridian altitude.
//
//   tolmera noon --date YYYY-MM-DD [--lat LAT --lon LON] [--course DEG --speed KN]
//                [--hs D.MM [--limb L|U] [--ic MIN] [--eye M] [--temperature C]
//                [--pressure HPA]] [--format text|csv] [--data DIR] [--help]
//
// The position is the DR at 12:00 zone time of the date (the zone of its
// longitude), default the position the program keeps; with a course and a
// speed the ship runs on from it and the noon is that of its longitude
// then. A bad option gets one line on standard error and status 2; a data
// file that cannot be read, status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/fix_command.h"

int runNoonCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err);

std::string noonUsageText();
