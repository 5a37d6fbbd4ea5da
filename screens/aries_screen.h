// The first point of Aries: its Greenwich hour angle, the Greenwich apparent
// sidereal time, the equation of time and Delta T. The same screen for both
// menus.
#pragma once

#include "ui/session.h"

// Everything the screen shows, asked of the engine once when it opens: the
// session (instant and observer) and, from the Sun's place of the series at
// its instant, the Greenwich apparent sidereal time and the equation of
// time; Delta T of the instant.
struct AriesScreen {
  Session session;
  double siderealTime = 0.0;    // GAST, the GHA of Aries (radians)
  double equationOfTime = 0.0;  // radians of time
  double deltaTSeconds = 0.0;
};

AriesScreen openAriesScreen(const Session& session);

// Rows 3 to 23 from the state only.
void drawAriesScreen(const AriesScreen& screen);
