// A planet's detail screen (Mercury to Pluto but the Earth): the
// navigation block and, above the horizon, the sight questions (navigation
// variant), or the heliocentric, geocentric and light-time places and the
// rest of the astronomy block (astronomy variant); magnitude and
// illuminated fraction on row 22.
#pragma once

#include <optional>

#include "screens/sextant_reduction.h"
#include "screens/sun_planet_blocks.h"
#include "ui/detail_header.h"
#include "ui/planet_pick.h"
#include "ui/session.h"

// Everything a planet's screen shows, asked of the engine once when it
// opens.
struct PlanetScreen {
  DetailHeader header;  // its title names the planet as the pick list does
  SunOrPlanetOnScreen planet;
  // The sight the screen offers after its draw (navigation, the planet above
  // the horizon).
  std::optional<SightTarget> sight;
};

// planetIndex: the planet's number in the planet pick list (1 and 3..9);
// any other number has no screen. The title and the sight name the planet
// by its label among those given (the pick list's).
std::optional<PlanetScreen> openPlanetScreen(int planetIndex, const PlanetChoices& planetLabels, const Session& session,
                                             BodyScreenVariant variant);

// Rows 3 to 23 from the state only.
void drawPlanetScreen(const PlanetScreen& screen);
