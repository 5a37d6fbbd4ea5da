// The screen as the terminal backend draws it, in plain types: the backend's
// file includes ncurses, whose names collide with the screen's, so it reads
// the cells through this copy.
#pragma once

#include <cstdint>

struct TerminalSnapshot {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  std::uint8_t character[kRows][kColumns];
  std::uint8_t attribute[kRows][kColumns];
  int columns = 80;  // 80, or 40 in the title screen's mode
  int cursorRow = 1, cursorColumn = 1;
  bool cursorVisible = false;
};

void takeTerminalSnapshot(TerminalSnapshot& snapshot);
