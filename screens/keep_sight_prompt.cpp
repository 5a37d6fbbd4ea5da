#include "screens/keep_sight_prompt.h"

#include "platform/keyboard.h"
#include "screens/kept_sights.h"
#include "ui/modal_loop.h"
#include "ui/status_rows.h"

void offerToKeepPendingSight(const std::string& status) {
  std::string shown = status;
  showStatus(shown);
  const Key key = foldKey(runKeyPrompt());
  if (key == "F") {
    const std::string fault = keepPendingSight();
    if (!fault.empty()) {
      beep();
      std::string why = fault;
      showStatus(why);
      runKeyPrompt();
    }
  }
  markPendingSightSeen();
}
