#include "shell/menu_bar.h"

#include <algorithm>
#include <array>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/windows.h"

namespace {

constexpr int kBarRow = 2;
constexpr int kPullDownTop = 3;
constexpr int kRightmostBoxColumn = 78;
constexpr int kShadowColour = 0;

int labelWidth(const std::string& label) { return static_cast<int>(label.size()); }

// Column offset of title m on the bar: the widths of the titles before it,
// each plus 2.
int titleOffset(const MenuTitles& titles, int m) {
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

// One entry of a pull-down: its bar of blanks from column left - 1, then the
// label from column left.
void drawEntry(const std::string& label, int row, int left, int visibleWidth, int mode,
               const std::string& marker, const MenuColours& colours) {
  setBaseColours(mode, colours);
  screen::locate(row, std::max(left - 1, 1));
  screen::print(std::string(static_cast<std::size_t>(std::max(visibleWidth + 2, 0)), ' '));
  screen::locate(row, left);
  printMarked(label, marker, mode, colours);
}

int wrapMenu(int c, int n) {
  if (c < 1) return n;
  if (c > n) return 1;
  return c;
}

bool isPrintable(const Key& key) {
  if (key.size() != 1) return false;
  unsigned char c = static_cast<unsigned char>(key[0]);
  return c >= 32 && c <= 127;
}

}  // namespace

int pullDown(const MenuItems& items, int menu, int count, int left, int top,
             const std::string& marker, const MenuColours& colours) {
  if (menu < 1 || menu > kMenuCount) return kPullDownEscape;
  count = std::clamp(count, 0, kMaxMenuItems);
  if (count == 0) return kPullDownEscape;
  const auto& labels = items[menu];

  int widest = 0;
  std::array<std::string, kMaxMenuItems + 1> letters{};
  for (int k = 1; k <= count; ++k) {
    widest = std::max(widest, labelWidth(labels[k]));
    letters[k] = hotLetter(labels[k], marker);
  }
  const int visible = widest - 1;

  for (int k = 1; k <= count; ++k) {
    drawEntry(labels[k], top + k, left, visible, kMarkedNormal, marker, colours);
  }
  int current = 1;
  drawEntry(labels[current], top + current, left, visible, kMarkedHighlighted, marker, colours);

  auto moveTo = [&](int next) {
    drawEntry(labels[current], top + current, left, visible, kMarkedNormal, marker, colours);
    current = next;
    drawEntry(labels[current], top + current, left, visible, kMarkedHighlighted, marker, colours);
  };

  for (;;) {
    Key key = foldKey(waitKey());
    if (isExtendedKey(key, keys::kUp)) {
      moveTo(current == 1 ? count : current - 1);
    } else if (isExtendedKey(key, keys::kDown)) {
      moveTo(current == count ? 1 : current + 1);
    } else if (isExtendedKey(key, keys::kHome) || isExtendedKey(key, keys::kPageUp)) {
      moveTo(1);
    } else if (isExtendedKey(key, keys::kEnd) || isExtendedKey(key, keys::kPageDown)) {
      moveTo(count);
    } else if (key == Key(1, keys::kEnter)) {
      return current;
    } else if (isExtendedKey(key, keys::kLeft)) {
      return kPullDownLeft;
    } else if (isExtendedKey(key, keys::kRight)) {
      return kPullDownRight;
    } else if (key == Key(1, keys::kEscape)) {
      return kPullDownEscape;
    } else {
      int chosen = 0;
      if (isPrintable(key)) {
        for (int k = 1; k <= count; ++k) {
          if (letters[k] == key) chosen = k;  // the last item with the letter
        }
      }
      if (chosen == 0) {
        beep();
        continue;
      }
      moveTo(chosen);
      return chosen;
    }
  }
}

namespace {

// A key of the bar that chooses an item without its pull-down.
struct Shortcut {
  char key = 0;
  int menu = 0;
  int item = 0;
};
Shortcut shortcut;

}  // namespace

void setMenuBarShortcut(char key, int menu, int item) { shortcut = Shortcut{key, menu, item}; }

void menuBar(const MenuTitles& titles, const MenuItemCounts& counts, const MenuItems& items,
             const std::string& marker, const MenuColours& colours, int16& activeMenu,
             int16& chosenItem) {
  const int n = kMenuCount;
  int current = (activeMenu >= 1 && activeMenu <= n) ? activeMenu : 1;

  std::array<std::string, kMenuCount + 1> letters{};
  for (int m = 1; m <= n; ++m) letters[m] = hotLetter(titles[m], marker);

  screen::setColours(colours.menuForeground, colours.menuBackground);
  screen::showCursor(false);
  screen::locate(kBarRow, 1);
  screen::print(std::string(kScreenColumns, ' '));
  for (int m = 1; m <= n; ++m) drawTitle(titles, m, kMarkedNormal, marker, colours);
  drawTitle(titles, current, kMarkedHighlighted, marker, colours);

  auto highlight = [&](int previous) {
    drawTitle(titles, previous, kMarkedNormal, marker, colours);
    drawTitle(titles, current, kMarkedHighlighted, marker, colours);
  };

  for (;;) {
    Key key = foldKey(waitKey());
    const int previous = current;
    bool open = false;
    if (isExtendedKey(key, keys::kLeft)) {
      current = wrapMenu(current - 1, n);
    } else if (isExtendedKey(key, keys::kRight)) {
      current = wrapMenu(current + 1, n);
    } else if (isExtendedKey(key, keys::kHome)) {
      current = 1;
    } else if (isExtendedKey(key, keys::kEnd)) {
      current = n;
    } else if (key == Key(1, keys::kEnter) || isExtendedKey(key, keys::kDown)) {
      open = true;
    } else if (key == Key(1, keys::kEscape)) {
      activeMenu = 0;
      chosenItem = 0;
      return;
    } else if (shortcut.key != 0 && key == Key(1, shortcut.key)) {
      highlight(previous);
      activeMenu = static_cast<int16>(shortcut.menu);
      chosenItem = static_cast<int16>(shortcut.item);
      return;
    } else {
      for (int m = 1; m <= n; ++m) {
        if (!letters[m].empty() && letters[m] == key) {
          current = m;
          open = true;
          break;
        }
      }
    }
    highlight(previous);
    if (!open) continue;

    // The pull-down of the highlighted title; Left and Right inside it open
    // the neighbour's at once.
    for (;;) {
      const int count = std::clamp<int>(counts[current], 0, kMaxMenuItems);
      int widest = 0;
      for (int k = 1; k <= count; ++k) widest = std::max(widest, labelWidth(items[current][k]));
      int x = std::max(titleOffset(titles, current) + 1, 1);
      int r = widest + x + 2;
      if (r > kRightmostBoxColumn) {
        x = std::max(kRightmostBoxColumn - 2 - widest, 1);
        r = kRightmostBoxColumn;
      }
      const int bottom = count + 4;
      RegionBuffer saved;
      saveRegion(x, r + 2, kPullDownTop, bottom + 1, saved, displaySegment());
      std::string noTitle;
      drawBox(kPullDownTop, static_cast<float>(x), static_cast<float>(bottom),
              static_cast<float>(r), colours.menuForeground, colours.menuBackground,
              kShadowColour, noTitle);
      const int result = pullDown(items, current, count, x + 2, kPullDownTop, marker, colours);

      if (result >= 1 && result <= count) {
        restoreRegion(x, r + 2, kPullDownTop, bottom + 1, saved, displaySegment());
        activeMenu = static_cast<int16>(current);
        chosenItem = static_cast<int16>(result);
        return;
      }
      if (result == kPullDownLeft || result == kPullDownRight) {
        const int old = current;
        current = wrapMenu(result == kPullDownLeft ? current - 1 : current + 1, n);
        highlight(old);
        restoreRegion(x, r + 2, kPullDownTop, bottom + 1, saved, displaySegment());
        continue;
      }
      // Esc (or anything else that ends the list without an item).
      activeMenu = 0;
      chosenItem = 0;
      highlight(current);
      restoreRegion(x, r + 2, kPullDownTop, bottom + 1, saved, displaySegment());
      return;
    }
  }
}
