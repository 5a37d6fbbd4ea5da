#include "screens/aries_screen.h"

#include <string>

#include "engine/state.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/windows.h"
#include "ui/screen_text.h"

namespace {

constexpr int kAriesTitleString = 177;
constexpr int kPositionString = 245;
constexpr int kHeightString = 69;
constexpr int kNavigationHeadingString = 198;
constexpr int kHourAngleString = 47;
constexpr int kSiderealTimeHeadingString = 197;
constexpr int kSiderealTimeString = 46;
constexpr int kTimeScalesHeadingString = 205;
constexpr int kEquationOfTimeString = 194;
constexpr int kDeltaTString = 172;

}  // namespace

void showAriesScreen() {
  state.modeWord.clear();
  clearRows(3, 23);
  std::string title = uiText(kAriesTitleString);
  showHeading(title, 4);

  drawInstantRow();

  screen::locate(7, 5);
  printText(uiText(kPositionString));
  printDegreesMinutes(state.observerLatitude, "##.###");
  printText(state.observerLatitude < 0.0 ? "S" : "N");
  printDegreesMinutes(state.observerLongitude, "##.###");
  printText(state.observerLongitude < 0.0 ? "E" : "W ");
  state.modeWord = "YES";
  printText(uiText(kHeightString));
  printObserverHeight();

  printAt(9, 5, uiText(kNavigationHeadingString));
  endLine();
  printText(uiText(kHourAngleString));
  printDegreesMinutes(state.greenwichSiderealTime, "##.#");

  printAt(12, 5, uiText(kSiderealTimeHeadingString));
  endLine();
  printText(uiText(kSiderealTimeString));
  printAngleDms(state.greenwichSiderealTime, 6);

  printAt(15, 5, uiText(kTimeScalesHeadingString));
  printAt(16, 9, uiText(kEquationOfTimeString));
  printTimeHms(state.equationOfTime, 4);
  printAt(17, 9, formatPicture(uiText(kDeltaTString), state.deltaT));
}
