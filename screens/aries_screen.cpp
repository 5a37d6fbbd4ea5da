/*
 * Shows the Greenwich sidereal time, the equation of time and Delta T for the session's instant.
 * Opening asks the engine once for the Sun's place and keeps the results beside a copof the
 * session; drawing reads only that state, so a redraw needs no new computation and shows the same
 * instant.
 */
#include "screens/aries_screen.h"

#include <string>

#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/windows.h"
#include "engine/place.h"
#include "ui/screen_text.h"

AriesScreen openAriesScreen(const Session& session) {
  const Instant instant = instantOf(session);
  const Place sun = computeSeriesPlace(Body::Sun, instant, session.observer);
  AriesScreen shown;
  shown.session = session;
  shown.siderealTime = sun.greenwichApparentSiderealTime;
  shown.equationOfTime = sun.equationOfTime;
  shown.deltaTSeconds = instant.deltaTSeconds();
  return shown;
}

void drawAriesScreen(const AriesScreen& shown) {
  const Session& session = shown.session;
  clearRows(3, 23);
  std::string title = uiText(UiString::AriesTitle);
  showHeading(title, 4);

  drawInstantRow(session);

  screen::locate(7, 5);
  printText(uiText(UiString::AriesPosition));
  // West counts as positive here, the reverse of the session's longitude: 10 degrees east becomes
  // -10 and takes the letter E, while Greenwich itself takes W.
  const double west = -session.observer.longitude;
  printDegreesMinutes(session.observer.latitude, "##.###", SignSlot::Blank);
  printText(session.observer.latitude < 0.0 ? "S" : "N");
  printDegreesMinutes(west, "##.###", SignSlot::Blank);
  printText(west < 0.0 ? "E" : "W ");
  printText(uiText(UiString::AriesHeightAfterPosition));
  printObserverHeight(session);

  printAt(9, 5, uiText(UiString::NavigationHeading));
  endLine();
  printText(uiText(UiString::AriesHourAngleLabel));
  // The hour angle of Aries is the sidereal time itself, so this one value is printed here and
  // again by printAngleDms below.
  printDegreesMinutes(shown.siderealTime, "##.#", SignSlot::SouthLetter);

  printAt(12, 5, uiText(UiString::AriesSiderealTimeHeading));
  endLine();
  printText(uiText(UiString::AriesSiderealTimeLabel));
  printAngleDms(shown.siderealTime, 6);

  printAt(15, 5, uiText(UiString::AriesTimeScalesHeading));
  printAt(16, 9, uiText(UiString::AriesEquationOfTimeLabel));
  printTimeHms(shown.equationOfTime, 4);
  printAt(17, 9, formatPicture(uiText(UiString::AriesDeltaTPicture), shown.deltaTSeconds));
}
