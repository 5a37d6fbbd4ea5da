// The help viewer in the real program on key scripts, with a help file of
// our own in the run's directory (found there before the data directory):
// 60 lines, topic S at line 20, K at lines 40 and 45, H at line 50, a line
// too long for the window and one with a blank as its sixth character. The
// viewer adds an empty line 61. Expected windows are worked out by hand from
// the layout: line topLine + i on row 6 + i from column 5, 17 rows at most
// (6 to 22), only the first 76 characters of a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_script.h"

namespace {

constexpr int kFixtureLines = 60;
constexpr int kLastLine = kFixtureLines + 1;  // the empty line the viewer adds

const std::string kPastTitle = "<Enter>";
// Menu 5 (four steps right of menu 1) opened; item 1 starts at the top,
// item 2 at topic S.
const std::string kOpenHelp = kPastTitle + "<Right><Right><Right><Right><Enter><Enter>";
const std::string kOpenSightHelp = kPastTitle + "<Right><Right><Right><Right><Enter><Down><Enter>";
// From the bar: the last menu's first item, the farewell.
const std::string kQuit = "<End><Enter><Enter>";

std::string twoDigits(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

std::string fixtureLine(int k) {
  switch (k) {
    case 3: return "line 03 is longer than the window: " + std::string(55, 'x');  // 90 characters
    case 10: return "1234  line 10 has a blank as its sixth character";
    case 20: return "---- S  topic S, line 20";
    case 40: return "---- K  topic K, line 40";
    case 45: return "---- K  topic K again, line 45";
    case 50: return "---- H  topic H, line 50";
    default: return "line " + twoDigits(k);
  }
}

std::string fixtureFile(int lines) {
  std::string file;
  for (int k = 1; k <= lines; ++k) file += fixtureLine(k) + "\r\n";
  return file;
}

ScriptOptions withHelpFile(int lines = kFixtureLines) {
  ScriptOptions options;
  options.files = {{"TOLMERA.HLP", fixtureFile(lines)}};
  return options;
}

// Rows 6 to 22 show `count` lines from `first` of a file of `fileLines`
// lines; rows 5 and 23 and the rows past the text are blank.
void expectWindow(const DumpedScreen& s, int first, int count, int fileLines = kFixtureLines) {
  EXPECT_NE(s.row(4), "") << "the heading";
  EXPECT_EQ(s.row(5), "");
  for (int row = 6; row <= 22; ++row) {
    const int line = first + row - 6;
    std::string want;
    if (row - 6 < count && line <= fileLines) want = "    " + fixtureLine(line).substr(0, 76);
    EXPECT_EQ(s.row(row), want) << "row " << row << ", window from line " << first << "\n" << s.text();
  }
  EXPECT_EQ(s.row(23), "");
}

struct KeyCase {
  std::string keys;  // typed in the viewer
  int first;         // first line shown
  int count;         // lines shown
  const char* what;
};

std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

const std::vector<KeyCase>& keyCases() {
  static const std::vector<KeyCase> cases = {
      {"", 1, 16, "the first display shows 16 lines"},
      {"<PgDn>", 17, 17, "Page Down from the start"},
      {"<PgDn><PgUp>", 1, 17, "Page Up back"},
      {"<Down><Down>", 3, 17, "Down moves one line"},
      {"<Down><Up>", 1, 17, "Up moves one line back"},
      {"<Up>", 1, 17, "Up stops at line 1"},
      {"<Down><Down><PgDn>", 17, 17, "arrows leave the page cursor: Page Down from line 1"},
      {"<PgDn><Up><Up><PgDn>", 33, 17, "Page Down from the page cursor 17, not from line 15"},
      {"S", 20, 17, "a topic letter"},
      {"k", 40, 17, "a topic letter typed in lower case; the first of two K lines"},
      {"Q", 1, 17, "a letter with no topic leaves the view"},
      {"KQ", 40, 17, "a letter with no topic leaves the view at a topic"},
      {"K ", 40, 17, "a blank is not a topic letter"},
      {"K1", 40, 17, "a digit is not a topic letter"},
      {"KH", 1, 17, "H shows the beginning though a topic H exists"},
      {"Kh", 1, 17, "h shows the beginning"},
      {"K<Enter>", 40, 17, "Enter changes nothing"},
      {"<End><Home><Left><Right><Del>", 1, 17, "other extended keys change nothing"},
      {repeated("<Down>", 70), kLastLine - 16, 17, "Down at the end pulls back to the last 17 lines"},
      {repeated("<PgDn>", 5), kLastLine - 16, 17, "Page Down at the end stops at the last line"},
      {repeated("<PgDn>", 5) + "<PgUp>", 33, 17, "the page cursor stopped at line 61: back one page is line 45, page 33"},
  };
  return cases;
}

TEST(help_viewer_scenario, keys_move_the_window) {
  for (const KeyCase& c : keyCases()) {
    ScriptRun run = runScript(kOpenHelp + c.keys + "<Dump>", withHelpFile());
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    ASSERT_GE(run.screens.size(), 1u) << c.what;
    SCOPED_TRACE(c.what);
    expectWindow(run.screens[0], c.first, c.count);
  }
}

TEST(help_viewer_scenario, sight_reduction_item_starts_at_topic_s) {
  ScriptRun run = runScript(kOpenSightHelp + "<Dump>", withHelpFile());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  expectWindow(run.screens[0], 20, 17);
  // Page Down from there shows the page after the topic's.
  run = runScript(kOpenSightHelp + "<PgDn><Dump>", withHelpFile());
  ASSERT_GE(run.screens.size(), 1u);
  expectWindow(run.screens[0], 36, 17);
}

TEST(help_viewer_scenario, esc_gives_back_the_screen_beneath) {
  // The tides screen (menu 4 item 3) under the viewer.
  const std::string tides = kPastTitle + "<Right><Right><Right><Enter><Down><Down><Enter>";
  ScriptRun run = runScript(tides + "<Dump><Right><Enter><Enter><Dump><Esc><Dump>", withHelpFile());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  const DumpedScreen& before = run.screens[0];
  const DumpedScreen& inside = run.screens[1];
  const DumpedScreen& after = run.screens[2];
  expectWindow(inside, 1, 16);
  ASSERT_NE(before.row(12), "");
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(after.row(row), before.row(row)) << "row " << row;
}

TEST(help_viewer_scenario, five_line_file_shows_from_line_1) {
  for (const char* keys : {"", "<Down>", "<Down><Down><Down>", "<PgDn>", "<PgDn><PgUp>", "<Up>", "Q"}) {
    ScriptRun run = runScript(kOpenHelp + keys + "<Dump>", withHelpFile(5));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 1u);
    SCOPED_TRACE(keys);
    expectWindow(run.screens[0], 1, 5, 5);
  }
}

TEST(help_viewer_scenario, missing_help_file_shows_an_empty_text_and_the_program_runs_on) {
  // A data directory with everything but the help files.
  const TempDirectory noHelp("tolmera-nohelp");
  const std::filesystem::path& data = noHelp.path();
  for (const auto& entry : std::filesystem::directory_iterator(TOLMERA_DEFAULT_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name != "TOLMERA.HLP" && name != "TOLMERAF.HLP") std::filesystem::copy_file(entry.path(), data / name);
  }
  ScriptOptions options;
  options.dataDirectory = data.string();
  ScriptRun run = runScript(kOpenHelp + "<Dump><PgDn><Down>K<Dump><Esc>" + kQuit, options);
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_NE(run.screens[i].row(4), "");
    for (int row = 5; row <= 23; ++row) EXPECT_EQ(run.screens[i].row(row), "") << i << " row " << row;
  }
  // The farewell screen of menu 6: the program went on after the viewer.
  const DumpedScreen& last = run.screens.back();
  EXPECT_EQ(last.row(1), "");
  EXPECT_NE(last.row(10), "");
}

}  // namespace
