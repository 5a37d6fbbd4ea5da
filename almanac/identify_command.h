// The command `tolmera identify`: which navigational star or planet an
// altitude and an azimuth observed at an instant belong to, nearest first.
//
//   tolmera identify --at UTC [--lat LAT --lon LON] --hs D.MM --zn DEG [--ic MIN] [--eye M]
//                    [--temperature C] [--pressure HPA] [--format text|csv] [--data DIR] [--help]
//
// Every star of the navigational list and Venus, Mars, Jupiter and Saturn
// whose Hc and Zn at the DR lie within 2 degrees in altitude and 5 in
// azimuth of the observation, by their arc from it; "no body near" when
// none does (status 0: a true answer). Default DR: the position the
// program keeps. A bad option gets one line on standard error and status 2;
// a data file that cannot be read, status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "almanac/fix_command.h"

int runIdentifyCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                       std::ostream& out, std::ostream& err);

std::string identifyUsageText();
