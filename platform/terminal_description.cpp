#include "platform/terminal_description.h"

#include <curses.h>
#include <term.h>

bool terminalDescribed(int outputDescriptor) {
  int found = 0;
  if (setupterm(nullptr, outputDescriptor, &found) != OK) return false;
  // Only a question: the description read is given back before newterm
  // reads its own.
  TERMINAL* description = set_curterm(nullptr);
  del_curterm(description);
  return true;
}
