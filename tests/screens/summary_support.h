// Set-up shared by the summary and report tests: the strings and tables of
// the shell in a language, an observer and an instant, and reading times
// back from the rows.
#pragma once

#include <cstdlib>
#include <string>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "screens/entry_form.h"
#include "screens/summary_screen.h"
#include "shell/menu_tables.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"

namespace summary_test {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// The program's tables in a language and the colour scheme (heights in
// metres, the session's default).
inline void prepareProgram(Language language) {
  resetState();
  resetUiSettings();
  resetShellState();
  screen::reset();
  uiSettings.language = language;
  loadUiStrings(language);
  readMonthNames(language);
  buildMenuTables();
  std::string scheme = "COL";
  applyColourScheme(scheme);
  shellState.titleLine = "TOLMERA 1.0 - Almanac and sight reduction";
}

// The session of an observer at latitude and longitude given in degrees
// (north and EAST positive, as almanacs give them), the zone in hours east,
// and the instant from the clock pinned there, as the shell starts.
[[nodiscard]] inline Session sessionAt(double latitudeDegrees, double longitudeDegreesEast, double zoneHours,
                                       const ClockReading& instant) {
  Session session;
  session.observer.latitude = latitudeDegrees * kRadiansPerDegree;
  session.observer.longitude = longitudeDegreesEast * kRadiansPerDegree;
  session.zoneHours = zoneHours;
  pinClock(instant);
  session.instant = clockInstant();
  return session;
}

// Row of the screen (code page 437) from a column to the end, trailing
// blanks removed.
inline std::string screenText(int row, int column) {
  std::string text = screen::rowText(row).substr(static_cast<std::size_t>(column - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Minutes of a "12h34m" time at a position of a text; -1 when there is none.
inline int minutesAt(const std::string& text, std::size_t position) {
  if (position + 6 > text.size() || text[position + 2] != 'h' || text[position + 5] != 'm') return -1;
  return std::atoi(text.substr(position, 2).c_str()) * 60 + std::atoi(text.substr(position + 3, 2).c_str());
}

// The summary as the shell shows it: the notice while it computes, then the
// state opened for the session and drawn.
inline void showSummary(const Session& session) {
  showSummaryComputingNotice(session);
  drawSummaryScreen(openSummaryScreen(session, shellState.planetChoices));
}

}  // namespace summary_test
