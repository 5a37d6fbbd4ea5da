// The menu bar and its pull-downs driven by key scripts: moves and wraps,
// hot letters, Esc, the neighbours' pull-downs, the beep, the layout of the
// bar and of a pull-down, the shift at column 78, and the screen beneath a
// closed pull-down.
#include <gtest/gtest.h>

#include <string>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "core/failure.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "shell/menu_bar.h"
#include "ui/shell_state.h"
#include "ui/windows.h"
#include "shell_screen_support.h"

namespace {

// Colour scheme "COL": menu 15 on 3, highlight 14 on 9 (background 9 is 1 in
// the three background bits), hot letters 14 on 3.
constexpr int kMenuAttribute = 0 | (7 << 4);
constexpr int kHighlightAttribute = 14 | (0 << 4);
constexpr int kHotAttribute = 1 | (7 << 4);

// Columns of the titles on the bar: each title's width (marker included)
// plus 2, from column 3.
const int kTitleColumns[kMenuCount + 1] = {0, 3, 11, 18, 25, 33, 40};

struct Result {
  int menu = -1;
  int item = -1;
  bool ranOut = false;  // the script ended while the dialogue waited
};

class MenuBar : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::freshColourState();
    titles = {"", "^Alpha", "^Beta", "^Able", "^Delta", "^Echo", "^Quit"};
    counts = {0, 5, 5, 5, 5, 3, 2};
    items[1] = {"", "^One", "^Two", "^Three", "^Four", "^Five"};
    items[2] = {"", "^Sun", "^Moon", "^Aries", "S^tars", "^Planets"};
    items[3] = items[2];
    items[4] = {"", "^Options", "^Daily summary", "^Tides", "^Eclipses", "^Jupiter's moons"};
    items[5] = {"", "^Help", "^Sight reduction", "^Introduction", "", ""};
    items[6] = {"", "^Exit", "^Back to the menus", "", "", ""};
  }
  void TearDown() override {
    installScriptedKeys("");
    screen::reset();
    resetState();
    resetUiSettings();
  }

  Result run(const std::string& script, int activeMenu = 1) {
    installScriptedKeys(script);
    int16 menu = static_cast<int16>(activeMenu);
    int16 item = -1;
    Result result;
    try {
      menuBar(titles, counts, items, "^", currentMenuColours(), menu, item);
      result.menu = menu;
      result.item = item;
    } catch (const ProgramEnd&) {
      result.ranOut = true;
    }
    return result;
  }

  // The title shown highlighted on the bar (0 when none or several are).
  int highlightedTitle() const {
    int found = 0;
    for (int m = 1; m <= kMenuCount; ++m) {
      if (screen::cellAt(2, kTitleColumns[m]).attribute == kHighlightAttribute) {
        if (found != 0) return 0;
        found = m;
      }
    }
    return found;
  }

  MenuTitles titles{};
  MenuItemCounts counts{};
  MenuItems items{};
};

TEST_F(MenuBar, bar_layout_and_colours) {
  Result r = run("<Esc>", 2);
  EXPECT_EQ(r.menu, 0);
  EXPECT_EQ(r.item, 0);
  // Hand-worked: "^Alpha" at 3, then 6 + 2 = 8 further "^Beta" at 11, then
  // 7 further at 18, 25, 33 and 40.
  EXPECT_EQ(screen::rowText(2), "  Alpha   Beta   Able   Delta   Echo   Quit" + std::string(37, ' '));
  EXPECT_EQ(screen::cellAt(2, 1).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(2, 80).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(2, 3).attribute, kHotAttribute);   // the A of Alpha
  EXPECT_EQ(screen::cellAt(2, 4).attribute, kMenuAttribute);  // l
  for (int c = 11; c <= 14; ++c) EXPECT_EQ(screen::cellAt(2, c).attribute, kHighlightAttribute);
  EXPECT_EQ(highlightedTitle(), 2);
  EXPECT_FALSE(screen::cursorVisible());
}

struct MoveCase {
  const char* script;
  int start;
  int highlighted;
};

const MoveCase kMoves[] = {
    {"<Left><Esc>", 1, 6},          // Left on the first wraps to the last
    {"<Right><Esc>", 6, 1},         // Right on the last wraps to the first
    {"<Right><Right><Esc>", 1, 3},
    {"<Left><Left><Right><Esc>", 2, 1},
    {"<End><Esc>", 2, 6},
    {"<Home><Esc>", 4, 1},
    {"x<Up><PgDn><Esc>", 3, 3},     // other keys change nothing on the bar
};

