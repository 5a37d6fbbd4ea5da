// The pull-down menu bar on row 2 and its pull-down lists, as a modal screen:
// its state, the key handler and the draw, run by the modal loop.
#pragma once

#include <string>

#include "platform/screen.h"
#include "ui/choice_list.h"
#include "ui/marked_text.h"
#include "ui/modal_loop.h"
#include "ui/shell_state.h"

// What the bar is drawn from: the tables, the hot letter marker, the colours,
// and the key of the bar that chooses a menu and item at once.
struct MenuBarSetup {
  const MenuTitles* titles = nullptr;
  const MenuItemCounts* counts = nullptr;
  const MenuItems* items = nullptr;
  std::string marker = "^";
  MenuColours colours;
  char shortcutKey = 0;  // 0: none
  int shortcutMenu = 0;
  int shortcutItem = 0;
};

struct MenuBarState {
  int current = 1;     // the highlighted title, 1 to kMenuCount
  bool open = false;   // its pull-down is open
  ChoiceList list;     // the entries of the open pull-down
  int chosenMenu = 0;  // once closed: the menu and item chosen, 0 and 0 after Esc
  int chosenItem = 0;
};

// The bar on the title activeMenu (1 when out of range), closed.
MenuBarState initialMenuBarState(int activeMenu);

struct MenuBarStep {
  MenuBarState state;
  ModalAction action = ModalAction::Stay;
};

// One key (as read) on the bar: Left and Right move along the titles and wrap,
// Home and End go to the first and last, Enter or Down open the highlighted
// title's pull-down, a title's hot letter opens its pull-down, the shortcut
// key chooses its menu and item, Esc closes the bar choosing nothing; other
// keys do nothing. In a pull-down the keys of the choice list move and choose,
// Left and Right open the neighbour's pull-down at once, Esc closes the bar
// choosing nothing, and any other key beeps. Pure.
MenuBarStep menuBarKey(const MenuBarSetup& setup, const MenuBarState& bar, const Key& key);

// The pull-down box of a menu: corner columns, bottom row (the top is row 3),
// clamped item count. A box that would end past column 78 is shifted left to
// end there.
struct PullDownBox {
  int left = 1;
  int right = 1;
  int bottom = 4;
  int count = 0;
};
PullDownBox pullDownBox(const MenuBarSetup& setup, int menu);

// The screen beneath (as it was when the bar took the keyboard), the bar with
// its titles and the highlighted one, and the open pull-down in its box.
void drawMenuBar(const MenuBarSetup& setup, const MenuBarState& bar, const ScreenCells& beneath);

// A key (folded to upper case) of the bar that returns a menu and item at
// once, as if chosen from the pull-down (the shell's F after a sight); key 0
// sets none. The key must be no title's hot letter.
void setMenuBarShortcut(char key, int menu, int item);

// Runs the bar from the title activeMenu. On return activeMenu and
// chosenItem hold the menu and item chosen, or 0 and 0 after Esc on the bar
// or in a pull-down; the screen beneath a pull-down is as it was.
void menuBar(const MenuTitles& titles, const MenuItemCounts& counts, const MenuItems& items,
             const std::string& marker, const MenuColours& colours, int16& activeMenu,
             int16& chosenItem);
