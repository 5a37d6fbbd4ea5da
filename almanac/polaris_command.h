// The command `tolmera polaris`: the latitude from the observed altitude of
// Polaris, by the spherical triangle with the star's apparent place, and
// the star's azimuth there for a compass check.
//
//   tolmera polaris --at UTC --lon LON --hs D.MM [--lat DR] [--ic MIN] [--eye M]
//                   [--temperature C] [--pressure HPA] [--format text|csv] [--data DIR] [--help]
//
// --lat, the DR latitude, picks the root of the triangle nearest it
// (default: the one nearest Ho). A bad option gets one line on standard
// error and status 2; a data file that cannot be read, or an altitude no
// latitude gives, status 1.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

int runPolarisCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

std::string polarisUsageText();