TEST_F(MenuBar, moves_and_wraps_on_the_bar) {
  for (const MoveCase& c : kMoves) {
    Result r = run(c.script, c.start);
    EXPECT_EQ(r.menu, 0) << c.script;
    EXPECT_EQ(highlightedTitle(), c.highlighted) << c.script;
  }
}

TEST_F(MenuBar, keys_that_do_nothing_on_the_bar_do_not_beep) {
  run("x9<Up><Del><Esc>");
  EXPECT_EQ(beepCount(), 0);
}

struct ChoiceCase {
  const char* script;
  int start;
  int menu;
  int item;
};

const ChoiceCase kChoices[] = {
    {"<Enter><Enter>", 1, 1, 1},
    {"<Down><Enter>", 4, 4, 1},
    {"<Enter><Down><Down><Enter>", 1, 1, 3},
    {"<Enter><Up><Enter>", 1, 1, 5},              // Up on the first wraps to the last
    {"<Enter><End><Down><Enter>", 1, 1, 1},       // Down on the last wraps to the first
    {"<Enter><PgDn><Enter>", 1, 1, 5},
    {"<Enter><Down><Down><Home><Enter>", 1, 1, 1},
    {"<Enter><Down><Down><PgUp><Enter>", 1, 1, 1},
    {"a<Enter>", 4, 1, 1},                        // first title with A: Alpha, not Able
    {"A<Enter>", 4, 1, 1},
    {"q<Enter>", 1, 6, 1},
    {"<Enter>t", 1, 1, 3},                        // last item with T: Three, not Two
    {"<Enter>f", 1, 1, 5},                        // last with F: Five, not Four
    {"b<Right>t", 1, 3, 4},                       // "S^tars": the letter after the marker
    {"<Enter><Left><Enter>", 1, 6, 1},            // Left in a pull-down opens the neighbour
    {"<End><Enter><Right><Down><Enter>", 1, 1, 2},  // Right from the last wraps to the first
    {"<Enter><Right><Right><Left><Enter>", 1, 2, 1},
};

TEST_F(MenuBar, items_chosen_by_moves_and_hot_letters) {
  for (const ChoiceCase& c : kChoices) {
    Result r = run(c.script, c.start);
    EXPECT_FALSE(r.ranOut) << c.script;
    EXPECT_EQ(r.menu, c.menu) << c.script;
    EXPECT_EQ(r.item, c.item) << c.script;
    EXPECT_EQ(beepCount(), 0) << c.script;
  }
}

TEST_F(MenuBar, esc_in_a_pull_down_returns_menu_0) {
  Result r = run("<Right><Right><Enter><Down><Esc>", 1);
  EXPECT_EQ(r.menu, 0);
  EXPECT_EQ(r.item, 0);
  r = run("<Enter><Right><Esc>", 5);
  EXPECT_EQ(r.menu, 0);
  EXPECT_EQ(r.item, 0);
}

TEST_F(MenuBar, other_keys_beep_in_a_pull_down) {
  Result r = run("<Enter>x9<Del><Tab><Enter>", 1);
  EXPECT_EQ(beepCount(), 4);
  EXPECT_EQ(r.menu, 1);
  EXPECT_EQ(r.item, 1);
}

