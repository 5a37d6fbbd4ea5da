// The shell run in this process on the scripted backend, where the bell
// count and the colours of the cells can be read: the beep of a pull-down
// (none on the bar) and the highlight on menu 1 after Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/datafiles.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "shell/shell.h"
#include "shell_strings_fixture.h"
#include "support/temp_directory.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/formatting.h"

namespace {

// Colour scheme "COL" of an empty configuration: the highlighted title is
// 14 on 0, the others 0 on 7 with their hot letter 1 on 7.
constexpr int kHighlightAttribute = 14;
constexpr int kMenuAttribute = 7 << 4;
constexpr int kHotAttribute = 1 | kMenuAttribute;

class ShellInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::make_unique<TempDirectory>(true);
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    ClockReading reading;
    ASSERT_TRUE(parseClockText("2026-03-20 12:00:00", reading));
    pinClock(reading);
  }
  void TearDown() override {
    installScriptedKeys("");
    installFailureHandler(nullptr);
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    unpinClock();
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    directory_.reset();
  }

  // Runs the shell on a script (after the key of the title screen); the exit
  // status.
  int run(const std::string& script) {
    installScriptedKeys(kPastTitle + script);
    try {
      runShell();
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }

  // The fixture string file in the current directory, where it is looked
  // for before the data directory.
  void useFixtureStrings() {
    std::ofstream(directory_->path() / "ASTRING.TXT", std::ios::binary) << shellScenarioStringFile();
  }

  std::unique_ptr<TempDirectory> directory_;
};

TEST_F(ShellInProcess, a_pull_down_beeps_at_a_stray_key_the_bar_does_not) {
  useFixtureStrings();
  EXPECT_EQ(run("x9<Tab>"), 0);
  EXPECT_EQ(beepCount(), 0);
  EXPECT_EQ(run("x<Enter>x9<Tab>"), 0);
  EXPECT_EQ(beepCount(), 3);
}

TEST_F(ShellInProcess, esc_returns_menu_0_and_the_next_turn_highlights_menu_1) {
  useFixtureStrings();
  // Bar columns of the fixture titles: 3, 11, 18, 25, 33, 40.
  for (const char* script : {"<Right><Right><Esc>", "<Right><Right><Enter><Down><Esc>"}) {
    EXPECT_EQ(run(script), 0);
    EXPECT_EQ(uiSettings.activeMenu, 1) << script;
    EXPECT_EQ(screen::cellAt(2, 3).attribute, kHighlightAttribute) << script;
    EXPECT_EQ(screen::cellAt(2, 18).attribute, kHotAttribute) << script;  // hot letter
    EXPECT_EQ(screen::cellAt(2, 19).attribute, kMenuAttribute) << script;
  }
}

TEST_F(ShellInProcess, a_chosen_menu_stays_highlighted_on_the_next_turn) {
  useFixtureStrings();
  // Menu 2 item 1: the Sun, the time now (Enter), no sight (Enter), and
  // the bar again.
  EXPECT_EQ(run("<Right><Enter><Enter><Enter><Enter>"), 0);
  EXPECT_EQ(uiSettings.activeMenu, 2);
  EXPECT_EQ(screen::cellAt(2, 11).attribute, kHighlightAttribute);
  EXPECT_EQ(shellChosenBody(), 0);
}

TEST_F(ShellInProcess, start_up_builds_the_tables_and_takes_the_instant_from_the_clock) {
  useFixtureStrings();
  EXPECT_EQ(run(""), 0);
  EXPECT_EQ(shellState.menuTitles[1], "^Alpha");
  EXPECT_EQ(shellState.menuItems[1][1], "^One");
  EXPECT_EQ(shellState.menuItems[2][1], "^Sun");
  EXPECT_EQ(shellState.menuItems[3][5], "^Planets");  // menus 2 and 3 share 12 to 16
  EXPECT_EQ(shellState.menuItems[4][1], "^Options");
  EXPECT_EQ(shellState.menuItems[6][1], "^Exit");
  EXPECT_EQ(shellState.menuItemCounts[5], 3);
  EXPECT_EQ(shellState.menuItemCounts[6], 2);
  EXPECT_EQ(shellState.planetChoices[1], "");  // UI string 32, empty in the fixture
  EXPECT_EQ(uiSettings.monthNames[3], "Mar");
  EXPECT_EQ(shellSession().instant.date.year, 2026);
  EXPECT_EQ(shellSession().instant.date.month, 3);
  EXPECT_DOUBLE_EQ(shellSession().instant.date.day, 20.5);
  EXPECT_DOUBLE_EQ(shellSession().instant.at.julianDayUT(), 2461120.0);  // 2026 March 20, 12 h UT
  EXPECT_EQ(shellState.colourScheme, "COL");
}

