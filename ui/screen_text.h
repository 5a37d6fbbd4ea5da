// The small text steps every screen is made of: a UI string by number, text
// at a row and column or at the cursor, the end of a line, text cut at the
// right edge, and a text without its blanks.
#pragma once

#include <string>

#include "ui/ui_string_names.h"

// The text of a UI string in the loaded language.
const std::string& uiText(UiString name);

// The string `offset` places after `first`, for the runs that the table
// keeps in order (menu titles, pull-down items, planet names).
constexpr UiString uiStringAfter(UiString first, int offset) {
  return static_cast<UiString>(static_cast<int>(first) + offset);
}

// Text at (row, column), then at the cursor; both move the cursor on and run
// into the next row past column 80.
void printAt(int row, int column, const std::string& text);
void printText(const std::string& text);

// The cursor to column 1 of the next row (it stays on the last row).
void endLine();

// Text from (row, column) in the current colours, cut at the right edge of
// the screen rather than running on into the next row; the cursor stays.
void putText(int row, int column, const std::string& text);

// The text without the blanks (spaces and tabs) at both ends.
std::string trimmed(const std::string& text);
