// The first point of Aries, drawn after a driver run with the word "Aries":
// its Greenwich hour angle, the Greenwich apparent sidereal time, the
// equation of time and Delta T. The same screen for both menus.
#pragma once

#include "ui/session.h"

#include "engine/place.h"

// The Sun's place from the series at the session's instant, then the
// screen.
void showAriesScreen(const Session& session);

// The screen: the instant, the observer, the GHA of Aries (the Greenwich
// apparent sidereal time) and the equation of time of the Sun's place, and
// Delta T. Draws only (it turns the south letter on for its values).
void drawAriesScreen(const Session& session, const Place& sun);
