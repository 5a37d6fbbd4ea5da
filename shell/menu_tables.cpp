#include "shell/menu_tables.h"

#include "engine/state.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

const int kItemsPerMenu[kMenuCount] = {5, 7, 5, 5, 3, 2};

constexpr int kFirstItemString = 7;
constexpr int kFirstPlanetString = 32;
// Navigation items 6 and 7: the sight plan and the fix.
constexpr int kSightPlanItemString = 94;
constexpr int kFixItemString = 95;

}  // namespace

void buildMenuTables() {
  for (int m = 1; m <= kMenuCount; ++m) {
    shellState.menuTitles[m] = state.uiStrings[m];
    shellState.menuItemCounts[m] = static_cast<int16>(kItemsPerMenu[m - 1]);
  }
  // Menus 2 and 3 hold the same bodies: the running index steps back by five
  // at the start of menu 3.
  int k = kFirstItemString;
  for (int m = 1; m <= kMenuCount; ++m) {
    for (int i = 1; i <= kStringItemsPerMenu; ++i) {
      if (m == 3 && i == 1) k -= kStringItemsPerMenu;
      shellState.menuItems[m][i] = state.uiStrings[k];
      ++k;
    }
  }
  shellState.menuItems[2][6] = state.uiStrings[kSightPlanItemString];
  shellState.menuItems[2][7] = state.uiStrings[kFixItemString];
  for (int i = 1; i <= kPlanetChoiceCount; ++i) {
    shellState.planetChoices[i] = state.uiStrings[kFirstPlanetString + i - 1];
  }
  readMonthNames(state.language);
}
