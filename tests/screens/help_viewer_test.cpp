// The help viewer's pieces in this process: the reader of help files, the
// key rules over many random key sequences, the file of each language, and
// a missing file through the run-time error handler.
#include "screens/help_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "shell/error_handler.h"
#include "support/temp_directory.h"
#include "support/ui_text.h"

namespace {

using Lines = std::vector<std::string>;

TEST(help_viewer, reader_splits_lines_and_adds_one_empty_line) {
  struct Case {
    std::string contents;
    Lines lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"one\r\ntwo\r\n", {"one", "two", ""}},
      {"one\r\ntwo", {"one", "two", ""}},            // no line end after the last line
      {"one\ntwo\n", {"one", "two", ""}},            // LF alone
      {"one\rtwo\r", {"one", "two", ""}},            // CR alone
      {"\r\n\r\n", {"", "", ""}},                    // empty lines kept
      {"a\r\r\nb", {"a", "", "b", ""}},              // CR, then CR LF
      {"a\n\rb", {"a", "", "b", ""}},                // LF, then a lone CR
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3), ""}},  // any byte is text
      {"\xFF\xF8\x1A", {"\xFF\xF8\x1A", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(readHelpLines(c.contents), c.lines) << c.contents;
}

TEST(help_viewer, file_of_each_language) {
  EXPECT_EQ(helpFileName(Language::English), "TOLMERA.HLP");
  EXPECT_EQ(helpFileName(Language::French), "TOLMERAF.HLP");
}

// Lines with a topic letter on some of them.
Lines linesWithTopics(int count, std::mt19937& random) {
  Lines lines;
  for (int k = 1; k < count; ++k) {
    if (random() % 7 == 0) {
      lines.push_back("---- " + std::string(1, static_cast<char>('A' + random() % 26)) + " topic");
    } else {
      lines.push_back("text " + std::to_string(k));
    }
  }
  lines.emplace_back();
  return lines;
}

// After every key the window holds 17 lines (all of them when there are
// fewer), inside the text, and only the page keys and the jumps (a topic, H)
// move the page cursor; a jump puts it where the pages are counted from.
TEST(help_viewer, any_key_sequence_keeps_a_full_window_inside_the_text) {
  const Key keysToTry[] = {extendedKey(keys::kUp),     extendedKey(keys::kDown), extendedKey(keys::kPageUp),
                           extendedKey(keys::kPageDown), extendedKey(keys::kHome), "H", "h", "K", "S", "Q",
                           " ", "1", Key(1, keys::kEnter), Key(1, '\0'), Key()};
  std::mt19937 random(20261222);
  for (int count : {1, 2, 5, 16, 17, 18, 33, 34, 100}) {
    const Lines lines = linesWithTopics(count, random);
    const int n = static_cast<int>(lines.size());
    HelpView view = initialHelpView(n);
    EXPECT_EQ(view.topLine, 1);
    EXPECT_EQ(view.lastLine, std::min(16, n));
    for (int step = 0; step < 2000; ++step) {
      const Key& key = keysToTry[random() % std::size(keysToTry)];
      const int pageCursor = view.pageCursor;
      ASSERT_TRUE(applyHelpKey(lines, key, view));
      ASSERT_GE(view.topLine, 1) << count;
      ASSERT_LE(view.lastLine, n) << count;
      ASSERT_EQ(view.lastLine - view.topLine, std::min(16, n - 1)) << count;
      ASSERT_GE(view.pageCursor, 1);
      ASSERT_LE(view.pageCursor, n);
      if (!isExtendedKey(key, keys::kPageUp) && !isExtendedKey(key, keys::kPageDown)) {
        if (view.pageCursor != pageCursor) {
          ASSERT_EQ(view.pageCursor, view.pageAnchor);
        }
      }
      if (foldKey(key) == "H") {
        ASSERT_EQ(view.pageCursor, 1);
      }
    }
    HelpView before = view;
    EXPECT_FALSE(applyHelpKey(lines, Key(1, keys::kEscape), view));
    EXPECT_EQ(view.topLine, before.topLine);
  }
}

// Pages go on from where a topic jump left the window: a topic at line 40
// of 100, then Page Down and Page Up.
TEST(help_viewer, pages_go_on_from_a_topic) {
  Lines lines;
  for (int k = 1; k <= 99; ++k) lines.push_back(k == 40 ? "---- K topic" : "text " + std::to_string(k));
  lines.emplace_back();
  HelpView view = initialHelpView(static_cast<int>(lines.size()));
  struct Step {
    Key key;
    int topLine;
  };
  const Step steps[] = {
      {"k", 40},
      {extendedKey(keys::kPageDown), 56},
      {extendedKey(keys::kPageDown), 72},
      {extendedKey(keys::kPageUp), 56},
      {extendedKey(keys::kPageUp), 40},
      {extendedKey(keys::kPageUp), 24},
      {extendedKey(keys::kPageUp), 8},
      // At the top the pages count from line 1 again.
      {extendedKey(keys::kPageUp), 1},
      {extendedKey(keys::kPageDown), 17},
      // The arrows move the text, not the page cursor.
      {"K", 40},
      {extendedKey(keys::kDown), 41},
      {extendedKey(keys::kPageDown), 56},
      // H: the beginning, and pages from there.
      {"H", 1},
      {extendedKey(keys::kPageDown), 17},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(applyHelpKey(lines, step.key, view));
    EXPECT_EQ(view.topLine, step.topLine) << step.topLine;
    EXPECT_EQ(view.lastLine, view.topLine + 16);
  }
}

class HelpViewerInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = here_.path();
    // An empty data directory: only the files written here are found.
    std::filesystem::create_directory(directory_ / "data");
    setDataDirectory((directory_ / "data").string());
    resetState();
    resetUiSettings();
    screen::reset();
  }
  void TearDown() override {
    installScriptedKeys("");
    installFailureHandler(nullptr);
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    resetState();
    resetUiSettings();
    screen::reset();
  }
  void write(const std::string& name, const std::string& contents) {
    std::ofstream(directory_ / name, std::ios::binary) << contents;
  }
  // The viewer on the keys; true when it returned by itself.
  bool view(const std::string& script) {
    installScriptedKeys(script);
    try {
      showHelp();
    } catch (const ProgramEnd&) {
      return false;
    }
    return true;
  }

  TempDirectory here_{"tolmera-help", true};
  std::filesystem::path directory_;
};

