/*
 * Computes one day's almanac for the observer and paints it on fixed rows. The work falls into
 * three calls: the notice is meant to go up first, openSummaryScreen then does the computing
 * without drawing, and drawSummaryScreen prints the returned state. The draw takes its values from
 * that state, so it can be repeated from the same SummaryScreen.
 */
#include "screens/summary_screen.h"

#include <cstddef>
#include <string>

#include "engine/day_summary.h"
#include "platform/backend.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/planet_pick.h"
#include "ui/twilight_line.h"
#include "ui/ui_settings.h"
#include "ui/windows.h"
#include "ui/screen_text.h"

namespace {

constexpr int kBlink = 16;

// UI strings.

// Rows and columns of the screen.
constexpr int kZoneRow = 4;
constexpr int kInstantRow = 6;
constexpr int kObserverRow = 7;
constexpr int kSunRow = 8;
constexpr int kTwilightRow = 9;
constexpr int kMoonRow = 10;
constexpr int kMoonAgeRow = 11;
constexpr int kFirstPhaseRow = 12;
constexpr int kFirstPlanetRow = 16;  // eight planets, the last on the notice's row
constexpr int kNoticeRow = 23;
constexpr int kLeftColumn = 5;
constexpr int kPhaseColumn = 10;
constexpr int kPlanetRiseColumn = 12;
constexpr int kNoticeColumn = 25;
// Printed from column 1, the blanks reach column 60 and so cover the notice from its column 25 on
// for 36 characters.
constexpr std::size_t kClosingBlanks = 60;

void at(int row, int column) { screen::locate(row, column); }

}  // namespace

void showSummaryComputingNotice(const Session& session) {
  setNormalColours();
  clearRows(3, 23);
  showZoneHeading(session.zoneHours, kZoneRow);
  at(kInstantRow, kLeftColumn);
  printInstantLine(session);
  at(kNoticeRow, kNoticeColumn);
  screen::setColours(uiSettings.alertForeground + kBlink, uiSettings.normalBackground);
  screen::print(uiText(UiString::SummaryComputing));
  setNormalColours();
  // openSummaryScreen draws nothing, so the notice has to reach the terminal before the computing
  // starts.
  currentBackend()->present();
}

SummaryScreen openSummaryScreen(const Session& session, const PlanetChoices& planetLabels) {
  SummaryScreen shown;
  // The screen keeps its own copy of the session, so that a redraw shows the instant and zone the
  // summary was computed for even if the caller's session has changed since.
  shown.session = session;
  shown.summary = computeSeriesDaySummary(localDayOf(session), session.observer, instantOf(session));
  shown.equationOfTime = equationOfTimeOf(session);
  shown.localMidnight = localMidnightOf(session);
  // planetLabels runs parallel to kPlanets, not to the pick list: planetPickItem finds the label's
  // place in the list, and the draw uses the same i for the label and for printPlanetLine.
  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    shown.planetLabels[i] = planetLabel(planetLabels, planetPickItem(DaySummary::kPlanets[i]));
  }
  return shown;
}

void drawSummaryScreen(const SummaryScreen& shown) {
  const Session& session = shown.session;
  const DaySummary& summary = shown.summary;

  setNormalColours();
  clearRows(3, 23);
  showZoneHeading(session.zoneHours, kZoneRow);
  at(kInstantRow, kLeftColumn);
  printInstantLine(session);
  at(kObserverRow, kLeftColumn);
  printObserverLine(session, shown.equationOfTime);

  at(kSunRow, kLeftColumn);
  printRiseLine(RiseLineBody::Sun, summary.sunEvents);
  at(kTwilightRow, kLeftColumn);
  printTwilightLine(summary.twilight, shown.localMidnight);

  at(kMoonRow, kLeftColumn);
  printRiseLine(RiseLineBody::Moon, summary.moonEvents);
  at(kMoonAgeRow, kLeftColumn);
  printMoonAgeLine(summary.moonAgeDays, summary.moonIlluminatedFraction);

  for (std::size_t i = 0; i < summary.phases.size(); ++i) {
    at(kFirstPhaseRow + static_cast<int>(i), kPhaseColumn);
    printPhaseLine(summary.phases[i], session.zoneHours);
  }

  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    const int row = kFirstPlanetRow + static_cast<int>(i);
    // The last planet takes the notice's row: the notice's cells are
    // blanked first.
    if (row == kNoticeRow) {
      at(kNoticeRow, 1);
      screen::print(std::string(kClosingBlanks, ' '));
    }
    at(row, kLeftColumn);
    screen::print(shown.planetLabels[i]);
    at(row, kPlanetRiseColumn);
    printPlanetLine(summary, i);
  }
}
