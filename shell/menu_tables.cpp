#include "shell/menu_tables.h"

#include "ui/ui_settings.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

const int kItemsPerMenu[kMenuCount] = {5, 8, 5, 5, 3, 2};

}  // namespace

void buildMenuTables() {
  for (int m = 1; m <= kMenuCount; ++m) {
    shellState.menuTitles[m] = uiText(uiStringAfter(UiString::MenuInput, m - 1));
    shellState.menuItemCounts[m] = static_cast<int16>(kItemsPerMenu[m - 1]);
  }
  // Menus 2 and 3 hold the same bodies: the running index steps back by five
  // at the start of menu 3.
  int k = 0;
  for (int m = 1; m <= kMenuCount; ++m) {
    for (int i = 1; i <= kStringItemsPerMenu; ++i) {
      if (m == 3 && i == 1) k -= kStringItemsPerMenu;
      shellState.menuItems[m][i] = uiText(uiStringAfter(UiString::InputTimeItem, k));
      ++k;
    }
  }
  // Navigation items 6 to 8: the sight plan, the fix and the day's work.
  shellState.menuItems[2][6] = uiText(UiString::NavigationSightPlanItem);
  shellState.menuItems[2][7] = uiText(UiString::NavigationFixItem);
  shellState.menuItems[2][8] = uiText(UiString::NavigationDaysWorkItem);
  for (int i = 1; i <= kPlanetChoiceCount; ++i) {
    shellState.planetChoices[i] = uiText(uiStringAfter(UiString::PlanetVenus, i - 1));
  }
  readMonthNames(uiSettings.language);
}
