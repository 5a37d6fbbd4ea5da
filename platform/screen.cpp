/*
 * Keeps one process-wide screen state that the free functions read and change. Text passes from
 * print to printCharacter, which wraps the cursor, looks up the current colours in the attribute
 * map and stores the resulting attribute in the cell; a later change of colours or map therefore
 * leaves written cells as they are. Cursor positions are stored unchecked, and bounds are tested
 * when a single cell is read or written.
 */
#include "platform/screen.h"

#include "platform/cp437.h"

namespace screen {
namespace {

AttributeMap identityMap() {
  AttributeMap map{};
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<std::uint8_t>(i);
  return map;
}

struct ScreenState {
  ScreenCells cells{};
  AttributeMap attributeMap = identityMap();
  int row = 1;
  int column = 1;
  int foreground = 7;
  int background = 0;
  bool cursorVisible = false;
  int columns = kScreenColumns;
};

ScreenState& s() {
  static ScreenState st;
  return st;
}

// Colours 20 on 1 give 0x94: 20 contains 16, so blink sets 0x80, the foreground is 4, and
// background 1 shifts to 0x10.
std::uint8_t attributeOf(int fg, int bg) {
  int blink = (fg & 16) ? 0x80 : 0;
  return static_cast<std::uint8_t>((fg & 0x0F) | ((bg & 0x07) << 4) | blink);
}

bool inside(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

}  // namespace

void setColours(int fg, int bg) {
  s().foreground = fg;
  s().background = bg;
}
int foreground() { return s().foreground; }
int background() { return s().background; }
std::uint8_t currentAttribute() { return mappedAttribute(s().foreground, s().background); }

void setAttributeMap(const AttributeMap& map) { s().attributeMap = map; }
void clearAttributeMap() { s().attributeMap = identityMap(); }
std::uint8_t mappedAttribute(int fg, int bg) { return s().attributeMap[attributeOf(fg, bg)]; }

void locate(int row, int column) {
  s().row = row;
  s().column = column;
}
int cursorRow() { return s().row; }
int cursorColumn() { return s().column; }
void showCursor(bool visible) { s().cursorVisible = visible; }
bool cursorVisible() { return s().cursorVisible; }

void printCharacter(std::uint8_t ch) {
  auto& st = s();
  // The wrap waits for the next character: from row 3, column 80 of 80, "AB" puts A in the last
  // cell and leaves the column at 81, and only B moves on to row 4, column 1.
  if (st.column > st.columns) {
    st.column = 1;
    ++st.row;
  }
  if (inside(st.row, st.column)) {
    st.cells[st.row - 1][st.column - 1] = Cell{ch, currentAttribute()};
  }
  ++st.column;
}

void print(const std::string& text) {
  for (unsigned char c : text) printCharacter(c);
}

void clear() {
  Cell blank{' ', currentAttribute()};
  for (auto& row : s().cells) row.fill(blank);
  locate(1, 1);
}

void setColumns(int columns) {
  // Widths other than 40 mean 80. The narrow mode only moves the wrap in printCharacter; the cell
  // array keeps its 80 columns, and setCell still reaches them.
  s().columns = (columns == 40) ? 40 : kScreenColumns;
  clear();
}
int columns() { return s().columns; }

Cell cellAt(int row, int column) {
  if (!inside(row, column)) return Cell{};
  return s().cells[row - 1][column - 1];
}

void setCell(int row, int column, Cell cell) {
  if (inside(row, column)) s().cells[row - 1][column - 1] = cell;
}

const ScreenCells& cells() { return s().cells; }

std::string rowText(int row) {
  std::string out;
  if (row < 1 || row > kScreenRows) return out;
  for (const Cell& c : s().cells[row - 1]) out += static_cast<char>(c.character);
  return out;
}

std::string dumpText() {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    // Converted before trimming; this works because in UTF-8 the space byte never occurs inside a
    // longer character.
    std::string line = cp437::toUtf8(rowText(r));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

std::string dumpAttributes() {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (const auto& row : s().cells) {
    for (const Cell& c : row) {
      out += hex[c.attribute >> 4];
      out += hex[c.attribute & 0x0F];
    }
    out += '\n';
  }
  return out;
}

void reset() {
  s() = ScreenState{};
  setColours(7, 0);
  clear();
}

}  // namespace screen
