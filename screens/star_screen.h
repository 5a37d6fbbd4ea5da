// The star screen: the reduction of a catalogue star from its J2000.0 place
// to the apparent place of the instant, step by step, then its navigation
// values, its rising and setting and, from the navigation menu, the sight
// reduction. Both menus show the same screen.
#pragma once

#include "bodies/star_catalogue.h"
#include "engine/driver.h"
#include "ui/session.h"

// The star's record and its places in radians: the mean place of date, the
// place after nutation and the apparent place. Reads state.selectedStarName
// for the title, and the altitude, azimuth and rise results that
// reduceStarPlace left. Leaves the south letter off after the navigation
// block, and azimuthFromNorth set.
void showStarScreen(const StarRecord& star, double meanRightAscension, double meanDeclination,
                    double nutatedRightAscension, double nutatedDeclination, double apparentRightAscension,
                    double apparentDeclination, const Session& session);

// The same for the result of reduceStarPlace (engine/driver.h).
void showStarScreen(const StarReduction& reduction, const Session& session);
