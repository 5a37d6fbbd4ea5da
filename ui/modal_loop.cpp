#include "ui/modal_loop.h"

void runModal(const ModalScreen& screen) {
  screen.draw();
  for (;;) {
    switch (screen.onKey(waitKey())) {
      case ModalAction::Stay:
        screen.draw();
        break;
      case ModalAction::Beep:
        beep();
        break;
      case ModalAction::Close:
        return;
    }
  }
}
