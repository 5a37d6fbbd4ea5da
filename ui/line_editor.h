// The line editor of every prompt that takes typed text, apart from the
// screen: the text, the cursor and the first character shown, changed one
// key at a time, and drawn into a field of a given width that the text
// scrolls inside.
#pragma once

#include <cstddef>
#include <string>

#include "platform/keyboard.h"

struct LineEdit {
  std::string text;
  std::size_t cursor = 0;  // 0 .. text.size(): the gap the next character goes in
  std::size_t scroll = 0;  // the first character of the text shown in the field
};

enum class LineKeyResult {
  Editing,    // the line is still open
  Accepted,   // Enter: the text is taken
  Cancelled,  // Esc: the text is dropped
};

// Applies one key to the line: a printable character (code page 437 bytes
// 32 to 255 but 127) is inserted at the cursor while the text is shorter
// than maxLength; Backspace deletes the character before the cursor, Del the
// one at it; Left, Right, Home and End move the cursor; Enter accepts and
// Esc cancels; any other key changes nothing. Then scroll is set so that
// the cursor stays inside a field of width cells (a width of 0 counts as 1)
// and the field shows as much of the text as it can. Pure.
LineKeyResult applyLineKey(LineEdit& line, const Key& key, std::size_t maxLength, std::size_t width);

// What the field shows: width characters of the text from scroll, blanks
// after its end. Pure.
std::string visibleText(const LineEdit& line, std::size_t width);

// Writes the field at (row, column) in the current colours, never past
// column + width - 1 nor the screen's edge, and puts the cursor on the
// cursor's cell.
void drawLineEdit(const LineEdit& line, int row, int column, std::size_t width);
