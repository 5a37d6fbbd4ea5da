// Drawing primitives of the text screen: the colour schemes, saving and
// restoring a rectangle of cells around a pop-up, clearing rows, the
// double-line box with its shadow and title, and the heading rows.
// Rows and columns count from 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/ui_settings.h"

// Current colours = normalForeground on normalBackground.
void setNormalColours();

// The night scheme's name, as shellState.colourScheme holds it.
inline constexpr const char* kNightScheme = "R";

// Sets the twelve colour fields of the state for the scheme: "COL" (an empty
// scheme becomes "COL") the colour column, kNightScheme the night column,
// any other text the monochrome column; "COL" on a monochrome adapter
// changes nothing. The night scheme also maps every colour drawn to its
// reds (screen::setAttributeMap), the others draw colours as asked. Then
// the normal colours become current.
void applyColourScheme(std::string& scheme);

// The text colours on their backgrounds (foreground 0-15, background 0-7)
// that the screens draw in the scheme applied now (through its attribute
// map), for the contrast check of the schemes.
std::vector<std::pair<int, int>> schemeTextColours();

// The display is always a colour adapter to the program; a terminal without
// colours is the backend's concern.
bool isColourDisplay();
// Segment of the text cells: 0xB000 monochrome, 0xB800 colour.
int displaySegment();

// Bytes of a saved rectangle: (right - left + 1) * (bottom - top + 1) * 2.
int regionBytes(int left, int right, int top, int bottom);

// A saved rectangle: one element per byte, character then attribute of each
// cell, row by row from the top, each row from the left.
using RegionBuffer = std::vector<int16>;

// Copies the cells of the rectangle into the buffer (sized regionBytes + 1).
// Cells beyond the screen's edges are saved as zero and never written back.
void saveRegion(int left, int right, int top, int bottom, RegionBuffer& buffer, int segment);
// Writes a buffer saved from the same rectangle back to its cells.
void restoreRegion(int left, int right, int top, int bottom, const RegionBuffer& buffer, int segment);

// Each row from first to last: 80 blanks from column 1 in the current colours.
void clearRows(int first, int last);

// The double-line box from (top, left) to (bottom, right), corners rounded to
// the nearest integer with halves to even, in the frame colours; its shadow
// of full blocks in the shadow colour on black, one row below and two
// columns right; and the title, bracketed by "╣" and "╠" (written back to the
// caller's string unless already bracketed), centred on the top row.
void drawBox(float top, float left, float bottom, float right, int frameForeground,
             int frameBackground, int shadowColour, std::string& title);

// The heading rows. An empty text or the title line: the header (rows 1 and
// 2, the row is ignored). Any other text: a title centred on the row, its
// characters past the 70th on the next row.
void showHeading(std::string& text, int row);

// The time-zone heading of the summary on the row (and the next cleared):
// UI string of the zone, then the zone (hours, east positive).
void showZoneHeading(double zoneHours, int row);
