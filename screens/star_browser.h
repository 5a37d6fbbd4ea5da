// The star catalogue browser: a grid of the navigational stars (variant 2,
// the navigation menu) or of the constellations and then of the named stars
// of the chosen one (variant 3, the astronomy menu). The caller reduces the
// chosen star (reduceStarPlace) and shows its star screen.
#pragma once

#include <optional>

#include "bodies/star_catalogue.h"

// Leaves state.selectedStarName set to the choice: the common name of a
// navigational star found in SDATA.DAT, else the catalogue name. Returns
// the chosen star's record, or nothing when the chosen name is in no star
// file, the constellation has no named stars or the user left. A missing
// list or star file raises failure 53.
std::optional<StarRecord> browseStarCatalogue(int variant);
