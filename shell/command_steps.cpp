/*
 * Runs an optional print step and notes its result in the shared shell state.
 */
#include "shell/command_steps.h"

#include "platform/printer.h"
#include "report/sun_moon_report.h"
#include "shell/failure_texts.h"
#include "ui/shell_state.h"
#include "ui/ui_settings.h"

void printReportWhenAsked(const Session& session) {
  // The option is tested first, so when off nothing prints; a false result leaves the earlier
  // notice standing.
  if (session.preferences.autoPrintReport && printSunMoonReport(session, shellState.planetChoices)) {
    shellState.statusNotice = reportPrintedText(printerDestination(), uiSettings.language);
  }
}
