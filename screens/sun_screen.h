// The Sun's detail screen: the navigation block and, above the horizon, the
// sight questions (navigation variant), or the astronomy block with the
// physical ephemeris (astronomy variant); the day's rise line and twilight.
#pragma once

#include <optional>

#include "engine/place.h"
#include "engine/twilight.h"
#include "screens/sextant_reduction.h"
#include "screens/sun_planet_blocks.h"
#include "ui/detail_header.h"
#include "ui/session.h"

// Everything the Sun's screen shows, asked of the engine once when it opens.
struct SunScreen {
  DetailHeader header;
  SunOrPlanetOnScreen sun;
  SunPhysical disc;  // of the astronomy block
  DayTwilight twilight;
  Instant localMidnight = Instant::fromUT(2451545.0);  // UT: the twilight's zone times count from it
  // The sight the screen offers after its draw (navigation, Sun above the
  // horizon).
  std::optional<SightTarget> sight;
};

SunScreen openSunScreen(const Session& session, BodyScreenVariant variant);

// Rows 3 to 23 from the state only.
void drawSunScreen(const SunScreen& screen);