TEST_F(ShellInProcess, menu_3_item_5_refills_the_planet_list_for_menu_2) {
  useFixtureStrings();
  EXPECT_EQ(run("<Right><Enter>p"), 0);  // menu 2: the list of UI strings 32 to 40
  EXPECT_EQ(shellState.planetChoices[1], "");
  EXPECT_EQ(run("<Home><Right><Right><Enter>p"), 0);  // menu 3: the planet-name table
  EXPECT_EQ(shellState.planetChoices[1], "  ^Venus");  // with its hot-letter marker
  EXPECT_EQ(shellChosenBody(), 0);  // the script runs out while the list waits: nothing picked
}

struct DispatchCase {
  const char* script;  // keys after the title screen, shipped strings
  int bodyIndex;
  const char* what;
};

// The dialogs of menu 1 are left with Enter; the navigation screens' sight
// question is answered with Enter (no sight).
const DispatchCase kDispatch[] = {
    {"<Enter><Enter><Enter>", 0, "menu 1 item 1 ends with the Aries computation"},
    {"<Enter><End><Enter><Enter>", 0, "menu 1 item 5 too"},
    {"<Right><Enter><Enter><Enter>", 0, "menu 2 item 1: the Sun"},
    {"<Right><Enter><Down><Enter><Enter>", 0, "menu 2 item 2: the Moon"},
    {"<Right><Right><Enter><Down><Down><Enter>", 0, "menu 3 item 3: Aries"},
    {"<Right><Right><Enter><Enter>", 0, "menu 3 item 1: the Sun, astronomy"},
    {"<End><Left><Left><Enter><Down><Down><Enter>", 0, "menu 4 item 3: tides"},
    {"<End><Left><Enter><Enter><Esc>", 0, "menu 5 item 1: help topic H"},
    {"<End><Left><Enter><Down><Enter><Esc>", 0, "menu 5 item 2: help topic S"},
    {"<End><Enter><Down><Enter>", 0, "menu 6 item 2 does nothing"},
    {"<Right><Enter>p<Enter><Enter>", 1, "menu 2 item 5: Venus picked"},
    {"<Right><Enter>p<Down><Enter>x", 2, "Earth picked: the notice, bodyIndex kept"},
    {"<Right><Enter>p<Esc>x", 0, "the planet list left with Esc: the notice"},
};

TEST_F(ShellInProcess, the_dispatch_table_sets_the_request_and_calls_its_step) {
  for (const DispatchCase& c : kDispatch) {
    resetState();
    resetUiSettings();
    resetShellState();
    EXPECT_EQ(run(c.script), 0) << c.what;
    EXPECT_EQ(shellChosenBody(), c.bodyIndex) << c.what;
    EXPECT_EQ(shellState.noticeText, uiText(UiString::DefaultNotice)) << c.what;
  }
}

// The two Tools items of modules this version lacks say so plainly.
TEST_F(ShellInProcess, items_4_and_5_of_menu_4_say_they_are_not_part_of_this_version) {
  // The notice box waits for its key when the script ends.
  EXPECT_EQ(run("<End><Left><Left><Enter><End>"), 0);
  EXPECT_EQ(run("<End><Left><Left><Enter><End><Enter>"), 0);
  const std::string notice = uiText(UiString::NotInThisVersion);
  EXPECT_EQ(notice, "Not part of this version");
  EXPECT_EQ(shellState.noticeText, notice);
  // The box (column 20) is closed again by the end of the run; its last dump
  // shows the notice at row 12, column 25.
  ASSERT_GE(scriptedDumps().size(), 1u);
  const std::string& dump = scriptedDumps().back();
  std::size_t start = 0;
  for (int r = 1; r < 12; ++r) start = dump.find('\n', start) + 1;
  const std::string row12 = dump.substr(start, dump.find('\n', start) - start);
  EXPECT_EQ(row12.rfind(std::string(19, ' ') + "\u2551    " + notice, 0), 0u) << row12;
}

}  // namespace
