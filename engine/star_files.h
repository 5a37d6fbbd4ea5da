// The star files (format in bodies/star_catalogue.h), found through the
// data-file lookup (current directory, then the data directory) and decoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bodies/star_catalogue.h"

// The same, read from the data file of that name (failure 53 when it is
// missing, 75 when it cannot be read).
std::vector<StarRecord> readStarFile(const std::string& name);
std::vector<NavigationListEntry> readNavigationList();
std::vector<ConstellationListEntry> readConstellationList();

// The browser's searches over the files themselves (each file read once per
// search; failure 53 for a missing file).

inline constexpr std::size_t kMaxConstellationStars = 126;  // the name grid's size

// Where a star of the navigational list was found.
struct NavigationStarLookup {
  std::optional<StarRecord> record;  // empty: in no file
  bool inNavigationFile = false;     // found in SDATA.DAT (the common name applies)
};

// The star of that exact name in SDATA.DAT, else in SDATA1.DAT, else in
// SDATA2.DAT.
NavigationStarLookup findNavigationStar(std::string_view name);

// The star of that exact name in SDATA1.DAT, else in SDATA2.DAT.
std::optional<StarRecord> findCatalogueStar(std::string_view name);

// The names of the stars of a constellation from SDATA1.DAT, then SDATA2.DAT,
// at most kMaxConstellationStars.
std::vector<std::string> listConstellationStars(std::string_view abbreviation);