TEST_F(HelpViewerInProcess, french_interface_reads_the_french_file) {
  write("TOLMERA.HLP", "English help\r\n");
  write("TOLMERAF.HLP", "Aide en fran\x87" "ais\r\n");
  uiSettings.language = Language::French;
  EXPECT_FALSE(view(""));
  EXPECT_EQ(screen::rowText(6).substr(4, 16), "Aide en fran\x87" "ais");
  uiSettings.language = Language::English;
  EXPECT_FALSE(view(""));
  EXPECT_EQ(screen::rowText(6).substr(4, 12), "English help");
}

TEST_F(HelpViewerInProcess, missing_file_takes_the_handlers_path_and_esc_still_leaves) {
  installRuntimeErrorHandler();
  setUiText(UiString::HelpHeading, "Help heading");
  screen::locate(10, 1);
  screen::print("beneath");
  // The handler says which file is missing and what it stops, and waits for
  // a key; then the viewer shows its empty text.
  EXPECT_TRUE(view("<Dump><Enter><Dump><Esc>"));
  EXPECT_EQ(beepCount(), 1);
  ASSERT_EQ(scriptedDumps().size(), 2u);
  EXPECT_NE(scriptedDumps()[0].find("TOLMERA.HLP is missing: the help cannot be shown"), std::string::npos)
      << scriptedDumps()[0];
  // The empty text: nothing on rows 5 to 23 but the heading on row 4.
  const std::string& dump = scriptedDumps()[1];
  EXPECT_NE(dump.find("Help heading"), std::string::npos);
  EXPECT_EQ(dump.find("beneath"), std::string::npos);
  // Esc gave the screen beneath back.
  EXPECT_EQ(screen::rowText(10).substr(0, 7), "beneath");
  EXPECT_EQ(screen::rowText(4), std::string(80, ' '));
}

}  // namespace

namespace {

// The viewer's draw from a view alone: the lines of the view from row 6,
// column 5, cut at the right edge, the rest of the work area blank, and the
// view after a key from the handler, with no keyboard.
TEST(help_viewer, the_draw_shows_the_view_and_the_handler_moves_it) {
  resetState();
  resetUiSettings();
  screen::reset();
  std::vector<std::string> lines;
  for (int n = 1; n <= 40; ++n) lines.push_back("line " + std::to_string(n));
  lines[2] = std::string(100, 'x');
  lines.push_back("");
  HelpView view = initialHelpView(static_cast<int>(lines.size()));
  screen::locate(23, 1);
  screen::print("left over");
  drawHelpView(lines, view);
  EXPECT_EQ(screen::rowText(6).substr(0, 11), "    line 1 ");
  EXPECT_EQ(screen::rowText(8), "    " + std::string(76, 'x'));
  EXPECT_EQ(screen::rowText(21).substr(0, 12), "    line 16 ");  // the first display: 16 lines
  EXPECT_EQ(screen::rowText(22), std::string(80, ' '));
  EXPECT_EQ(screen::rowText(23), std::string(80, ' '));
  ASSERT_TRUE(applyHelpKey(lines, extendedKey(keys::kPageDown), view));
  drawHelpView(lines, view);
  EXPECT_EQ(screen::rowText(6).substr(0, 12), "    line 17 ");
  EXPECT_FALSE(applyHelpKey(lines, Key(1, keys::kEscape), view));
}

}  // namespace
