// The terminal's own messages broken to the width there is.
#include "platform/word_wrap.h"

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

}  // namespace
