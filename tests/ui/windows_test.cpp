// Colour schemes, saved regions, boxes and headings on the screen cells.
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/screen.h"
#include "support/ui_text.h"
#include "ui/shell_state.h"

namespace {

// The attribute byte of foreground fg on background bg.
int attribute(int fg, int bg) { return (fg & 15) | ((bg & 7) << 4); }

// Characters of a row from a column, as many as `length`.
std::string textAt(int row, int column, std::size_t length) {
  return screen::rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    std::string scheme = "COL";
    applyColourScheme(scheme);
  }
  void TearDown() override {
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
  }
};

struct SchemeCase {
  const char* scheme;
  const char* after;
  int values[12];  // the twelve colour fields in the order of the table
};

const SchemeCase kSchemes[] = {
    {"COL", "COL", {7, 1, 0, 4, 0, 15, 0, 7, 14, 0, 1, 7}},
    {"", "COL", {7, 1, 0, 4, 0, 15, 0, 7, 14, 0, 1, 7}},
    {"B", "B", {7, 0, 7, 7, 0, 0, 0, 7, 15, 0, 15, 0}},
    {"col", "col", {7, 0, 7, 7, 0, 0, 0, 7, 15, 0, 15, 0}},
};

TEST_F(Windows, colour_schemes_set_all_twelve_colours_and_the_normal_colours) {
  for (const SchemeCase& c : kSchemes) {
    resetState();
    resetUiSettings();
    std::string scheme = c.scheme;
    applyColourScheme(scheme);
    EXPECT_EQ(scheme, c.after);
    const int got[12] = {uiSettings.normalForeground, uiSettings.normalBackground, uiSettings.fieldBackground,
                         uiSettings.bannerBackground, uiSettings.statusBackground, uiSettings.fieldForeground,
                         uiSettings.menuForeground,   uiSettings.menuBackground,   uiSettings.alertForeground,
                         uiSettings.selectionBackground, uiSettings.boxForeground, uiSettings.boxBackground};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], c.values[i]) << c.scheme << " field " << i;
    EXPECT_EQ(screen::foreground(), c.values[0]);
    EXPECT_EQ(screen::background(), c.values[1]);
  }
}

TEST_F(Windows, the_display_is_a_colour_adapter) {
  EXPECT_TRUE(isColourDisplay());
  EXPECT_EQ(displaySegment(), 0xB800);
}

TEST_F(Windows, saved_region_is_byte_exact_and_restores_every_cell) {
  // A screen with a different character and attribute in every cell.
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      screen::setCell(r, c, Cell{static_cast<std::uint8_t>(32 + (r * 7 + c) % 200),
                                 static_cast<std::uint8_t>((r * 13 + c * 3) % 256)});
    }
  }
  const ScreenCells before = screen::cells();
  RegionBuffer buffer;
  saveRegion(30, 50, 8, 21, buffer, displaySegment());
  ASSERT_EQ(buffer.size(), static_cast<std::size_t>(regionBytes(30, 50, 8, 21)) + 1);
  EXPECT_EQ(regionBytes(30, 50, 8, 21), 21 * 14 * 2);
  // Character then attribute, row by row from the top left.
  EXPECT_EQ(buffer[0], before[7][29].character);
  EXPECT_EQ(buffer[1], before[7][29].attribute);
  EXPECT_EQ(buffer[2], before[7][30].character);
  EXPECT_EQ(buffer[42], before[8][29].character);
  EXPECT_EQ(buffer[43], before[8][29].attribute);

  std::string title = "Planets";
  drawBox(8, 30, 20, 48, 14, 3, 0, title);
  EXPECT_NE(screen::cells(), before);
  restoreRegion(30, 50, 8, 21, buffer, displaySegment());
  EXPECT_EQ(screen::cells(), before);
}

TEST_F(Windows, region_reaching_past_the_screen_is_clipped) {
  RegionBuffer buffer;
  saveRegion(75, 82, 24, 26, buffer, displaySegment());
  EXPECT_EQ(buffer.size(), static_cast<std::size_t>(8 * 3 * 2 + 1));
  screen::setCell(25, 80, Cell{'X', 0x1F});
  restoreRegion(75, 82, 24, 26, buffer, displaySegment());
  EXPECT_EQ(screen::cellAt(25, 80).character, ' ');
  // A buffer too small for the rectangle is refused rather than overread.
  RegionBuffer small(3, 0);
  restoreRegion(1, 80, 1, 25, small, displaySegment());
  EXPECT_EQ(screen::cellAt(1, 1).character, ' ');
}

