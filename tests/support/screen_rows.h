// Reading rows of the text screen and of its dumps in the tests.
//
//   EXPECT_EQ(dumpRow(run.dumpText, 3).substr(0, 9), "Latitude:");
//   EXPECT_NE(screenRow(25).find("Esc"), std::string::npos);
#pragma once

#include <string>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace test_screen {

// Row n (1 to 25) of a dump, as the dump has it (UTF-8, trailing blanks
// removed); an empty text past its end.
inline std::string dumpRow(const std::string& dump, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) {
    start = dump.find('\n', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  return dump.substr(start, dump.find('\n', start) - start);
}

// Row n (1 to 25) of the screen, all 80 columns, as UTF-8.
inline std::string screenRow(int row) { return cp437::toUtf8(screen::rowText(row)); }

// The characters (UTF-8) of `length` cells of a screen row from a column.
inline std::string screenTextAt(int row, int column, int length) {
  return cp437::toUtf8(
      screen::rowText(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length)));
}

}  // namespace test_screen
