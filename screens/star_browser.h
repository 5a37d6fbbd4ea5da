// The star catalogue browser: a grid of the navigational stars (variant 2,
// the navigation menu) or of the constellations and then of the named stars
// of the chosen one (variant 3, the astronomy menu). The caller takes the
// chosen star to its screen (screens/star_screen.h openStarScreen).
#pragma once

#include <optional>
#include <string>

#include "bodies/star_catalogue.h"

// What the browser gives: the chosen star's record, or nothing when the
// chosen name is in no star file, the constellation has no named stars or
// the user left; or, from the navigation grid's last entry, a star
// observed but not named (the key "?" in that grid: unnamed, no record).
inline constexpr char kUnnamedStarKey = '?';
// The name is the star's as chosen: the common name of a navigational star
// found in SDATA.DAT, else the catalogue name (given also when the star is
// in no file); empty when no star was chosen.
struct StarChoice {
  std::optional<StarRecord> star;
  bool unnamed = false;
  std::string name;
};

// A missing list or star file raises failure 53.
StarChoice browseStarCatalogue(int variant);
