// The first point of Aries, drawn after a driver run with the word "Aries":
// its Greenwich hour angle, the Greenwich apparent sidereal time, the
// equation of time and Delta T. The same screen for both menus.
#pragma once

#include "ui/session.h"

void showAriesScreen(const Session& session);
