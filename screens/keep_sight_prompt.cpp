/*
 * Shows the caller's status text, waits for one key and turns F into keepPendingSight; a refusal
 * is beeped and its reason stays until another key.
 */
#include "screens/keep_sight_prompt.h"

#include "platform/keyboard.h"
#include "screens/kept_sights.h"
#include "ui/modal_loop.h"
#include "ui/status_rows.h"

bool offerToKeepPendingSight(const std::string& status) {
  std::string shown = status;
  showStatus(shown);
  const Key key = foldKey(runKeyPrompt());
  bool kept = false;
  if (key == "F") {
    const std::string fault = keepPendingSight();
    kept = fault.empty();
    if (!kept) {
      beep();
      std::string why = fault;
      showStatus(why);
      runKeyPrompt();
    }
  }
  // Runs whatever the key was, so this sight is no longer fresh.
  markPendingSightSeen();
  return kept;
}
