// The shell's own variables: the title line, the menu tables, the planet pick
// list labels, the notice text, the menu worked in and its last chosen item,
// and the colour scheme.
// One record for the run, beside the UI settings (ui/ui_settings.h).
#pragma once

#include <array>
#include <string>

#include "ui/planet_pick.h"
#include "ui/ui_settings.h"

constexpr int kMenuCount = 6;
constexpr int kMaxMenuItems = 8;
// The items of each menu whose labels come one after the other from the UI
// strings (7 on); further items take strings of their own.
constexpr int kStringItemsPerMenu = 5;

// Element 0 of each array is unused: menus, items and planets count from 1.
using MenuTitles = std::array<std::string, kMenuCount + 1>;
using MenuItemCounts = std::array<int16, kMenuCount + 1>;
using MenuItems = std::array<std::array<std::string, kMaxMenuItems + 1>, kMenuCount + 1>;

struct ShellState {
  std::string titleLine;
  MenuTitles menuTitles{};
  MenuItemCounts menuItemCounts{};
  MenuItems menuItems{};
  PlanetChoices planetChoices{};
  std::string noticeText;
  // A text the main loop shows once on the status row in place of its own
  // (where the printed report went), then forgets.
  std::string statusNotice;
  int16 activeMenu = 0;       // the menu of the bar last worked in (1..6; 0 before the first)
  int16 chosenItem = 0;       // 0: none
  std::string colourScheme;   // "COL", "B" or the night's "R"
};

extern ShellState shellState;

// Back to the state of a new run (tests call it between cases).
void resetShellState();
