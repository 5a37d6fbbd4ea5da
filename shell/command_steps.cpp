#include "shell/command_steps.h"

#include "ui/ui_settings.h"
#include "report/sun_moon_report.h"
#include "screens/kept_sights.h"
#include "screens/sextant_reduction.h"
#include "screens/star_screen.h"
#include "screens/summary_screen.h"
#include "platform/printer.h"
#include "shell/failure_texts.h"
#include "ui/formatting.h"
#include "ui/shell_state.h"

void showStarAgainStep(const StarRecord& star, const std::string& chosenName, const Session& session) {
  showSouthLetter(false);
  showStarScreen(star, chosenName, session);
}

void withoutSightQuestionsStep(void (*draw)()) {
  const SightQuestionsHeld held;
  draw();
}

// The summary, then the printed report when the option asks for it.
void showSunMoonSummaryStep(const Session& session) {
  showSunMoonSummary(session);
  if (session.preferences.autoPrintReport && printSunMoonReport(session)) {
    shellState.statusNotice = reportPrintedText(printerDestination(), uiSettings.language);
  }
}

