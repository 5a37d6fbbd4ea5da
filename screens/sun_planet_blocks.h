// The parts that the Sun and planet screens share: what they ask the engine
// for, the navigation block of rows 9 to 14, the horizontal parallax, the
// equatorial and horizontal lines of the astronomy block, and the sight a
// navigation screen offers after its draw.
#pragma once

#include <optional>

#include "engine/body.h"
#include "engine/place.h"
#include "screens/sextant_reduction.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/session.h"
#include "ui/ui_string_names.h"

// The Sun or a planet as its screen draws it, asked of the engine for the
// session's instant and observer.
struct SunOrPlanetOnScreen {
  Place place;       // the series' place (engine/place.h computeSeriesPlace)
  DayEvents events;  // the rise, transit and set of the session's local day
  // The horizon as the astronomy block shows it: azimuth counted from the
  // south through the west, altitude without refraction (radians).
  double azimuthFromSouth = 0.0;
  double altitude = 0.0;
  // Zn: the azimuth counted from the north through the east (radians, 0 to
  // 2 pi), as the navigation block and the sight take it.
  double azimuthFromNorth = 0.0;
  // The Greenwich hour angle of the apparent place at the session's instant.
  double greenwichHourAngle = 0.0;
  // The horizontal parallax of the body's distance.
  double horizontalParallax = 0.0;
  // The semidiameter as the screen holds it: single-precision arcseconds.
  float semidiameterArcseconds = 0.0f;
  // The body's number in the planet pick list (0 the Sun).
  int planetIndex = 0;
};

SunOrPlanetOnScreen askSunOrPlanet(Body body, const Session& session);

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
// below-horizon text, horizontal parallax.
void drawNavigationBlock(const NavigationLabels& labels, const SunOrPlanetOnScreen& body);

// The apparent place, the mean place, the topocentric place and the
// horizontal coordinates (astronomy lines 4 to 7 of the Sun), from the
// cursor's row at column 1, each line ended.
void drawEquatorialLines(const SunOrPlanetOnScreen& body);

// The apparent diameter line: UI 59 and twice the semidiameter at level 5
// (the line is not ended).
void printApparentDiameter(const SunOrPlanetOnScreen& body);

// The sight the screen offers after its draw: in the navigation variant with
// the body above the horizon, the body as its sight takes it; else none.
std::optional<SightTarget> sunOrPlanetSightOf(const SunOrPlanetOnScreen& body, BodyScreenVariant variant);