TEST_F(Windows, clear_rows_writes_blanks_in_the_current_colours) {
  screen::locate(5, 1);
  screen::print("text");
  screen::setColours(14, 4);
  clearRows(5, 6);
  for (int c = 1; c <= kScreenColumns; ++c) {
    EXPECT_EQ(screen::cellAt(5, c), (Cell{' ', static_cast<std::uint8_t>(attribute(14, 4))}));
    EXPECT_EQ(screen::cellAt(6, c).attribute, attribute(14, 4));
  }
  EXPECT_EQ(screen::cellAt(7, 1).attribute, attribute(7, 0));  // untouched since the reset
}

TEST_F(Windows, box_frame_and_shadow) {
  std::string noTitle;
  drawBox(3, 5, 6, 10, 15, 3, 0, noTitle);
  EXPECT_EQ(textAt(3, 5, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(textAt(4, 5, 6), "\xBA    \xBA");
  EXPECT_EQ(textAt(5, 5, 6), "\xBA    \xBA");
  EXPECT_EQ(textAt(6, 5, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(screen::cellAt(3, 5).attribute, attribute(15, 3));
  // Shadow: two blocks right of rows 4 to 7, and row 7 from column 7.
  EXPECT_EQ(textAt(3, 11, 2), "  ");
  for (int r = 4; r <= 7; ++r) EXPECT_EQ(textAt(r, 11, 2), "\xDB\xDB") << r;
  EXPECT_EQ(textAt(7, 5, 8), "  \xDB\xDB\xDB\xDB\xDB\xDB");
  EXPECT_EQ(screen::cellAt(7, 7).attribute, attribute(0, 0));
  EXPECT_EQ(noTitle, "");
}

struct TitleCase {
  float top, left, bottom, right;
  const char* title;
  int column;  // where the bracketed title starts, worked by hand
};

// The title is centred between the corners: as many blank frame columns on
// its left as on its right, the odd one (when there is one) on the right.
const TitleCase kTitles[] = {
    {3, 10, 6, 30, "AB", 18},     // 19 inside, 15 spare: 7 on the left (11..17), 8 on the right
    {3, 10, 6, 31, "AB", 19},     // 20 inside, 16 spare: 8 and 8
    {3, 11, 6, 32, "AB", 20},     // 20 inside, 16 spare: 8 and 8
    {10, 17, 19, 62, "XYZ", 37},  // 44 inside, 39 spare: 19 and 20
    {3, 9.5f, 6, 30.5f, "AB", 18},  // corners 9.5 and 30.5 round to 10 and 30
    {3, 10.5f, 6, 30, "AB", 18},  // 10.5 rounds to 10
};

TEST_F(Windows, box_title_is_centred_between_the_corners) {
  for (const TitleCase& c : kTitles) {
    screen::reset();
    std::string title = c.title;
    drawBox(c.top, c.left, c.bottom, c.right, 14, 3, 0, title);
    std::string bracketed = std::string("\xB9") + c.title + "\xCC";
    EXPECT_EQ(title, bracketed);
    int row = static_cast<int>(c.top);
    EXPECT_EQ(textAt(row, c.column, bracketed.size()), bracketed) << c.title << " " << c.right;
    EXPECT_EQ(screen::cellAt(row, c.column - 1).character, 0xCD);
  }
}

TEST_F(Windows, box_corner_at_a_half_rounds_to_even) {
  std::string noTitle;
  drawBox(2.5f, 4.5f, 5.5f, 9.5f, 15, 3, 0, noTitle);  // rows 2..6, columns 4..10
  EXPECT_EQ(textAt(2, 4, 7), "\xC9\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(textAt(6, 4, 7), "\xC8\xCD\xCD\xCD\xCD\xCD\xBC");
}

TEST_F(Windows, bracketed_title_is_not_bracketed_again) {
  std::string title = "AB";
  drawBox(3, 10, 6, 30, 14, 3, 0, title);
  drawBox(3, 10, 6, 30, 14, 3, 0, title);
  EXPECT_EQ(title, "\xB9" "AB\xCC");
  EXPECT_EQ(textAt(3, 18, 4), "\xB9" "AB\xCC");
}

TEST_F(Windows, box_at_the_right_edge_does_not_spill_into_the_next_row) {
  std::string noTitle;
  drawBox(3, 70, 5, 79, 15, 3, 0, noTitle);
  EXPECT_EQ(screen::cellAt(4, 80).character, 0xDB);
  EXPECT_EQ(screen::cellAt(5, 1).character, ' ');
}

TEST_F(Windows, heading_of_70_characters_uses_one_row) {
  std::string text(70, 'a');
  screen::setColours(7, 1);
  showHeading(text, 3);
  // c = floor((80 - 70) / 2) - 1 = 4, raised to 5: columns 5 to 74.
  EXPECT_EQ(screen::rowText(3), std::string(4, ' ') + text + std::string(6, ' '));
  EXPECT_EQ(screen::rowText(4), std::string(80, ' '));
  EXPECT_EQ(screen::cellAt(3, 5).attribute, attribute(15, 1));
  EXPECT_EQ(screen::foreground(), 7);
}

TEST_F(Windows, heading_of_71_characters_puts_one_centred_on_the_next_row) {
  std::string text = std::string(70, 'a') + "Z";
  showHeading(text, 3);
  // First row as for 70; the rest "Z" at floor((80 - 1) / 2) - 1 = 38.
  EXPECT_EQ(screen::rowText(3), std::string(4, ' ') + std::string(70, 'a') + std::string(6, ' '));
  EXPECT_EQ(screen::rowText(4), std::string(37, ' ') + "Z" + std::string(42, ' '));
  EXPECT_EQ(screen::cellAt(4, 38).attribute, attribute(15, 1));
}

TEST_F(Windows, short_heading_is_centred_and_clears_two_rows) {
  screen::locate(8, 1);
  screen::print("old text on the second row");
  std::string text = "0123456789";
  showHeading(text, 7);
  // floor((80 - 10) / 2) - 1 = 34.
  EXPECT_EQ(textAt(7, 34, 10), text);
  EXPECT_EQ(screen::cellAt(7, 33).character, ' ');
  EXPECT_EQ(screen::rowText(8), std::string(80, ' '));
}

TEST_F(Windows, header_mode_fills_rows_1_and_2) {
  shellState.titleLine = "TOLMERA TEST";  // 12 characters: column 33
  setUiText(UiString::HeaderText, "Header row one");
  std::string text = shellState.titleLine;
  showHeading(text, 9);
  EXPECT_EQ(textAt(1, 12, 14), "Header row one");
  EXPECT_EQ(textAt(2, 33, 12), "TOLMERA TEST");
  for (int c = 1; c <= kScreenColumns; ++c) {
    EXPECT_EQ(screen::cellAt(1, c).attribute, attribute(15, 0)) << c;
    EXPECT_EQ(screen::cellAt(2, c).attribute, attribute(15, 0)) << c;
  }
  EXPECT_EQ(screen::rowText(9), std::string(80, ' '));
  std::string empty;
  showHeading(empty, 9);
  EXPECT_EQ(screen::rowText(2), std::string(80, ' '));
}

// The time-zone heading: the label, "+" for a zone not below -0.0001 h
// (below it the formatter's own sign stands right after the label), and the
// zone in hours and minutes through the time formatter, in white on the
// normal background; the row below and the word passed in are left alone.
TEST_F(Windows, zone_heading_shows_the_zone_in_hours_and_minutes) {
  struct Case {
    double zone;  // hours
    const char* shown;
  };
  const Case cases[] = {
      {0.0, "Local times, zone UT + 0h  0m"},
      {5.5, "Local times, zone UT + 5h 30m"},
      {-5.5, "Local times, zone UT - 5h 30m"},
      {-1.0, "Local times, zone UT - 1h  0m"},
      {-0.00005, "Local times, zone UT + 0h  0m"},  // above -0.0001 h: "+"
      {12.75, "Local times, zone UT +12h 45m"},
      {-10.0, "Local times, zone UT -10h  0m"},
  };
  for (const auto& c : cases) {
    screen::reset();
    setUiText(UiString::SummaryZoneHeading, "Local times, zone UT ");
    showZoneHeading(c.zone, 4);
    const std::string row = screen::rowText(4);
    const std::string expected = c.shown;
    EXPECT_EQ(row.substr(16, expected.size() + 1), expected + " ") << c.zone;
    EXPECT_EQ(row.find_first_not_of(' ', 16 + expected.size()), std::string::npos) << c.zone;
    EXPECT_EQ(screen::cellAt(4, 17).attribute, attribute(15, uiSettings.normalBackground)) << c.zone;
    EXPECT_EQ(screen::rowText(5), std::string(80, ' ')) << c.zone;
  }
}

}  // namespace
