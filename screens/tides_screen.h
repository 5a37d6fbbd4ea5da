// The tides screen: the five slowly varying astronomical arguments of
// harmonic tide prediction at the instant entered.
#pragma once

#include "engine/calendar_instant.h"
#include "engine/tide_arguments.h"
#include "ui/session.h"

// What the screen shows, asked of the engine once when it opens: the
// session's instant (date and UT) and the arguments at it.
struct TidesScreen {
  CalendarInstant instant;
  TideArguments arguments;
};

TidesScreen openTidesScreen(const Session& session);

// Rows 3 to 23 from the state only: the instant on row 7, then from row 12
// s (the Moon's mean longitude), h (the Sun's), the node N' = 360 degrees -
// N, p (the lunar perigee) and the solar perigee p1 = perihelion + 180
// degrees, in degrees. Reads no key.
void drawTidesScreen(const TidesScreen& screen);
