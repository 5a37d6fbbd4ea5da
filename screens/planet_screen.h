// A planet's detail screen (Venus, Mars, Jupiter or Saturn), which the
// shell shows after the driver's planet computation: the navigation block and the sight reduction (menu 2) or the
// heliocentric, geocentric and light-time places and the rest of the
// astronomy block (menu 3); magnitude and illuminated fraction on row 22.
#pragma once

#include "ui/session.h"

// planetIndex: the planet's number in the planet pick list (1 and 3..9);
// any other number draws nothing.
void showPlanetScreen(int planetIndex, const Session& session);
