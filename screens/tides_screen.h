// The tides screen: the five slowly varying astronomical arguments of
// harmonic tide prediction at the instant entered.
#pragma once

// Draws rows 3 to 23 from the shared state as the last driver runs left it:
// the instant on row 7, then from row 12 the Moon's mean longitude, the
// Sun's longitude, the negated longitude of the Moon's node, the longitude
// of the lunar perigee and that of the solar perigee, in degrees. The caller
// runs the Moon and the "Tides" computations for the instant first. Reads no
// key.
#include "ui/session.h"

void showTidesScreen(const Session& session);
