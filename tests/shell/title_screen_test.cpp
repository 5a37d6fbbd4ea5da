/*
 * Runs the title screen on a scripted keyboard and reads back what it drew. The fixture sets known
 * colours and the prompt text, which both tests then look for. One test compares a text dump taken
 * during the wait and then the state left after the key; the other stops the run during the wait
 * and inspects characters and attributes cell by cell.
 */
#include "shell/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "support/screen_rows.h"
#include "support/ui_text.h"

namespace {

using test_screen::dumpRow;

class title_screen_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    screen::reset();
    // The backgrounds for normal text, banner and menus differ (1, 4, 7), so a cell's attribute
    // tells which set of colours drew it.
    uiSettings.normalForeground = 7;
    uiSettings.normalBackground = 1;
    uiSettings.bannerBackground = 4;
    uiSettings.statusBackground = 0;
    uiSettings.menuForeground = 0;
    uiSettings.menuBackground = 7;
    setUiText(UiString::TitlePressKey, "Press any key to begin");
  }
};

TEST_F(title_screen_test, draws_logo_banner_and_prompt_in_forty_columns_then_waits) {
  // The dump has to come before the key: x ends the wait, and the screen is cleared afterwards.
  installScriptedKeys("<Dump>x");
  showTitleScreen();
  ASSERT_EQ(scriptedDumps().size(), 1u);
  const std::string shown = scriptedDumps()[0];
  // Banner box: 27 columns from column 7, rows 13 to 17.
  EXPECT_EQ(dumpRow(shown, 13), "      ╔═════════════════════════╗");
  EXPECT_EQ(dumpRow(shown, 14), "      ║      T O L M E R A      ║");
  EXPECT_EQ(dumpRow(shown, 15), "      ║                         ║");
  EXPECT_EQ(dumpRow(shown, 16).substr(0, 9), "      ║");
  EXPECT_NE(dumpRow(shown, 16).find(versionLine()), std::string::npos);
  EXPECT_EQ(dumpRow(shown, 17), "      ╚═════════════════════════╝");
  EXPECT_EQ(dumpRow(shown, 23), "    Press any key to begin");
  // Nothing beyond the 40 columns, nothing on row 1 and rows 18 to 22.
  for (int row = 1; row <= 25; ++row) {
    // Converted back to one byte per cell before counting: row 13 is 33 cells but 87 bytes in
    // UTF-8, as each box character takes three.
    EXPECT_LE(cp437::fromUtf8(dumpRow(shown, row))->size(), 40u) << row;
  }
  for (int row : {1, 18, 19, 20, 21, 22, 24, 25}) EXPECT_EQ(dumpRow(shown, row), "") << row;
  // Afterwards: 80 columns, cleared, the key consumed.
  EXPECT_EQ(screen::columns(), 80);
  EXPECT_EQ(screen::dumpText(), std::string(25, '\n'));
  EXPECT_FALSE(screen::cursorVisible());
}

TEST_F(title_screen_test, logo_uses_banner_blocks_and_normal_letters_in_rows_two_to_twelve) {
  // A script without keys ends the run while the title screen waits, which
  // leaves it on the screen to be looked at.
  installScriptedKeys("");
  EXPECT_THROW(showTitleScreen(), ProgramEnd);
  int blocks = 0, letters = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 40; ++col) {
      const Cell cell = screen::cellAt(row, col);
      const int fg = cell.attribute & 0x0F;
      // The mask drops bit 7, leaving background colours 0 to 7.
      const int bg = (cell.attribute >> 4) & 0x07;
      if (row >= 2 && row <= 12) {
        // A logo block is a space, visible only by its background.
        if (cell.character == ' ' && bg == 4) ++blocks;
        if (cell.character != ' ') {
          ++letters;
          EXPECT_EQ(fg, 7);
          EXPECT_EQ(bg, 1);
        }
      } else if (row < 13 || row > 17) {
        if (row != 23) {
          EXPECT_EQ(cell.character, ' ') << row << "," << col;
        }
      } else if (col >= 7 && col <= 33) {
        // 0x70 is menu background 7 shifted left by four, plus menu foreground 0.
        EXPECT_EQ(cell.attribute, 0x70) << "banner in the menus' black on light grey " << row << "," << col;
      }
    }
  }
  // Without these minimums, a missing logo would pass, since the colour checks run only on letters
  // found.
  EXPECT_GT(blocks, 50);
  EXPECT_GT(letters, 10);
}

}  // namespace
