#include "screens/aries_screen.h"

#include <string>

#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/windows.h"
#include "ui/screen_text.h"

namespace {


}  // namespace

void showAriesScreen(const Session& session) {
  drawAriesScreen(session, computeSeriesPlace(Body::Sun, instantOf(session), session.observer));
}

void drawAriesScreen(const Session& session, const Place& sun) {
  showSouthLetter(false);
  clearRows(3, 23);
  std::string title = uiText(UiString::AriesTitle);
  showHeading(title, 4);

  drawInstantRow(session);

  screen::locate(7, 5);
  printText(uiText(UiString::AriesPosition));
  const double west = -session.observer.longitude;
  printDegreesMinutes(session.observer.latitude, "##.###");
  printText(session.observer.latitude < 0.0 ? "S" : "N");
  printDegreesMinutes(west, "##.###");
  printText(west < 0.0 ? "E" : "W ");
  showSouthLetter(true);
  printText(uiText(UiString::AriesHeightAfterPosition));
  printObserverHeight(session);

  printAt(9, 5, uiText(UiString::NavigationHeading));
  endLine();
  printText(uiText(UiString::AriesHourAngleLabel));
  printDegreesMinutes(sun.greenwichApparentSiderealTime, "##.#");

  printAt(12, 5, uiText(UiString::AriesSiderealTimeHeading));
  endLine();
  printText(uiText(UiString::AriesSiderealTimeLabel));
  printAngleDms(sun.greenwichApparentSiderealTime, 6);

  printAt(15, 5, uiText(UiString::AriesTimeScalesHeading));
  printAt(16, 9, uiText(UiString::AriesEquationOfTimeLabel));
  printTimeHms(sun.equationOfTime, 4);
  printAt(17, 9, formatPicture(uiText(UiString::AriesDeltaTPicture), instantOf(session).deltaTSeconds()));
}
