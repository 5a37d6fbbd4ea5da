// The printed Sun and Moon report: the content of the summary screen as plain
// text lines on the line printer (platform/printer.h), through the same
// formatting operations with the printer line as their output.
#pragma once

#include <string>

#include "ui/planet_pick.h"
#include "ui/session.h"

// Computes the day's summary for the session (engine/day_summary.h: the
// Sun, the Moon and the four planets) and returns the report's bytes (code page 437; lines end with CR LF, the
// blank lines of the layout come from lone line feeds, a form feed ends the
// page). The planets are named by the pick list's labels given.
std::string composeSunMoonReport(const Session& session, const PlanetChoices& planetLabels);

// Composes the report and sends it to the printer. A printer that cannot be
// reached takes the run-time error handler's path (failure 57: a message on
// the status row, a key retries, Esc gives up); the status rows are given
// back afterwards, the rest of the screen is not touched. True when the
// report reached the printer.
bool printSunMoonReport(const Session& session, const PlanetChoices& planetLabels);
