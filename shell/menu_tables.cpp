#include "shell/menu_tables.h"

#include "engine/state.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

const int kItemsPerMenu[kMenuCount] = {5, 5, 5, 5, 3, 2};

constexpr int kFirstItemString = 7;
constexpr int kFirstPlanetString = 32;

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
    for (int i = 1; i <= kMaxMenuItems; ++i) {
      if (m == 3 && i == 1) k -= kMaxMenuItems;
      shellState.menuItems[m][i] = state.uiStrings[k];
      ++k;
    }
  }
  for (int i = 1; i <= kPlanetChoiceCount; ++i) {
    shellState.planetChoices[i] = state.uiStrings[kFirstPlanetString + i - 1];
  }
  readMonthNames(state.language);
}
