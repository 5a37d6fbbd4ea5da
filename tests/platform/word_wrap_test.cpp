// Texts broken into rows at their blanks: the screens' warnings and the
// terminal's own messages.
#include "platform/word_wrap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(word_wrap_test, lines_break_at_blanks_and_long_words_are_cut) {
  const std::string text = "tolmera needs a terminal of at least 80 x 25 characters.";
  EXPECT_EQ(wrapWords(text, 80), std::vector<std::string>{text});
  EXPECT_EQ(wrapWords(text, 40),
            (std::vector<std::string>{"tolmera needs a terminal of at least 80", "x 25 characters."}));
  EXPECT_EQ(wrapWords("abcdefgh ij", 3), (std::vector<std::string>{"abc", "def", "gh", "ij"}));
  EXPECT_EQ(wrapWords("  two   blanks ", 20), std::vector<std::string>{"two blanks"});
  EXPECT_TRUE(wrapWords("anything", 0).empty());
}


TEST(word_wrap_test, rows_break_at_blanks_within_their_widths) {
  struct Case {
    const char* text;
    std::size_t first, rest;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"", 10, 10, {""}},
      {"short", 10, 10, {"short"}},
      {"exactly10!", 10, 10, {"exactly10!"}},
      // The blank just past the width breaks the row; it is dropped.
      {"abcd efghij klm", 10, 10, {"abcd", "efghij klm"}},
      {"abcde fghij klm", 11, 11, {"abcde fghij", "klm"}},
      // The rows after the first are narrower (indented).
      {"one two three four five", 9, 5, {"one two", "three", "four", "five"}},
      // Blanks at a break are all dropped, none left at a row's end.
      {"one   two", 5, 5, {"one", "two"}},
      // A word longer than its row is cut at the width.
      {"abcdefghijkl mn", 5, 5, {"abcde", "fghij", "kl mn"}},
      // Widths of 0 are 1.
      {"ab", 0, 0, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapAtBlanks(c.text, c.first, c.rest), c.rows) << c.text;
}

// A warning of the fix screen at its 73 columns: no row longer, no word
// cut, every word kept in order.
TEST(word_wrap_test, a_long_warning_keeps_every_word) {
  const std::string text =
      "Alpheratz: intercept 1277.8 NM from the DR, over 30 NM: a wrong body, time or Hs, or a DR far out?";
  const std::vector<std::string> rows = wrapAtBlanks(text, 73, 73);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "Alpheratz: intercept 1277.8 NM from the DR, over 30 NM: a wrong body,");
  EXPECT_EQ(rows[1], "time or Hs, or a DR far out?");
}

}  // namespace
