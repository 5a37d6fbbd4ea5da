// The parts that the Sun and planet screens share: the navigation block of
// rows 9 to 14, the horizontal parallax, the equatorial and horizontal lines
// of the astronomy block, and the choice between the sight reduction and the
// astronomy block after the rise line.
#pragma once

#include "ui/session.h"
#include "ui/ui_string_names.h"

// What tells the two screens' navigation blocks apart.
struct NavigationLabels {
  UiString hourAngleString;    // row 11, column 5
  int apparentAltitudeColumn;  // row 13
  UiString apparentAltitudeString;
  UiString belowHorizonString;  // instead of the apparent altitude when negative
};

// The Sun's (UI 201, column 31, UI 50, UI 133) and a planet's (UI 203,
// column 32, UI 54, UI 260).
extern const NavigationLabels kSunNavigationLabels;
extern const NavigationLabels kPlanetNavigationLabels;

// Rows 9 to 14: heading, GHA and declination, azimuth from the north and
// semidiameter, computed altitude (no sign) and apparent altitude or the
// below-horizon text, horizontal parallax. Sets azimuthFromNorth; leaves
// the south letter off.
void drawNavigationBlock(const NavigationLabels& labels, const Session& session);

// The apparent place, the mean place, the topocentric place and the
// horizontal coordinates (astronomy lines 4 to 7 of the Sun), from the
// cursor's row at column 1, each line ended.
void drawEquatorialLines();

// The apparent diameter line: UI 59 and twice the semidiameter at level 5
// (the line is not ended).
void printApparentDiameter();

// After the rise line: with the navigation menu (2) the sight reduction when
// the body is above the horizon; with any other menu the astronomy block.
void finishBodyScreen(void (*astronomyBlock)(), const Session& session);