TEST_F(MenuBar, pull_down_layout) {
  // Menu 1: widest label "^Three" (6), x = 0 + 1 = 1, r = 6 + 1 + 2 = 9;
  // box rows 3 to 9, labels from column 3 on rows 4 to 8, bars of
  // 5 + 2 blanks from column 2; shadow at columns 10 and 11 and on row 10.
  Result r = run("<Enter><Down>");
  ASSERT_TRUE(r.ranOut);
  EXPECT_EQ(screen::rowText(3).substr(0, 11), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB  ");
  EXPECT_EQ(screen::rowText(4).substr(0, 11), "\xBA One   \xBA\xDB\xDB");
  EXPECT_EQ(screen::rowText(5).substr(0, 11), "\xBA Two   \xBA\xDB\xDB");
  EXPECT_EQ(screen::rowText(6).substr(0, 11), "\xBA Three \xBA\xDB\xDB");
  EXPECT_EQ(screen::rowText(8).substr(0, 11), "\xBA Five  \xBA\xDB\xDB");
  EXPECT_EQ(screen::rowText(9).substr(0, 11), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\xDB\xDB");
  EXPECT_EQ(screen::rowText(10).substr(0, 12), "  \xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB ");
  // Item 2 highlighted over its whole bar, item 1 back in the menu colours
  // with its hot letter marked.
  for (int c = 2; c <= 8; ++c) EXPECT_EQ(screen::cellAt(5, c).attribute, kHighlightAttribute) << c;
  EXPECT_EQ(screen::cellAt(4, 2).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(4, 3).attribute, kHotAttribute);
  EXPECT_EQ(screen::cellAt(4, 4).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(10, 3).attribute, 0);  // black shadow
}

// A pull-down starts under its title (x = the title's offset + 1) and ends
// at r = x + its widest label + 2, with its shadow in the two columns after
// r; one that would end past column 78 is shifted left to end at 78.
TEST_F(MenuBar, pull_down_columns_and_the_shift_at_column_78) {
  struct Case {
    const char* what;
    const char* script;
    std::string secondLabel;  // of menu 6
    int left, right;          // the box's corner columns
  };
  const Case cases[] = {
      {"menu 1", "<Enter>", "^Back", 1, 9},
      // Menu 6 at offset 37: x = 38, r = 5 + 38 + 2 = 45.
      {"menu 6", "<End><Enter>", "^Back", 38, 45},
      // A widest label of 40 gives r = 80, past 78: x = 76 - 40 = 36, r = 78.
      {"menu 6, a long label", "<End><Enter>", std::string("^Back to the menus") + std::string(22, '.'), 36, 78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    items[6][2] = c.secondLabel;
    Result r = run(c.script);
    ASSERT_TRUE(r.ranOut);
    if (c.left > 1) {
      EXPECT_EQ(screen::cellAt(3, c.left - 1).character, ' ');
    }
    EXPECT_EQ(screen::cellAt(3, c.left).character, 0xC9);
    EXPECT_EQ(screen::cellAt(3, c.right).character, 0xBB);
    EXPECT_EQ(screen::cellAt(4, c.right + 1).character, 0xDB);
    EXPECT_EQ(screen::cellAt(4, c.right + 2).character, 0xDB);
    EXPECT_EQ(screen::rowText(4).substr(static_cast<std::size_t>(c.left - 1), 2), "\xBA ");  // the first label
  }
  // The shifted box holds its labels from column 38 and ends on row 6.
  EXPECT_EQ(screen::rowText(4).substr(35, 5), "\xBA Exi");
  EXPECT_EQ(screen::rowText(5).substr(37, 4), "Back");
  EXPECT_EQ(screen::cellAt(6, 78).character, 0xBC);
  EXPECT_EQ(screen::cellAt(7, 38).character, 0xDB);
}

TEST_F(MenuBar, screen_beneath_a_closed_pull_down_is_restored_cell_for_cell) {
  for (int row = 3; row <= kScreenRows; ++row) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      screen::setCell(row, c, Cell{static_cast<std::uint8_t>('a' + (row + c) % 26),
                                   static_cast<std::uint8_t>((row * 31 + c * 7) % 256)});
    }
  }
  auto workArea = [] {
    ScreenCells cells = screen::cells();
    cells[0] = {};
    cells[1] = {};
    return cells;
  };
  const ScreenCells before = workArea();
  const char* scripts[] = {"<Enter><Esc>", "<Enter><Down><Enter>", "<Enter><Right><Right><Left><Esc>",
                           "<End><Enter><Right>t", "q<Left><Left><Esc>"};
  for (const char* script : scripts) {
    Result r = run(script);
    EXPECT_FALSE(r.ranOut) << script;
    EXPECT_TRUE(workArea() == before) << script;
  }
}

TEST_F(MenuBar, print_marked_skips_every_marker_and_marks_the_next_character) {
  screen::locate(5, 1);
  MenuColours colours = currentMenuColours();
  screen::setColours(colours.menuForeground, colours.menuBackground);
  printMarked("a^bc^d^", "^", kMarkedNormal, colours);
  EXPECT_EQ(screen::rowText(5).substr(0, 5), "abcd ");
  EXPECT_EQ(screen::cellAt(5, 1).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(5, 2).attribute, kHotAttribute);
  EXPECT_EQ(screen::cellAt(5, 3).attribute, kMenuAttribute);
  EXPECT_EQ(screen::cellAt(5, 4).attribute, kHotAttribute);
  EXPECT_EQ(screen::foreground(), colours.menuForeground);
  screen::locate(6, 1);
  printMarked("x^y", "^", kMarkedHighlighted, colours);
  EXPECT_EQ(screen::cellAt(6, 2).attribute, kHighlightAttribute);
  EXPECT_EQ(hotLetter("S^tars", "^"), "T");
  EXPECT_EQ(hotLetter("No marker", "^"), "");
  EXPECT_EQ(hotLetter("End^", "^"), "");
}

}  // namespace

