// The star catalogue browser: a grid of the navigational stars (variant 2,
// the navigation menu) or of the constellations and then of the named stars
// of the chosen one (variant 3, the astronomy menu). The chosen star goes to
// reduceStarPlace, which shows the star screen.
#pragma once

// Leaves state.selectedStarName set to the choice: the common name of a
// navigational star found in SDATA.DAT, else the catalogue name. Returns
// without a star when the chosen name is in no star file or the
// constellation has no named stars. A missing list or star file raises
// failure 53.
void browseStarCatalogue(int variant);
