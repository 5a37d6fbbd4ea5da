/*
 * Reads the star files by name and searches them, with no cache: each call reads its files again.
 * Lookups go through the catalogue parts in number order and stop at the first match, so a later
 * part is read only when the earlier ones lack the star.
 */
#include "engine/star_files.h"

#include "platform/datafiles.h"

std::vector<StarRecord> readStarFile(const std::string& name) { return decodeStarRecords(readDataFile(name)); }

std::vector<NavigationListEntry> readNavigationList() {
  return decodeNavigationList(readDataFile(kNavigationListFile));
}

std::vector<ConstellationListEntry> readConstellationList() {
  return decodeConstellationList(readDataFile(kConstellationListFile));
}

NavigationStarLookup findNavigationStar(std::string_view name) {
  NavigationStarLookup lookup;
  lookup.record = findStarRecord(readStarFile(kNavigationStarFile), name);
  // Set before the catalogue fallback, so it stays false for a star found only there.
  lookup.inNavigationFile = lookup.record.has_value();
  if (!lookup.record) lookup.record = findCatalogueStar(name);
  return lookup;
}

std::optional<StarRecord> findCatalogueStar(std::string_view name) {
  for (int part = 1; part <= kCatalogueParts; ++part) {
    if (auto record = findStarRecord(readStarFile(catalogueFileName(part)), name)) return record;
  }
  return std::nullopt;
}

std::vector<std::string> listConstellationStars(std::string_view abbreviation) {
  std::vector<std::string> names;
  for (int part = 1; part <= kCatalogueParts; ++part) {
    // Each part adds to the same list under the same limit, so the limit covers the parts
    // together.
    collectConstellationStarNames(readStarFile(catalogueFileName(part)), abbreviation, kMaxConstellationStars, names);
  }
  return names;
}
