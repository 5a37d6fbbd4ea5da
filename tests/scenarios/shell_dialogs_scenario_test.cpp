// The real program on key scripts: the title screen, the options screen and
// its restart, the planet pick list and the notice, the introductory pages,
// and configuration files that are short, garbled or lower case.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp437.h"
#include "run_script.h"

namespace {

// The cells of a dumped row from a column (1-based), as UTF-8.
std::string cellsOf(const std::string& row, int column, int count) {
  const std::string cells = cp437::fromUtf8(row).value_or("") + std::string(80, ' ');
  return cp437::toUtf8(cells.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count)));
}

// Twelve 8-byte records, all zero except the flags of record 5.
std::string configurationWithFlags(const std::string& flags) {
  std::string file(96, '\0');
  file.replace(32, 8, flags);
  return file;
}

TEST(shell_dialogs_scenario_test, title_screen_comes_first_in_forty_columns) {
  ScriptRun run = runScript("<Dump> <Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& title = run.screens[0];
  EXPECT_EQ(title.row(13), "      ╔═════════════════════════╗");
  EXPECT_EQ(title.row(14), "      ║      T O L M E R A      ║");
  EXPECT_EQ(title.row(17), "      ╚═════════════════════════╝");
  EXPECT_EQ(title.row(23), "    Press any key to begin");
  // After the key: the header and the menu bar in 80 columns.
  EXPECT_EQ(run.screens[1].row(2).substr(0, 9), "  Input  ");
}

TEST(shell_dialogs_scenario_test, planet_list_esc_shows_the_notice_and_restores_the_screen) {
  ScriptRun run = runScript(" <Dump>NP<Dump><Esc><Dump>q<Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 4u);
  const DumpedScreen& list = run.screens[1];
  EXPECT_NE(list.row(8).find("╣Planets╠"), std::string::npos) << list.row(8);
  EXPECT_EQ(cellsOf(list.row(10), 31, 12), "    Venus   ");  // the label "  ^Venus" from column 33
  EXPECT_EQ(cellsOf(list.row(18), 31, 12), "    Pluto   ");
  const DumpedScreen& notice = run.screens[2];
  EXPECT_NE(notice.row(10).find("╣Notice╠"), std::string::npos) << notice.row(10);
  EXPECT_EQ(cellsOf(notice.row(12), 25, 38), "Not available in this version      ║██");
  // The notice and the list are gone: the screen is the one before the menu.
  EXPECT_EQ(run.screens[3].text(), run.screens[0].text());
}

TEST(shell_dialogs_scenario_test, introductory_pages_page_and_leave) {
  ScriptRun run = runScript(" HI<Dump><PgDn><Dump><PgDn><Dump><Esc><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 4u);
  EXPECT_EQ(run.screens[0].row(5), "    TOLMERA - ALMANAC AND SIGHT REDUCTION FOR THE NAVIGATOR");
  EXPECT_EQ(run.screens[1].row(5), "    MOVING IN THE MENUS");
  EXPECT_EQ(run.screens[2].row(5), "    TYPING NUMBERS (menu Input)");
  EXPECT_NE(run.screens[2].text().find("yyyy.mmdd"), std::string::npos);
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(run.screens[3].row(row), "") << row;
}

TEST(shell_dialogs_scenario_test, french_introductory_pages_after_the_language_change) {
  // After the restart in French, Aide is opened by A and Introduction by I.
  ScriptRun run = runScript(" TOF<Enter>AI<Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(cellsOf(run.screens[0].row(5), 1, 30), "    TOLMERA - ÉPHÉMÉRIDES ET D");
}

TEST(shell_dialogs_scenario_test, bad_configuration_files_start_with_the_defaults) {
  std::mt19937 generator(7);
  std::string randomBytes(96, '\0');
  for (char& c : randomBytes) c = static_cast<char>(generator() & 0xFF);
  const std::string files[] = {"abc", randomBytes, std::string(), configurationWithFlags("    ypfc")};
  for (const std::string& file : files) {
    SCOPED_TRACE(file.size());
    ScriptOptions options;
    options.files = {{"SDATA3.DAT", file}};
    ScriptRun run = runScript(" TO<Dump><Enter>", options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    const DumpedScreen& box = run.screens[0];
    EXPECT_EQ(box.row(2).substr(0, 9), "  Input  ");
    for (const char* value : {"<En>", "<M>", "<C>", "<N>", "<S>"}) EXPECT_TRUE(box.contains(value)) << value;
  }
}

}  // namespace