namespace {

// The bar's key handler alone: the keys of a script go to menuBarKey one by
// one, with no keyboard and no loop; the state, the action of the last key
// and the drawn cells are read.
struct HandlerCase {
  const char* script;
  int current;      // the highlighted title after the keys
  bool open;        // a pull-down open
  int listCurrent;  // its highlighted entry
  ModalAction last;
  int chosenMenu, chosenItem;
};

TEST_F(MenuBar, the_key_handler_alone_moves_opens_and_chooses) {
  MenuBarSetup setup;
  setup.titles = &titles;
  setup.counts = &counts;
  setup.items = &items;
  setup.colours = currentMenuColours();
  setup.shortcutKey = 'F';
  setup.shortcutMenu = 5;
  setup.shortcutItem = 2;
  const HandlerCase cases[] = {
      {"<Right><Right>", 3, false, 1, ModalAction::Stay, 0, 0},
      {"<Enter><Down><Down>", 1, true, 3, ModalAction::Stay, 0, 0},
      {"<Enter><Down><Enter>", 1, false, 2, ModalAction::Close, 1, 2},
      {"D", 4, true, 1, ModalAction::Stay, 0, 0},  // a title's hot letter opens its pull-down
      {"DT", 4, false, 3, ModalAction::Close, 4, 3},
      {"<Enter><Left>", 6, true, 1, ModalAction::Stay, 0, 0},  // the neighbour's, on its first entry
      {"<Enter>x", 1, true, 1, ModalAction::Beep, 0, 0},
      {"x", 1, false, 1, ModalAction::Stay, 0, 0},  // nothing on the bar, and no bell
      {"<Enter><Esc>", 1, false, 1, ModalAction::Close, 0, 0},
      {"<Esc>", 1, false, 1, ModalAction::Close, 0, 0},
      {"<Right>f", 2, false, 1, ModalAction::Close, 5, 2},  // the shortcut, folded
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.script);
    MenuBarState bar = initialMenuBarState(1);
    ModalAction last = ModalAction::Stay;
    for (const ScriptStep& step : parseKeyScript(c.script)) {
      const MenuBarStep next = menuBarKey(setup, bar, step.key);
      bar = next.state;
      last = next.action;
    }
    EXPECT_EQ(bar.current, c.current);
    EXPECT_EQ(bar.open, c.open);
    if (bar.open) {
      EXPECT_EQ(bar.list.current, c.listCurrent);
    }
    EXPECT_EQ(static_cast<int>(last), static_cast<int>(c.last));
    EXPECT_EQ(bar.chosenMenu, c.chosenMenu);
    EXPECT_EQ(bar.chosenItem, c.chosenItem);
  }
}

// The draw from a state: the bar with the highlighted title, the open
// pull-down in its box over the screen beneath, and that screen again once
// the pull-down has closed.
TEST_F(MenuBar, the_draw_shows_the_state_over_the_screen_beneath) {
  MenuBarSetup setup;
  setup.titles = &titles;
  setup.counts = &counts;
  setup.items = &items;
  setup.colours = currentMenuColours();
  shell_test::fillScreenWithPattern();
  const ScreenCells beneath = screen::cells();
  MenuBarState bar = initialMenuBarState(4);
  bar = menuBarKey(setup, bar, Key(1, keys::kEnter)).state;
  bar = menuBarKey(setup, bar, extendedKey(keys::kDown)).state;
  drawMenuBar(setup, bar, beneath);
  EXPECT_EQ(highlightedTitle(), 4);
  const PullDownBox box = pullDownBox(setup, 4);
  EXPECT_EQ(screen::cellAt(3, box.left).character, 0xC9);
  EXPECT_EQ(screen::cellAt(3, box.right).character, 0xBB);
  EXPECT_EQ(shell_test::textAt(5, box.left + 2, 13), "Daily summary");
  EXPECT_EQ(screen::cellAt(5, box.left + 2).attribute, kHighlightAttribute);
  bar = menuBarKey(setup, bar, Key(1, keys::kEscape)).state;
  drawMenuBar(setup, bar, beneath);
  for (int row = 3; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      EXPECT_EQ(screen::cellAt(row, column), beneath[row - 1][column - 1]) << row << "," << column;
    }
  }
}

}  // namespace
