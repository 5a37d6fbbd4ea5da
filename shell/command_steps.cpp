#include "shell/command_steps.h"

#include "engine/driver.h"
#include "engine/state.h"
#include "report/sun_moon_report.h"
#include "screens/kept_sights.h"
#include "screens/planet_screen.h"
#include "screens/sextant_reduction.h"
#include "screens/star_screen.h"
#include "screens/summary_screen.h"
#include "platform/printer.h"
#include "shell/failure_texts.h"
#include "ui/shell_state.h"

namespace {
int starScreenCount = 0;
}  // namespace

void installScreenHooksStep() {
  setPlanetScreenHook(showPlanetScreen);
  starScreenCount = 0;
  setStarScreenHook([] {
    ++starScreenCount;
    const StarReduction& r = lastStarReduction();
    showStarScreen(r.star, r.places.meanRightAscension, r.places.meanDeclination, r.places.nutatedRightAscension,
                   r.places.nutatedDeclination, r.places.apparentRightAscension, r.places.apparentDeclination);
  });
}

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

// The summary, then the printed report when the option asks for it.
void showSunMoonSummaryStep() {
  showSunMoonSummary();
  if (state.autoPrintReport == -1 && printSunMoonReport()) {
    shellState.statusNotice = reportPrintedText(printerDestination(), state.language);
  }
}

