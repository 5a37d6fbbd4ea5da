// The Moon's detail screen, drawn after a driver run with the word "Moon":
// the navigation block and the sight reduction (menu 2), or the astronomy
// block (menu 3) with the places, diameters, parallax and distance, phase,
// bright limb, librations and axis.
#pragma once

#include "ui/session.h"

// The Moon's screen for the session (the driver has run the Moon for its
// instant and observer).
void showMoonScreen(const Session& session);
