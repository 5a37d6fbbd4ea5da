/*
 * Alternates a screen's draw with its key handler until the handler closes it; a nested runModal
 * call holds the outer loop until it returns.
 */
#include "ui/modal_loop.h"

#include "platform/backend.h"

namespace {

Key nextKey(const ModalScreen& screen) {
  if (!screen.live) return waitKey();
  for (;;) {
    const Key key = inkey();
    if (!key.empty()) return key;
    currentBackend()->idle();
    screen.draw();
  }
}

}  // namespace

void runModal(const ModalScreen& screen) {
  screen.draw();
  for (;;) {
    switch (screen.onKey(nextKey(screen))) {
      case ModalAction::Stay:
        screen.draw();
        break;
      case ModalAction::Beep:
        // Nothing is redrawn here, though a live screen still draws while waiting.
        beep();
        break;
      case ModalAction::Close:
        return;
    }
  }
}

Key runKeyPrompt() {
  Key read;
  // The empty draw leaves the cells untouched.
  runModal({[] {}, [&read](const Key& key) {
              read = key;
              return ModalAction::Close;
            }});
  return read;
}
