// The Moon's detail screen: the navigation block and, above the horizon,
// the sight questions (navigation variant), or the astronomy block with the
// places, diameters, parallax and distance, phase, bright limb, librations
// and axis (astronomy variant); the day's rise line.
#pragma once

#include <optional>

#include "engine/moon_physical.h"
#include "screens/sextant_reduction.h"
#include "screens/sun_planet_blocks.h"
#include "ui/detail_header.h"
#include "ui/session.h"

// Everything the Moon's screen shows, asked of the engine once when it
// opens: the place and the day's events of the Sun and planet screens'
// kind, with its physical ephemeris.
struct MoonScreen {
  DetailHeader header;
  SunOrPlanetOnScreen body;
  MoonPhysical physical;
  // The sight the screen offers after its draw (navigation, the Moon above
  // the horizon).
  std::optional<SightTarget> sight;
};

MoonScreen openMoonScreen(const Session& session, BodyScreenVariant variant);

// Rows 3 to 23 from the state only.
void drawMoonScreen(const MoonScreen& screen);
