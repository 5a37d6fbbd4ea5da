// The star screen: the reduction of a catalogue star from its J2000.0 place
// to the apparent place of the instant, step by step, then its navigation
// values, its rising and setting and, from the navigation menu, the sight
// reduction. Both menus show the same screen.
#pragma once

#include <string>

#include "bodies/star_catalogue.h"
#include "ui/session.h"

// The star's record reduced by the engine (engine/star_reduction.h) for the
// session's instant, observer and local day: the mean place of date, the
// place after nutation, the apparent place, the horizon and the day's
// events. The title adds the name the star was chosen by (chosenName) where
// it differs from the record's. Leaves the south letter off after the
// navigation block, and azimuthFromNorth set.
void showStarScreen(const StarRecord& star, const std::string& chosenName, const Session& session);
