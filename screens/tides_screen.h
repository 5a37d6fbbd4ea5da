// The tides screen: the five slowly varying astronomical arguments of
// harmonic tide prediction at the instant entered.
#pragma once

// Draws rows 3 to 23 from the shared state as the last driver runs left it:
// the instant on row 7, then from row 12 the Moon's mean longitude, the
// Sun's longitude, the negated longitude of the Moon's node, the longitude
// of the lunar perigee and that of the solar perigee, in degrees. The caller
// runs the Moon and the "Tides" computations for the instant first. Reads no
// key.
#include "engine/tide_arguments.h"
#include "ui/session.h"

// The arguments at the session's instant, then the screen.
void showTidesScreen(const Session& session);

// The screen of the arguments: the instant (date and UT) and s, h, the
// node N' = 360 degrees - N, p and the solar perigee p1 = perihelion + 180
// degrees. Draws only.
void drawTidesScreen(const Session& session, const TideArguments& arguments);
