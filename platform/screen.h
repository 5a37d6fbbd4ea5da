// The text screen: 25 rows of 80 cells (the program's "display memory"),
// each a code page 437 character and an attribute, with a cursor and the
// current colours. Every screen of the program writes only here; a backend
// mirrors the cells to a terminal when the program waits for a key.
// Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// Attribute in the PC's layout: bits 0-3 foreground (0-15), bits 4-6
// background (0-7), bit 7 blink.
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

// The sixteen colours of the text screen by their numbers: a foreground takes
// any of them, a background the first eight.
namespace colour {
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kBrightWhite = 15,
};
}  // namespace colour

namespace screen {

// Colours in the design's numbering: foreground 0-15, plus 16 for blinking;
// background 0-7 (higher values keep their low three bits).
void setColours(int foreground, int background);
int foreground();
int background();
// The attribute that text written now gets: the current colours through the
// attribute map.
std::uint8_t currentAttribute();

// A table from the attribute of the colours set to the attribute written:
// a scheme that draws every colour in its own few (the night scheme's reds)
// maps the colours the screens ask for. reset() and clearAttributeMap()
// bring back the identity.
using AttributeMap = std::array<std::uint8_t, 256>;
void setAttributeMap(const AttributeMap& map);
void clearAttributeMap();
// The attribute the colours fg on bg are written with.
std::uint8_t mappedAttribute(int fg, int bg);

void locate(int row, int column);
int cursorRow();
int cursorColumn();
void showCursor(bool visible);
bool cursorVisible();

// Writes code page 437 text at the cursor in the current colours and moves
// the cursor on; past the last column it goes on at the start of the next
// row, and nothing is written past the last row.
void print(const std::string& text);
void printCharacter(std::uint8_t character);

// Fills the whole screen with blanks in the current colours; cursor home.
void clear();

// 80 columns, or the 40-column mode of the title screen (each cell drawn
// twice as wide by the terminal). Switching clears the screen.
void setColumns(int columns);
int columns();

Cell cellAt(int row, int column);
void setCell(int row, int column, Cell cell);
const ScreenCells& cells();

// The characters of one row (code page 437), all columns.
std::string rowText(int row);

// The 25 rows as UTF-8, trailing blanks removed, each ended by '\n'.
std::string dumpText();
// The attributes as two hexadecimal digits a cell, a row a line.
std::string dumpAttributes();

// Back to the state of a new run: blanks in 7 on 0, cursor home and hidden,
// 80 columns.
void reset();

}  // namespace screen
