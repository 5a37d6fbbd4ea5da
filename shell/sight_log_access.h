// The screens' access to the sight log and the plotting sheet: the log's
// format (almanac/sight_log.h), its file (platform/sight_log_file.h) and
// the sheet (almanac/plotting_sheet.h), given to the screens at start-up.
#pragma once

#include <string>

// Gives the screens their access (screens/kept_sights.h setSightLogAccess).
void installSightLogAccess();

// The start-up word on the log: empty, or that its last line was cut short
// (a write that did not end) and is left out, naming the line, or why it
// cannot be read.
std::string sightLogStartupNotice();
