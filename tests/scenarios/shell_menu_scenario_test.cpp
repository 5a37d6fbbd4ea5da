// The real program on key scripts with the clock pinned: the header, the
// menu bar and its pull-downs, the farewell exit, and a run without its
// string file. Expected rows are worked out by hand from the layout: the bar
// puts title m at column 3 + the widths of the titles before it (marker
// included) + 2 each; a pull-down's box starts one column right of its
// title's offset and is widest label + 3 columns wide.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_script.h"
#include "shell_strings_fixture.h"

namespace {

// 1-based column of the first occurrence of `part` in a UTF-8 row, counted
// in characters; 0 when it is not there.
int columnOf(const std::string& row, const std::string& part) {
  std::size_t at = row.find(part);
  if (at == std::string::npos) return 0;
  int column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}


ScriptOptions withFixtureStrings() {
  ScriptOptions options;
  options.files = {{"ASTRING.TXT", shellScenarioStringFile()}};
  return options;
}

TEST(shell_menu_scenario, start_screen_with_the_shipped_strings) {
  ScriptRun run = runScript(kPastTitle + "<Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& s = run.screens[0];
  EXPECT_EQ(s.row(1), std::string(11, ' ') + "Almanac, star places and sight reduction for the navigator");
  // "^Input" 6 wide: Navigation at 3 + 8 = 11, then 11 + 13 = 24, 24 + 12 = 36,
  // 36 + 8 = 44, 44 + 7 = 51.
  EXPECT_EQ(s.row(2), "  Input   Navigation   Astronomy   Tools   Help   Quit");
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(s.row(r), "") << r;
  EXPECT_EQ(s.row(25).substr(0, 9), std::string(9, ' '));
  EXPECT_NE(s.row(25), "");
}

TEST(shell_menu_scenario, header_and_bar_with_the_fixture_strings) {
  ScriptRun run = runScript(kPastTitle + "<Dump>", withFixtureStrings());
  ASSERT_EQ(run.status, 0) << run.err;
  const DumpedScreen& s = run.screens[0];
  EXPECT_EQ(s.row(1), std::string(11, ' ') + "Header text");
  EXPECT_EQ(s.row(2), "  Alpha   Beta   Able   Delta   Echo   Quit");
  EXPECT_EQ(s.row(25), std::string(9, ' ') + "Status text");
}

struct OpenCase {
  const char* script;
  int boxColumn;  // column of the pull-down's top-left corner
  const char* what;
};

// Box columns: offset + 1 for menus 1 to 5 (1, 9, 16, 23, 31); menu 6 at
// offset 37 would end at 38 + 40 + 2 = 80, so it is shifted to 76 - 40 = 36.
const OpenCase kOpenCases[] = {
    {"<Enter><Dump>", 1, "Enter opens menu 1"},
    {"<Down><Dump>", 1, "Down opens the highlighted menu"},
    {"<Left><Enter><Dump>", 36, "Left on the first title wraps to the last"},
    {"<End><Right><Enter><Dump>", 1, "Right on the last title wraps to the first"},
    {"<Right><Right><Enter><Dump>", 16, "two steps right"},
    {"<End><Home><Enter><Dump>", 1, "Home"},
    {"a<Dump>", 1, "hot letter shared by two titles: the first"},
    {"A<Dump>", 1, "upper case hot letter"},
    {"d<Dump>", 23, "hot letter opens at once"},
    {"<Enter><Left><Dump>", 36, "Left inside a pull-down opens the neighbour, wrapping"},
    {"<End><Enter><Right><Dump>", 1, "Right inside the last pull-down opens the first"},
    {"<Enter><Right><Right><Dump>", 16, "Right twice inside"},
    {"<Right><Right><Esc><Enter><Dump>", 1, "Esc on the bar: the next turn is on menu 1"},
    {"<Right><Right><Enter><Esc><Enter><Dump>", 1, "Esc in a pull-down: the next turn is on menu 1"},
};

TEST(shell_menu_scenario, pull_downs_open_under_the_right_title) {
  for (const OpenCase& c : kOpenCases) {
    ScriptRun run = runScript(kPastTitle + c.script, withFixtureStrings());
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    ASSERT_GE(run.screens.size(), 1u) << c.what;
    const DumpedScreen& s = run.screens[0];
    EXPECT_EQ(columnOf(s.row(3), "╔"), c.boxColumn) << c.what << "\n" << s.text();
  }
}

TEST(shell_menu_scenario, pull_down_of_menu_1_row_by_row) {
  ScriptRun run = runScript(kPastTitle + "<Enter><Down><Dump>", withFixtureStrings());
  ASSERT_EQ(run.status, 0) << run.err;
  const DumpedScreen& s = run.screens[0];
  // Widest label "^Three" (6): box columns 1 to 9, rows 3 to 9; labels from
  // column 3; shadow at columns 10 and 11 of rows 4 to 10 and on row 10
  // from column 3.
  EXPECT_EQ(s.row(3), "╔═══════╗");
  EXPECT_EQ(s.row(4), "║ One   ║██");
  EXPECT_EQ(s.row(5), "║ Two   ║██");
  EXPECT_EQ(s.row(6), "║ Three ║██");
  EXPECT_EQ(s.row(7), "║ Four  ║██");
  EXPECT_EQ(s.row(8), "║ Five  ║██");
  EXPECT_EQ(s.row(9), "╚═══════╝██");
  EXPECT_EQ(s.row(10), "  █████████");
  EXPECT_EQ(s.row(11), "");
}

TEST(shell_menu_scenario, closed_pull_downs_leave_the_screen_as_it_was) {
  ScriptRun run = runScript(kPastTitle + "<Dump><Enter><Dump><Esc><Dump><Right><Enter><Left><Left><Dump><Esc><Dump>",
                            withFixtureStrings());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 5u);
  EXPECT_NE(run.screens[1].text(), run.screens[0].text());
  EXPECT_EQ(run.screens[2].text(), run.screens[0].text());
  EXPECT_EQ(columnOf(run.screens[3].row(3), "╔"), 36);
  EXPECT_EQ(run.screens[4].text(), run.screens[0].text());
}

TEST(shell_menu_scenario, hot_letter_in_a_pull_down_takes_the_last_item) {
  // Both items of the last menu have E; the second does nothing, the first
  // would end the program.
  ScriptRun run = runScript(kPastTitle + "<End><Enter>e<Dump>", withFixtureStrings());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  EXPECT_EQ(run.screens[0].row(2), "  Alpha   Beta   Able   Delta   Echo   Quit");
  EXPECT_EQ(run.screens[0].row(3), "");
}

TEST(shell_menu_scenario, menu_6_item_1_ends_with_the_three_farewell_lines) {
  ScriptRun run = runScript(kPastTitle + "<End><Enter><Enter>", withFixtureStrings());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.screens.size(), 1u);
  const DumpedScreen& s = run.screens[0];
  for (int r = 1; r <= 25; ++r) {
    if (r == 10) {
      EXPECT_EQ(s.row(r), std::string(15, ' ') + "Bye one");
    } else if (r == 11) {
      EXPECT_EQ(s.row(r), std::string(18, ' ') + "Bye two");
    } else if (r == 13) {
      EXPECT_EQ(s.row(r), std::string(30, ' ') + "Bye three");
    } else {
      EXPECT_EQ(s.row(r), "") << r;
    }
  }
}

