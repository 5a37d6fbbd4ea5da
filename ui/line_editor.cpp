/*
 * Edits a line of text that the caller holds. A key changes the text or the cursor, then the
 * scroll follows so that the cursor stays in the field. Drawing only reads this state, so it
 * should be given the width the keys were applied with.
 */
#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "platform/screen.h"

namespace {

bool isPrintable(const Key& key) {
  if (key.size() != 1) return false;
  // Unsigned, because a signed char would make the bytes from 0x80 up negative and refuse accented
  // letters.
  const auto c = static_cast<unsigned char>(key[0]);
  return c >= 0x20 && c != 0x7F;
}

// The cursor inside the field, and no blank cells left at the end of the
// field while text lies before its start.
void keepCursorShown(LineEdit& line, std::size_t width) {
  const std::size_t cells = line.text.size() + 1;  // the cell after the text holds the cursor at the end
  // Example: 12 characters make 13 cells, so in a width of 10 scroll is at most 3, and cursor 12
  // falls in the last cell.
  line.scroll = std::min(line.scroll, cells > width ? cells - width : 0);
  if (line.cursor < line.scroll) line.scroll = line.cursor;
  if (line.cursor >= line.scroll + width) line.scroll = line.cursor - width + 1;
}

}  // namespace

LineKeyResult applyLineKey(LineEdit& line, const Key& key, std::size_t maxLength, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  // A cursor beyond the text would make the erase and insert calls below throw.
  line.cursor = std::min(line.cursor, line.text.size());
  if (key == Key(1, keys::kEnter)) return LineKeyResult::Accepted;
  if (key == Key(1, keys::kEscape)) return LineKeyResult::Cancelled;
  if (key == Key(1, keys::kBackspace)) {
    if (line.cursor > 0) line.text.erase(--line.cursor, 1);
  } else if (isExtendedKey(key, keys::kDelete)) {
    if (line.cursor < line.text.size()) line.text.erase(line.cursor, 1);
  } else if (isExtendedKey(key, keys::kLeft)) {
    if (line.cursor > 0) --line.cursor;
  } else if (isExtendedKey(key, keys::kRight)) {
    if (line.cursor < line.text.size()) ++line.cursor;
  } else if (isExtendedKey(key, keys::kHome)) {
    line.cursor = 0;
  } else if (isExtendedKey(key, keys::kEnd)) {
    line.cursor = line.text.size();
  } else if (isPrintable(key) && line.text.size() < maxLength) {
    line.text.insert(line.cursor++, 1, key[0]);
  }
  keepCursorShown(line, width);
  return LineKeyResult::Editing;
}

std::string visibleText(const LineEdit& line, std::size_t width) {
  // substr throws when its start lies beyond the text, so such a scroll gives an all-blank field.
  std::string shown = line.scroll < line.text.size() ? line.text.substr(line.scroll, width) : std::string();
  shown.resize(width, ' ');
  return shown;
}

void drawLineEdit(const LineEdit& line, int row, int column, std::size_t width) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return;
  width = std::min<std::size_t>(std::max<std::size_t>(width, 1), static_cast<std::size_t>(kScreenColumns - column + 1));
  const std::string shown = visibleText(line, width);
  const std::uint8_t attribute = screen::currentAttribute();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    screen::setCell(row, column + static_cast<int>(i), Cell{static_cast<std::uint8_t>(shown[i]), attribute});
  }
  const std::size_t offset = line.cursor >= line.scroll ? line.cursor - line.scroll : 0;
  // When the screen's edge cut the width, the cursor may lie beyond the field; it then rests on
  // the last cell.
  screen::locate(row, column + static_cast<int>(std::min(offset, width - 1)));
}
