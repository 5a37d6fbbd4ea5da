/*
 * Looks up UI strings and writes text in two ways: through the cursor with screen::print, or cell
 * by cell with the cursor left alone. putText takes the colours current at the call, so a caller
 * sets them first. trimmed touches no screen.
 */
#include "ui/screen_text.h"

#include <cstdint>

#include "ui/ui_settings.h"
#include "platform/screen.h"

// The table holds as many strings as the catalogue of ASTRING.TXT names.
static_assert(kUiStringNamed == kUiStringCount);

const std::string& uiText(UiString name) { return uiSettings.uiStrings[static_cast<std::size_t>(name)]; }

void printAt(int row, int column, const std::string& text) {
  screen::locate(row, column);
  screen::print(text);
}

void printText(const std::string& text) { screen::print(text); }

void endLine() {
  const int next = screen::cursorRow() + 1;
  screen::locate(next > kScreenRows ? kScreenRows : next, 1);
}

void putText(int row, int column, const std::string& text) {
  const std::uint8_t attribute = screen::currentAttribute();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    // Five letters from column 78 fill columns 78 to 80, and the last two are dropped.
    if (c > kScreenColumns) break;
    screen::setCell(row, c, Cell{static_cast<std::uint8_t>(text[i]), attribute});
  }
}

std::string trimmed(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  // For a text of blanks alone first has reached last, and the result is empty.
  return text.substr(first, last - first);
}