TEST(shell_menu_scenario, shipped_farewell_through_the_quit_menu) {
  ScriptRun run = runScript(kPastTitle + "q<Enter>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_EQ(run.screens[0].row(10).substr(0, 15), std::string(15, ' '));
  EXPECT_NE(run.screens[0].row(10), "");
  EXPECT_NE(run.screens[0].row(11), "");
  EXPECT_NE(run.screens[0].row(13), "");
}

TEST(shell_menu_scenario, missing_string_file_stops_the_start_naming_the_places_searched) {
  const TempDirectory noStrings("tolmera-nodata");
  const std::string pattern = noStrings.string();
  // Every data file but the string file.
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERA_DEFAULT_DATA_DIR)) {
    if (entry.path().filename() != "ASTRING.TXT") {
      std::filesystem::copy_file(entry.path(), std::filesystem::path(pattern) / entry.path().filename());
    }
  }
  ScriptOptions options;
  options.dataDirectory = pattern;
  ScriptRun run = runScript(kPastTitle + "<Dump>", options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tolmera: cannot find ASTRING.TXT, looked for ./ASTRING.TXT " + pattern +
                         "/ASTRING.TXT (give --data DIR with the directory of the program's data files)\n");
  // Stopped before the screen was taken: no dump at all.
  EXPECT_TRUE(run.screens.empty());
}

}  // namespace

// A missing planet file is told once at the start, naming the file and what
// it stops, and again by the menu that needs it; the program runs on.
TEST(shell_menu_scenario, missing_planet_file_is_told_at_the_start_and_by_the_sun) {
  const TempDirectory noPlanets("tolmera-noplanets");
  const std::string pattern = noPlanets.string();
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERA_DEFAULT_DATA_DIR)) {
    if (entry.path().filename() != "SDATA6.DAT") {
      std::filesystem::copy_file(entry.path(), std::filesystem::path(pattern) / entry.path().filename());
    }
  }
  ScriptOptions options;
  options.dataDirectory = pattern;
  ScriptRun run = runScript(kPastTitle + "<Dump><Enter>NS<Dump><Enter><Dump>", options);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.screens.size(), 4u);
  const std::string kTold = "SDATA6.DAT is missing: Sun, Moon, Aries, planets, tides and summary";
  EXPECT_EQ(run.screens[0].row(24), std::string(9, ' ') + kTold);
  EXPECT_EQ(run.screens[0].row(25), std::string(9, ' ') + "cannot be computed  Press a key");
  EXPECT_EQ(run.screens[1].row(24), std::string(9, ' ') + kTold);
  // After the key the menu bar is back.
  EXPECT_EQ(run.screens[2].row(25), std::string(9, ' ') + "Arrows or letter: choose   Enter: open   Esc: close");
}
