// The Sun and Moon summary: the day's almanac for the observer on rows 3 to
// 23 (date, time, Julian day, position, equation of time, the rising, transit
// and setting of the Sun, the Moon and four planets, the next four principal
// phases of the Moon), drawn from the engine's day summary with the lines
// the printed report shares (ui/summary_lines.h).
#pragma once

#include "ui/session.h"
#include "ui/summary_lines.h"

// Computes the day's summary and draws the screen; a blinking notice stands
// on row 23 while it computes. Reads no key. Leaves the south letter off and
// bodyIndex 5.
void showSunMoonSummary(const Session& session);
