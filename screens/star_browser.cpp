/*
 * Lets the user pick a star from grids and passes its record to reduceStarPlace. The navigation
 * path needs one grid, the other path a constellation grid and then a grid of its stars. Both
 * leave the chosen name in state.selectedStarName before the reduction, because the star screen
 * reads it for its title. Esc in a grid clears the work area and reduces nothing.
 */
#include "screens/star_browser.h"

#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/star_files.h"
#include "engine/state.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/star_grid.h"
#include "ui/screen_text.h"
#include "ui/windows.h"

namespace {

// Esc in a grid: the work area is cleared for the menu bar.
void leaveWithoutChoice() {
  setNormalColours();
  clearRows(3, 23);
}

void browseNavigationStars() {
  const std::vector<NavigationListEntry> list = readNavigationList();
  if (list.empty()) return;
  std::vector<std::string> names;
  for (const NavigationListEntry& entry : list) names.push_back(entry.commonName);
  const int chosen = selectFromGrid(names, kListGrid, uiText(UiString::NavigationStarGridTitle));
  if (chosen == 0) return leaveWithoutChoice();
  // The grid answers from 1 and shows the list from its start, so entry 1 is list[0].
  const NavigationListEntry& entry = list[static_cast<std::size_t>(chosen - 1)];
  state.selectedStarName = entry.catalogueName;
  const NavigationStarLookup lookup = findNavigationStar(entry.catalogueName);
  if (!lookup.record) return;
  // The catalogue name set above stays for a star found only outside the navigation file.
  if (lookup.inNavigationFile) state.selectedStarName = entry.commonName;
  reduceStarPlace(*lookup.record);
}

void browseConstellations() {
  const std::vector<ConstellationListEntry> list = readConstellationList();
  if (list.empty()) return;
  std::vector<std::string> names;
  for (const ConstellationListEntry& entry : list) names.push_back(entry.name);
  const std::string& title = uiText(UiString::ConstellationGridTitle);
  const int chosen = selectFromGrid(names, kListGrid, title);
  if (chosen == 0) return leaveWithoutChoice();
  state.selectedStarName = list[static_cast<std::size_t>(chosen - 1)].abbreviation;

  setNormalColours();
  // Clearing starts at row 5 to keep the heading on row 3 and the grid title on row 4.
  clearRows(5, 23);
  screen::locate(10, 20);
  screen::print(uiText(UiString::ReadingCatalogueNotice));
  const std::vector<std::string> stars = listConstellationStars(state.selectedStarName);
  if (stars.empty()) {
    // Nothing to choose from: the notice goes, the bell tells why.
    clearRows(5, 23);
    beep();
    return;
  }
  const int star = selectFromGrid(stars, kNameGrid, title);
  if (star == 0) return leaveWithoutChoice();
  state.selectedStarName = stars[static_cast<std::size_t>(star - 1)];
  // The lookup may find no record; then the name stays set but no place is reduced.
  if (const auto record = findCatalogueStar(state.selectedStarName)) reduceStarPlace(*record);
}

}  // namespace

void browseStarCatalogue(int variant) {
  state.modeWord.clear();
  setNormalColours();
  clearRows(3, 23);
  std::string heading = uiText(UiString::StarCatalogueHeading);
  showHeading(heading, 3);
  if (variant == 2) {
    browseNavigationStars();
  } else {
    browseConstellations();
  }
}
