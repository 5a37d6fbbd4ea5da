// The status rows: context words, the one-row and two-row layouts, an empty
// text; the error handler's message row.
#include "ui/status_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "support/ui_text.h"
#include "tests/shell/shell_screen_support.h"
#include "ui/windows.h"

namespace {

// The foreground sits in the low four bits and the background is shifted up by four, so this is
// 15, while 7 on 1 gives 7 + 16 = 23.
constexpr int kStatusAttribute = 15 | (0 << 4);  // bright white on 0 (scheme "COL")

class StatusRows : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::freshColourState();
  }
  void TearDown() override {
    // An empty script replaces the one a test installed, so that no unread key of it reaches the
    // next test.
    installScriptedKeys("");
    screen::reset();
    resetState();
    resetUiSettings();
  }
};

TEST_F(StatusRows, context_words_become_their_texts_in_the_callers_variable) {
  const struct {
    const char* word;
    UiString text;
  } words[] = {
      {"Time", UiString::TimeDialogStatus}, {"Zone", UiString::ZoneDialogStatus},
      {"Date", UiString::DateDialogStatus}, {"Posit", UiString::PositionDialogStatus},
      {"Sext", UiString::SightStatus},      {"Hlp", UiString::HelpStatus},
  };
  // showStatus writes the replacement back into its argument, so each pass needs a fresh variable
  // that holds the bare word.
  for (const auto& w : words) {
    setUiText(w.text, std::string("text of ") + w.word);
    std::string text = w.word;
    showStatus(text);
    EXPECT_EQ(text, uiText(w.text));
    EXPECT_EQ(screen::rowText(25).substr(9, text.size()), text);
  }
  // The whole text must equal a context word: "Posit2" begins with one and still comes back as it
  // was.
  std::string other = "Posit2";
  showStatus(other);
  EXPECT_EQ(other, "Posit2");
}

TEST_F(StatusRows, text_of_70_characters_fills_row_25_from_column_10_to_79) {
  // 70 is the longest text for one row: 9 blanks + 70 + 1 blank make the 80 columns.
  std::string text(70, 'x');
  showStatus(text);
  EXPECT_EQ(screen::rowText(24), std::string(80, ' '));
  EXPECT_EQ(screen::rowText(25), std::string(9, ' ') + text + " ");
  EXPECT_EQ(screen::cellAt(25, 1).attribute, kStatusAttribute);
  EXPECT_EQ(screen::cellAt(25, 80).attribute, kStatusAttribute);
  // Row 24 was cleared in the colours current before the call.
  EXPECT_EQ(screen::cellAt(24, 1).attribute, 7 | (1 << 4));
  // The status colours do not stay current after the call, so later printing is in the normal
  // foreground again.
  EXPECT_EQ(screen::foreground(), 7);
}

TEST_F(StatusRows, text_of_71_characters_puts_60_on_row_24_and_11_on_row_25) {
  // The two letters show where the text is cut: one character over the limit, the first row takes
  // 60, not 70, and the other 11 go below.
  std::string text = std::string(60, 'a') + std::string(11, 'b');
  showStatus(text);
  EXPECT_EQ(screen::rowText(24), std::string(9, ' ') + std::string(60, 'a') + std::string(11, ' '));
  EXPECT_EQ(screen::rowText(25), std::string(9, ' ') + std::string(11, 'b') + std::string(60, ' '));
  // With two rows in use, row 24 takes the status colours too; in the one-row layout it keeps the
  // colours of the clearing.
  EXPECT_EQ(screen::cellAt(24, 1).attribute, kStatusAttribute);
}

TEST_F(StatusRows, empty_text_leaves_both_rows_blank_in_the_current_colours) {
  screen::locate(24, 1);
  screen::print("old");
  // Colours unlike both the normal and the status ones show which of them cleared the rows: 14 on
  // 4 is 14 + 64 = 78.
  screen::setColours(14, 4);
  std::string empty;
  showStatus(empty);
  EXPECT_EQ(screen::rowText(24), std::string(80, ' '));
  EXPECT_EQ(screen::cellAt(24, 1).attribute, 14 | (4 << 4));
  EXPECT_EQ(screen::cellAt(25, 80).attribute, 14 | (4 << 4));
  EXPECT_EQ(screen::foreground(), 7);  // normal colours afterwards
}

TEST_F(StatusRows, message_on_row_25_waits_for_a_key_and_stays) {
  // The message is the two texts joined, 14 + 12 = 26 characters, which with the 9 blanks ahead
  // makes the 35 compared below.
  setUiText(UiString::IllegalCallMessage, "Illegal call. ");
  setUiText(UiString::IllegalCallEnd, "Press a key.");
  screen::locate(23, 1);
  screen::print("row 23");
  installScriptedKeys("k");
  EXPECT_EQ(showMessage("I"), "k");
  EXPECT_EQ(screen::rowText(23), std::string(80, ' '));
  EXPECT_EQ(screen::rowText(25).substr(0, 35), std::string(9, ' ') + "Illegal call. Press a key.");
  EXPECT_EQ(screen::cellAt(25, 10).attribute, kStatusAttribute);
}

}  // namespace
