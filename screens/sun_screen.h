// The Sun's detail screen, drawn after a driver run with the word "Sun":
// the navigation block and the sight reduction (menu 2) or the astronomy
// block with the physical ephemeris (menu 3).
#pragma once

#include "ui/session.h"

// The Sun's screen for the session (the driver has run for its instant and
// observer).
void showSunScreen(const Session& session);
