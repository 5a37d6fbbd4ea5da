#include "shell/text_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "support/program_state.h"
#include "platform/datafiles.h"
#include "platform/screen.h"
#include "shell_screen_support.h"
#include "support/temp_directory.h"
#include "support/ui_text.h"

namespace {

using shell_test::snapshotText;

// A file of n lines "line 1" ... "line n", CR LF ended.
std::string numberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The number of the line shown on a row ("line 7" gives 7), 0 for a blank row.
int lineOnRow(const ScreenCells& cells, int row) {
  const std::string text = snapshotText(cells, row, 5, 10);
  if (text.rfind("line ", 0) != 0) return 0;
  return std::stoi(text.substr(5));
}

class text_pages_test : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::freshColourState();
    setUiText(UiString::PagesStatus, "PgUp/PgDn: page");  // the pages' status row
    installFailureHandler([](const RuntimeFailure&) { return FailureAction::Skip; });
  }
  void TearDown() override { installFailureHandler(FailureHandler{}); }

  // Shows the file with the keys; the first line shown on each screen seen
  // before a key, and the number of lines on it.
  struct Page {
    int first;
    int count;
  };
  std::vector<Page> pagesSeen(const std::string& name, const std::string& keys, int firstRow = 5) {
    std::vector<ScreenCells> seen;
    shell_test::installSnapshotKeys(keys, seen);
    showTextPages(name);
    std::vector<Page> pages;
    for (const ScreenCells& cells : seen) {
      Page page{lineOnRow(cells, firstRow), 0};
      for (int row = 3; row <= 23; ++row) page.count += lineOnRow(cells, row) != 0;
      pages.push_back(page);
    }
    return pages;
  }

  TempDirectory dir{true};  // the current directory: data files are found here first
};

TEST_F(text_pages_test, paging_by_file_length) {
  struct Case {
    int lines;
    const char* keys;
    std::vector<int> firstLines;  // the first line shown before each key
    int shownOnFirstPage;
  };
  const Case cases[] = {
      // Fewer than 19 lines: all of them, and PgUp and PgDn do not move.
      {5, "<PgDn><PgUp><PgDn><Enter>", {1, 1, 1, 1}, 5},
      // Exactly 19: all of them; PgDn keeps the top line at 1.
      {19, "<PgDn><PgDn><Esc>", {1, 1, 1}, 19},
      // More: steps of 18, not beyond n - 18; PgUp on the first page redraws it.
      {40, "<PgUp><PgDn><PgDn><PgDn><PgUp><PgUp><PgUp><Enter>", {1, 1, 19, 22, 22, 4, 1, 1}, 19},
      {55, "<PgDn><PgDn><PgDn><Esc>", {1, 19, 37, 37}, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    dir.write("INTTEST.TXT", numberedLines(c.lines));
    const std::vector<Page> pages = pagesSeen("INTTEST.TXT", c.keys);
    ASSERT_EQ(pages.size(), c.firstLines.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].first, c.firstLines[i]) << "before key " << i;
      EXPECT_EQ(pages[i].count, c.shownOnFirstPage) << "before key " << i;
    }
  }
}

TEST_F(text_pages_test, page_layout_status_and_other_keys) {
  dir.write("inttest.txt", numberedLines(30));
  std::vector<ScreenCells> seen;
  shell_test::installSnapshotKeys("x<Down><Enter>", seen);
  showTextPages("inttest.txt");  // the INT rule ignores the case
  ASSERT_EQ(seen.size(), 3u);
  for (const ScreenCells& cells : seen) {
    EXPECT_EQ(lineOnRow(cells, 4), 0);
    EXPECT_EQ(lineOnRow(cells, 5), 1);  // introductory pages start on row 5
    EXPECT_EQ(lineOnRow(cells, 23), 19);
    EXPECT_EQ(snapshotText(cells, 25, 10, 15), "PgUp/PgDn: page");
  }
  EXPECT_FALSE(screen::cursorVisible());
}

TEST_F(text_pages_test, other_files_start_on_row_four_and_long_lines_are_cut) {
  dir.write("NOTES.TXT", "short\r\n" + std::string(100, 'x') + "\r\nlast without end");
  std::vector<ScreenCells> seen;
  shell_test::installSnapshotKeys("<Esc>", seen);
  showTextPages("NOTES.TXT");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(snapshotText(seen[0], 4, 5, 5), "short");
  EXPECT_EQ(snapshotText(seen[0], 5, 5, 76), std::string(76, 'x'));
  EXPECT_EQ(snapshotText(seen[0], 6, 1, 20), "    last without end");  // nothing ran on
  EXPECT_EQ(snapshotText(seen[0], 3, 1, 80), std::string(80, ' '));
}

TEST_F(text_pages_test, a_missing_file_shows_an_empty_page) {
  std::vector<ScreenCells> seen;
  shell_test::installSnapshotKeys("<PgDn><PgUp><Enter>", seen);
  showTextPages("INTMISSING.TXT");
  ASSERT_EQ(seen.size(), 3u);
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(snapshotText(seen[2], row, 1, 80), std::string(80, ' ')) << row;
}

TEST_F(text_pages_test, splits_lines_at_cr_lf_and_lone_lf) {
  EXPECT_EQ(splitTextLines(""), std::vector<std::string>{});
  EXPECT_EQ(splitTextLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitTextLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitTextLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
}

// The shipped introductory pages: at least two pages each, no line beyond
// the right edge, and the headings where a page begins.
TEST_F(text_pages_test, shipped_introductions_have_pages_of_their_own) {
  for (const char* name : {"INTRO.TXT", "INTROF.TXT"}) {
    SCOPED_TRACE(name);
    const std::string contents = readDataFile(name);
    const std::vector<std::string> lines = splitTextLines(contents);
    EXPECT_GE(lines.size(), 2u * kLinesPerPage);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << line;
    EXPECT_EQ(contents.find("#|"), std::string::npos);  // editor notes are not shipped
    std::vector<ScreenCells> seen;
    shell_test::installSnapshotKeys("<PgDn><PgDn><Esc>", seen);
    showTextPages(name);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(snapshotText(seen[0], 5, 5, 7), "       ");
    EXPECT_NE(snapshotText(seen[1], 5, 5, 7), "       ");
    EXPECT_NE(snapshotText(seen[2], 5, 5, 7), "       ");
  }
}

}  // namespace
