// The Sun and Moon summary: the day's almanac for the observer on rows 3 to
// 23 (date, time, Julian day, position, equation of time, the rising, transit
// and setting of the Sun, the Moon and the planets, the twilight, the Moon's
// age, the next four principal phases of the Moon), drawn from the engine's
// day summary with the lines the printed report shares (ui/summary_lines.h).
#pragma once

#include <array>
#include <string>

#include "engine/day_summary.h"
#include "ui/planet_pick.h"
#include "ui/session.h"
#include "ui/summary_lines.h"

// Everything the summary shows, asked of the engine once when it opens.
struct SummaryScreen {
  Session session;
  DaySummary summary;
  double equationOfTime = 0.0;  // of the session's instant, radians of time
  Instant localMidnight = Instant::fromUT(2451545.0);  // UT: the twilight's zone times count from it
  std::array<std::string, DaySummary::kPlanets.size()> planetLabels{};
};

// While the summary is computed: rows 3 to 23 cleared, the zone heading and
// the instant line, and the blinking notice on row 23, shown on the
// terminal at once.
void showSummaryComputingNotice(const Session& session);

// The planets are named by the pick list's labels given.
SummaryScreen openSummaryScreen(const Session& session, const PlanetChoices& planetLabels);

// Rows 3 to 23 from the state only. Reads no key.
void drawSummaryScreen(const SummaryScreen& screen);
