// The line editor on its own: a table of editing cases (keys typed, then the
// text, the cursor and what a narrow field shows), and the drawing that
// stays inside its field.
#include "ui/line_editor.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/screen.h"

namespace {

struct Typed {
  LineKeyResult result = LineKeyResult::Editing;
  LineEdit line;
};

// Types the keys of a key script into an empty line.
Typed type(const std::string& script, std::size_t maxLength, std::size_t width) {
  Typed typed;
  for (const ScriptStep& step : parseKeyScript(script)) {
    if (step.dump) continue;
    typed.result = applyLineKey(typed.line, step.key, maxLength, width);
    if (typed.result != LineKeyResult::Editing) break;
  }
  return typed;
}

TEST(line_editor_test, editing_cases) {
  struct Case {
    const char* keys;
    const char* text;
    std::size_t cursor;
    const char* shown;  // the field of 6 cells
  };
  const Case cases[] = {
      {"", "", 0, "      "},
      {"123", "123", 3, "123   "},
      // Typing goes in at the cursor.
      {"13<Left>2", "123", 2, "123   "},
      {"23<Home>1", "123", 1, "123   "},
      {"12<Home><End>3", "123", 3, "123   "},
      {"14<Left>23", "1234", 3, "1234  "},
      // Backspace takes the character before the cursor, Del the one at it.
      {"1x2<Left><Bksp>", "12", 1, "12    "},
      {"1x2<Left><Left><Del>", "12", 1, "12    "},
      {"12<Home><Bksp>", "12", 0, "12    "},
      {"12<Del>", "12", 2, "12    "},
      {"<Bksp><Del><Left><Right>", "", 0, "      "},
      // The cursor stops at both ends.
      {"12<Left><Left><Left>", "12", 0, "12    "},
      {"12<Right>", "12", 2, "12    "},
      // Keys that edit nothing.
      {"1<Up><Down><PgUp><PgDn><Tab>2", "12", 2, "12    "},
      // Past the width the text scrolls so that the cursor stays inside.
      {"12345678", "12345678", 8, "45678 "},
      {"12345678<Home>", "12345678", 0, "123456"},
      {"12345678<Home><End>", "12345678", 8, "45678 "},
      {"12345678<Left><Left><Left><Left><Left><Left>", "12345678", 2, "345678"},
      {"12345678<Bksp><Bksp><Bksp>", "12345", 5, "12345 "},
      {"12345678<Home><Del><Del>", "345678", 0, "345678"},
      // No more than the longest text.
      {"1234567890ABC", "1234567890", 10, "67890 "},
      {"1234567890<Home>X", "1234567890", 0, "123456"},
  };
  for (const Case& c : cases) {
    const Typed typed = type(c.keys, 10, 6);
    EXPECT_EQ(typed.result, LineKeyResult::Editing) << c.keys;
    EXPECT_EQ(typed.line.text, c.text) << c.keys;
    EXPECT_EQ(typed.line.cursor, c.cursor) << c.keys;
    EXPECT_EQ(visibleText(typed.line, 6), c.shown) << c.keys;
    // The cursor's cell is one of the field's.
    EXPECT_GE(typed.line.cursor, typed.line.scroll) << c.keys;
    EXPECT_LT(typed.line.cursor, typed.line.scroll + 6) << c.keys;
  }
}

TEST(line_editor_test, enter_takes_the_text_and_esc_drops_it) {
  const Typed taken = type("12<Left>3<Enter>4", 10, 6);
  EXPECT_EQ(taken.result, LineKeyResult::Accepted);
  EXPECT_EQ(taken.line.text, "132");
  const Typed dropped = type("12<Esc>3", 10, 6);
  EXPECT_EQ(dropped.result, LineKeyResult::Cancelled);
  EXPECT_EQ(dropped.line.text, "12");
}

TEST(line_editor_test, code_page_437_letters_are_typed_and_control_characters_are_not) {
  LineEdit line;
  for (const char c : std::string("a\x82\x07\x7F" "b")) applyLineKey(line, Key(1, c), 10, 6);
  EXPECT_EQ(line.text, "a\x82" "b");
}

TEST(line_editor_test, a_field_of_one_cell_shows_the_character_at_the_cursor) {
  const Typed typed = type("123<Left>", 10, 1);
  EXPECT_EQ(typed.line.cursor, 2u);
  EXPECT_EQ(visibleText(typed.line, 1), "3");
  EXPECT_EQ(visibleText(type("123", 10, 0).line, 1), " ");
}

TEST(line_editor_test, the_drawn_field_stays_inside_its_cells) {
  screen::reset();
  // A frame character on both sides of the field.
  screen::setCell(15, 40, Cell{'|', 0x07});
  screen::setCell(15, 47, Cell{'|', 0x07});
  const Typed typed = type("123456789<Left><Left>", 20, 6);
  drawLineEdit(typed.line, 15, 41, 6);
  EXPECT_EQ(screen::rowText(15).substr(39, 8), "|56789 |");
  EXPECT_EQ(screen::cursorRow(), 15);
  EXPECT_EQ(screen::cursorColumn(), 41 + 3);
  // At the screen's right edge the field is cut there.
  drawLineEdit(typed.line, 16, 78, 6);
  EXPECT_EQ(screen::rowText(16).substr(77), "567");
  EXPECT_EQ(screen::cursorColumn(), 80);
}

}  // namespace
