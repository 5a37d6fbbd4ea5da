/*
 * Leads the user from a menu variant to one star by way of one or two grids. Variant 2 offers the
 * navigational list; any other value offers the constellations and then the stars of the one
 * picked. Each path turns the grid's answer, counted from 1, into a name, looks the record up
 * under it and returns both in a StarChoice. An empty list ends the path before its grid is drawn,
 * with a StarChoice that holds nothing.
 */
#include "screens/star_browser.h"

#include <string>
#include <vector>

#include "engine/star_files.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/star_grid.h"
#include "ui/screen_text.h"
#include "ui/windows.h"

namespace {

// Esc in a grid: the work area is cleared for the menu bar.
std::optional<StarRecord> leaveWithoutChoice() {
  setNormalColours();
  clearRows(3, 23);
  return std::nullopt;
}

// The navigational stars; "?" for a star not named.
StarChoice browseNavigationStars() {
  const std::vector<NavigationListEntry> list = readNavigationList();
  if (list.empty()) return {};
  std::vector<std::string> names;
  for (const NavigationListEntry& entry : list) names.push_back(entry.commonName);
  const int chosen = selectFromGrid(names, kListGrid, uiText(UiString::NavigationStarGridTitle), kUnnamedStarKey);
  // The answers -1 (the '?' key) and 0 (Esc) must be dealt with before the subtraction below,
  // which would turn them into an index far outside the list; answer 1 is list[0].
  if (chosen == kGridKeyChosen) return {std::nullopt, true, ""};
  if (chosen == 0) return {leaveWithoutChoice(), false, ""};
  const NavigationListEntry& entry = list[static_cast<std::size_t>(chosen - 1)];
  const NavigationStarLookup lookup = findNavigationStar(entry.catalogueName);
  if (!lookup.record) return {std::nullopt, false, entry.catalogueName};
  return {lookup.record, false, lookup.inNavigationFile ? entry.commonName : entry.catalogueName};
}

StarChoice browseConstellations() {
  const std::vector<ConstellationListEntry> list = readConstellationList();
  if (list.empty()) return {};
  std::vector<std::string> names;
  for (const ConstellationListEntry& entry : list) names.push_back(entry.name);
  const std::string& title = uiText(UiString::ConstellationGridTitle);
  const int chosen = selectFromGrid(names, kListGrid, title);
  if (chosen == 0) return {leaveWithoutChoice(), false, ""};
  const std::string& abbreviation = list[static_cast<std::size_t>(chosen - 1)].abbreviation;

  setNormalColours();
  clearRows(5, 23);
  screen::locate(10, 20);
  screen::print(uiText(UiString::ReadingCatalogueNotice));
  const std::vector<std::string> stars = listConstellationStars(abbreviation);
  if (stars.empty()) {
    // Nothing to choose from: the notice goes, the bell tells why.
    clearRows(5, 23);
    beep();
    return {};
  }
  const int star = selectFromGrid(stars, kNameGrid, title);
  if (star == 0) return {leaveWithoutChoice(), false, ""};
  const std::string& name = stars[static_cast<std::size_t>(star - 1)];
  // The name goes back even when no record is found, so the caller can tell a missing star from an
  // Esc, which gives an empty name.
  return {findCatalogueStar(name), false, name};
}

}  // namespace

StarChoice browseStarCatalogue(int variant) {
  setNormalColours();
  clearRows(3, 23);
  std::string heading = uiText(UiString::StarCatalogueHeading);
  showHeading(heading, 3);
  if (variant == 2) return browseNavigationStars();
  return browseConstellations();
}
