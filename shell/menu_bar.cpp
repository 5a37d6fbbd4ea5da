/*
 * Runs the pull-down menu bar as a small state machine. A key handler takes the present state and
 * a key and returns the next state with an action, and the draw paints a state in full over a
 * saved copy of the screen, so neither depends on what was shown before. menuBar joins the two in
 * the modal loop and hands the result back through its reference parameters. Titles, counts and
 * items are numbered from 1 throughout, which leaves 0 free to mean that nothing was chosen.
 */
#include "shell/menu_bar.h"

#include <algorithm>
#include <span>

#include "platform/keyboard.h"
#include "ui/windows.h"

namespace {

constexpr int kBarRow = 2;
constexpr int kPullDownTop = 3;
constexpr int kRightmostBoxColumn = 78;

// Counts every character of the label, the hot letter marker included.
int labelWidth(const std::string& label) { return static_cast<int>(label.size()); }

// Column offset of title m on the bar: the widths of the titles before it,
// each plus 2.
int titleOffset(const MenuTitles& titles, int m) {
  // With titles of 5 and 7 characters the third has offset 7 + 9 = 16; drawTitle then prints it at
  // column 19, and its box starts at column 17.
  int offset = 0;
  for (int k = 1; k < m; ++k) offset += labelWidth(titles[k]) + 2;
  return offset;
}

void drawTitle(const MenuTitles& titles, int m, int mode, const std::string& marker,
               const MenuColours& colours) {
  setBaseColours(mode, colours);
  screen::locate(kBarRow, titleOffset(titles, m) + 3);
  printMarked(titles[m], marker, mode, colours);
}

// Meant for single steps: 0 becomes the last menu and kMenuCount + 1 the first.
int wrapMenu(int c) {
  if (c < 1) return kMenuCount;
  if (c > kMenuCount) return 1;
  return c;
}

// Slot 0 of the item table is passed over, so entry k is element k - 1 of the span. The span
// points into the caller's table and checks nothing, so count must be the clamped one from
// pullDownBox.
std::span<const std::string> menuLabels(const MenuBarSetup& setup, int menu, int count) {
  return std::span<const std::string>((*setup.items)[static_cast<std::size_t>(menu)].data() + 1,
                                      static_cast<std::size_t>(count));
}

// The bar with the pull-down of `menu` open on its first entry; a menu
// without entries stays closed.
MenuBarState opened(const MenuBarSetup& setup, MenuBarState bar, int menu) {
  bar.current = menu;
  // Taking the count from pullDownBox keeps the list the keys move through as long as the one that
  // is drawn.
  const int count = pullDownBox(setup, menu).count;
  bar.open = count > 0;
  bar.list = makeChoiceList(menuLabels(setup, menu, count), setup.marker);
  return bar;
}

// The current title is left alone, so the last draw still highlights it whatever was chosen.
MenuBarStep closedWith(MenuBarState bar, int menu, int item) {
  bar.open = false;
  bar.chosenMenu = menu;
  bar.chosenItem = item;
  return {bar, ModalAction::Close};
}

MenuBarStep pullDownKey(const MenuBarSetup& setup, const MenuBarState& bar, const Key& key) {
  const ChoiceStep step = choiceKey(bar.list, key);
  MenuBarState next = bar;
  next.list = step.list;
  switch (step.outcome) {
    case ChoiceOutcome::Moved:
      return {next, ModalAction::Stay};
    case ChoiceOutcome::Chosen:
      return closedWith(next, bar.current, step.list.current);
    case ChoiceOutcome::Escape:
      return closedWith(next, 0, 0);
    case ChoiceOutcome::Left:
      // A neighbour without entries is highlighted but not opened, and the bar stays active; from
      // there Left and Right move along the titles again.
      return {opened(setup, next, wrapMenu(bar.current - 1)), ModalAction::Stay};
    case ChoiceOutcome::Right:
      return {opened(setup, next, wrapMenu(bar.current + 1)), ModalAction::Stay};
    case ChoiceOutcome::Unknown:
      break;
  }
  // The untouched state is returned, so an unknown key changes nothing but sounds the beep.
  return {bar, ModalAction::Beep};
}

}  // namespace

MenuBarState initialMenuBarState(int activeMenu) {
  MenuBarState bar;
  // The 0 that menuBar leaves after Esc is out of range, so passing it back in starts the next run
  // on the first title.
  bar.current = (activeMenu >= 1 && activeMenu <= kMenuCount) ? activeMenu : 1;
  return bar;
}

PullDownBox pullDownBox(const MenuBarSetup& setup, int menu) {
  PullDownBox box;
  // The clamp keeps this loop, and the spans built from the count, within the entries of the table
  // whatever the caller's count says.
  box.count = std::clamp<int>((*setup.counts)[static_cast<std::size_t>(menu)], 0, kMaxMenuItems);
  int widest = 0;
  for (int k = 1; k <= box.count; ++k) {
    widest = std::max(widest, labelWidth((*setup.items)[static_cast<std::size_t>(menu)][static_cast<std::size_t>(k)]));
  }
  box.left = std::max(titleOffset(*setup.titles, menu) + 1, 1);
  box.right = widest + box.left + 2;
  // With a widest label of 12, an offset of 16 gives columns 17 to 31. An offset of 70 would give
  // 71 to 85, so the box moves to 64 to 78. The left edge never goes below column 1.
  if (box.right > kRightmostBoxColumn) {
    box.left = std::max(kRightmostBoxColumn - 2 - widest, 1);
    box.right = kRightmostBoxColumn;
  }
  // The top is row 3 and the entries start on row 4, so five entries fill rows 4 to 8 and the
  // bottom is row 9.
  box.bottom = box.count + 4;
  return box;
}

