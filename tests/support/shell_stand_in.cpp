// Linked into the program only while the shell's own source is not in the
// tree: a screen that says so, waits for a key and ends, so that the
// command line, the backends and the terminal tests have a program to run.
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/shell.h"

void runShell() {
  screen::setColours(15, 1);
  screen::clear();
  screen::locate(2, 3);
  screen::print("\xC9\xCD\xCD\xBB tolmera: the shell is not built yet; press a key \xC9\xCD\xCD\xBB");
  waitKey();
  throw ProgramEnd{0};
}
