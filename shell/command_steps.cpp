#include "shell/command_steps.h"

#include "engine/driver.h"
#include "engine/state.h"
#include "report/sun_moon_report.h"
#include "screens/fix_screen.h"
#include "screens/kept_sights.h"
#include "screens/plan_screen.h"
#include "screens/aries_screen.h"
#include "screens/entry_form.h"
#include "screens/help_viewer.h"
#include "screens/moon_screen.h"
#include "screens/planet_screen.h"
#include "screens/sextant_reduction.h"
#include "screens/star_browser.h"
#include "screens/star_screen.h"
#include "screens/summary_screen.h"
#include "screens/sun_screen.h"
#include "screens/tides_screen.h"
#include "platform/printer.h"
#include "shell/configuration.h"
#include "shell/failure_texts.h"
#include "shell/options_screen.h"
#include "ui/pick_list.h"
#include "ui/shell_state.h"
#include "shell/text_pages.h"
#include "shell/title_screen.h"

void readConfigurationStep() { readConfiguration(); }

void showTitleScreenStep() { showTitleScreen(); }

void runEntryFormStep(const std::string& word) { runEntryForm(word); }

void refreshInstantStep() { recomputeInstant(); }

void computeEphemerisStep() { computeEphemeris(); }

namespace {
int starScreenCount = 0;
}  // namespace

void installScreenHooksStep() {
  setSettingsWriter(writeConfiguration);
  setPlanetScreenHook(showPlanetScreen);
  starScreenCount = 0;
  setStarScreenHook([] {
    ++starScreenCount;
    const StarReduction& r = lastStarReduction();
    showStarScreen(r.star, r.places.meanRightAscension, r.places.meanDeclination, r.places.nutatedRightAscension,
                   r.places.nutatedDeclination, r.places.apparentRightAscension, r.places.apparentDeclination);
  });
}

void showSunScreenStep() { showSunScreen(); }
void showMoonScreenStep() { showMoonScreen(); }
void showAriesScreenStep() { showAriesScreen(); }
void browseStarCatalogueStep(int variant) { browseStarCatalogue(variant); }

void showLastStarAgainStep() {
  // The star reduction takes the time and frame fields of a "StarNew" run.
  const StarRecord star = lastStarReduction().star;
  state.modeWord = "StarNew";
  computeEphemeris();
  reduceStarPlace(star);
}

int starScreensShown() { return starScreenCount; }

void withoutSightQuestionsStep(void (*draw)()) {
  const SightQuestionsHeld held;
  draw();
}

void pickPlanetStep() { pickPlanet(); }
void showSightPlanStep() { showSightPlanScreen(); }
void showFixScreenStep(bool keepPending) { showFixScreen(keepPending); }
bool freshPendingSightStep() { return freshPendingSight(); }
void markPendingSightSeenStep() { markPendingSightSeen(); }

void optionsScreenStep() { optionsScreen(state.language, state.heightUnitFactor, shellState.colourScheme); }

// The summary, then the printed report when the option asks for it.
void showSunMoonSummaryStep() {
  showSunMoonSummary();
  if (state.autoPrintReport == -1 && printSunMoonReport()) {
    shellState.statusNotice = reportPrintedText(printerDestination(), state.language);
  }
}

void showSunMoonSummaryOnlyStep() { showSunMoonSummary(); }
void showTidesScreenStep() { showTidesScreen(); }
void showNoticeStep() { showNotice(); }
void showHelpStep() { showHelp(); }
void showTextPagesStep(const std::string& fileName) { showTextPages(fileName); }