MenuBarStep menuBarKey(const MenuBarSetup& setup, const MenuBarState& bar, const Key& rawKey) {
  // Folded before any comparison, so hot letters and the shortcut key work in either case.
  const Key key = foldKey(rawKey);
  // An open pull-down takes every key, so the shortcut and the titles' hot letters act only while
  // it is closed.
  if (bar.open) return pullDownKey(setup, bar, key);
  MenuBarState next = bar;
  if (isExtendedKey(key, keys::kLeft)) {
    next.current = wrapMenu(bar.current - 1);
  } else if (isExtendedKey(key, keys::kRight)) {
    next.current = wrapMenu(bar.current + 1);
  } else if (isExtendedKey(key, keys::kHome)) {
    next.current = 1;
  } else if (isExtendedKey(key, keys::kEnd)) {
    next.current = kMenuCount;
  } else if (key == Key(1, keys::kEnter) || isExtendedKey(key, keys::kDown)) {
    next = opened(setup, next, bar.current);
    // Unlike a move from a neighbouring pull-down, opening a menu without entries from the bar
    // ends the run with nothing chosen, as Esc does.
    if (!next.open) return closedWith(next, 0, 0);
  } else if (key == Key(1, keys::kEscape)) {
    return closedWith(next, 0, 0);
  } else if (setup.shortcutKey != 0 && key == Key(1, setup.shortcutKey)) {
    // Tested ahead of the hot letters, so a title with the same letter could not be opened by it.
    // Menu and item are returned without a look at the counts.
    return closedWith(next, setup.shortcutMenu, setup.shortcutItem);
  } else {
    for (int m = 1; m <= kMenuCount; ++m) {
      const std::string letter = hotLetter((*setup.titles)[static_cast<std::size_t>(m)], setup.marker);
      // The test for an empty letter keeps a title that has none from matching an empty key.
      if (!letter.empty() && letter == key) {
        next = opened(setup, next, m);
        if (!next.open) return closedWith(next, 0, 0);
        break;
      }
    }
  }
  return {next, ModalAction::Stay};
}

void drawMenuBar(const MenuBarSetup& setup, const MenuBarState& bar, const ScreenCells& beneath) {
  // Putting the saved screen back first wipes the pull-down of the previous state. The cells are
  // indexed from 0, the screen from 1.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen::setCell(row, column, beneath[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]);
    }
  }
  const MenuTitles& titles = *setup.titles;
  screen::setColours(setup.colours.menuForeground, setup.colours.menuBackground);
  screen::showCursor(false);
  screen::locate(kBarRow, 1);
  screen::print(std::string(kScreenColumns, ' '));
  for (int m = 1; m <= kMenuCount; ++m) {
    drawTitle(titles, m, m == bar.current ? kMarkedHighlighted : kMarkedNormal, setup.marker, setup.colours);
  }
  // A closed state ends here, with just the bar drawn over the restored screen.
  if (!bar.open) return;
  const PullDownBox box = pullDownBox(setup, bar.current);
  std::string noTitle;
  drawBox(kPullDownTop, static_cast<float>(box.left), static_cast<float>(box.bottom), static_cast<float>(box.right),
          setup.colours.menuForeground, setup.colours.menuBackground, colour::kBlack, noTitle);
  const std::span<const std::string> labels = menuLabels(setup, bar.current, box.count);
  std::size_t widest = 0;
  for (const std::string& label : labels) widest = std::max(widest, label.size());
  // Each entry on a bar of its widest label's length plus one blank.
  drawChoiceList(bar.list, labels, ChoiceLayout{kPullDownTop + 1, box.left + 2, static_cast<int>(widest) + 1},
                 setup.marker, setup.colours);
}

namespace {

// A key of the bar that chooses an item without its pull-down.
struct Shortcut {
  char key = 0;
  int menu = 0;
  int item = 0;
};
// One shortcut for the whole program. It stays in force over later runs of the bar until it is set
// again.
Shortcut shortcut;

}  // namespace

void setMenuBarShortcut(char key, int menu, int item) { shortcut = Shortcut{key, menu, item}; }

void menuBar(const MenuTitles& titles, const MenuItemCounts& counts, const MenuItems& items,
             const std::string& marker, const MenuColours& colours, int16& activeMenu,
             int16& chosenItem) {
  MenuBarSetup setup;
  setup.titles = &titles;
  setup.counts = &counts;
  setup.items = &items;
  setup.marker = marker;
  setup.colours = colours;
  setup.shortcutKey = shortcut.key;
  setup.shortcutMenu = shortcut.menu;
  setup.shortcutItem = shortcut.item;
  // The copy must be taken before the first draw, or the bar itself would become part of the
  // screen beneath.
  const ScreenCells beneath = screen::cells();
  MenuBarState bar = initialMenuBarState(activeMenu);
  runModal({[&] { drawMenuBar(setup, bar, beneath); },
            [&](const Key& key) {
              const MenuBarStep step = menuBarKey(setup, bar, key);
              // The draw function refers to this same variable, so storing the new state is what
              // makes the next draw show it.
              bar = step.state;
              return step.action;
            }});
  // The state is closed by now, so this draw removes the pull-down while the bar stays on row 2.
  drawMenuBar(setup, bar, beneath);
  activeMenu = static_cast<int16>(bar.chosenMenu);
  chosenItem = static_cast<int16>(bar.chosenItem);
}
