#include "shell/command_steps.h"

#include "core/calendar.h"
#include "core/driver.h"
#include "core/state.h"
#include "platform/clock.h"
#include "screens/help_viewer.h"
#include "screens/star_browser.h"
#include "screens/tides_screen.h"
#include "shell/configuration.h"
#include "shell/options_screen.h"
#include "shell/pick_list.h"
#include "shell/shell_state.h"
#include "shell/text_pages.h"
#include "shell/title_screen.h"

void readConfigurationStep() { readConfiguration(); }

void showTitleScreenStep() { showTitleScreen(); }

void runEntryFormStep(const std::string& word) {
  // Until the entry form lands, "Start" takes the instant from the clock and
  // the dialogs of the other words do nothing.
  if (word == "Start") setInstantFromClock();
}

void setInstantFromClock() {
  const ClockReading now = readClock();
  const double secondsOfDay = now.hour * 3600.0 + now.minute * 60.0 + now.second;
  state.instantDate0 = CalendarDate{static_cast<int16>(now.year), static_cast<int16>(now.month),
                                    static_cast<double>(now.day)};
  state.instantDate = state.instantDate0;
  state.instantDate.day += secondsOfDay / 86400.0;
  state.julianDay = calendarToJulianDay(state.instantDate);
  state.julianCenturies = toJulianCenturies(state.julianDay);
  state.julianCenturies0h = toJulianCenturies(calendarToJulianDay(state.instantDate0));
}

void computeEphemerisStep() { computeEphemeris(); }

// Land with the body screens: showSunScreen(), showMoonScreen(),
// showAriesScreen().
void showSunScreenStep() {}
void showMoonScreenStep() {}
void showAriesScreenStep() {}
void browseStarCatalogueStep(int variant) { browseStarCatalogue(variant); }

void pickPlanetStep() { pickPlanet(); }

void optionsScreenStep() { optionsScreen(state.language, state.heightUnitFactor, shellState.colourScheme); }

// Lands with its screen: showSunMoonSummary().
void showSunMoonSummaryStep() {}
void showTidesScreenStep() { showTidesScreen(); }
void showNoticeStep() { showNotice(); }
void showHelpStep() { showHelp(); }
void showTextPagesStep(const std::string& fileName) { showTextPages(fileName); }
