// The star-file readers over arbitrary contents: every record they hand back
// is usable and of the right length, and the searches over them stay inside
// the records. The first 13 bytes name a constellation and a star to look
// for; the whole input is read as each of the three kinds of file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bodies/star_catalogue.h"
#include "engine/star_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents = bytesOf(data, size);
  const std::vector<StarRecord> records = decodeStarRecords(contents);
  FUZZ_CHECK(records.size() <= size / kStarRecordLength);
  for (const StarRecord& record : records) {
    FUZZ_CHECK(record.name.size() == kStarNameLength);
    FUZZ_CHECK(isUsableStarRecord(record));
    FUZZ_CHECK(std::isfinite(record.rightAscension) && std::isfinite(record.declination));
  }
  if (size >= kStarRecordLength) {
    const StarRecord first = decodeStarRecord(contents);
    (void)isUsableStarRecord(first);
  }
  for (const NavigationListEntry& entry : decodeNavigationList(contents)) {
    FUZZ_CHECK(entry.catalogueName.size() == kStarNameLength);
    FUZZ_CHECK(entry.commonName.size() == kCommonNameLength);
  }
  for (const ConstellationListEntry& entry : decodeConstellationList(contents)) {
    FUZZ_CHECK(entry.abbreviation.size() == kConstellationAbbreviationLength);
    FUZZ_CHECK(entry.name.size() == kConstellationNameLength);
  }
  const std::string_view abbreviation = contents.substr(0, std::min<std::size_t>(size, 3));
  const std::string_view name = contents.substr(std::min<std::size_t>(size, 3), kStarNameLength);
  std::vector<std::string> names;
  collectConstellationStarNames(records, abbreviation, kMaxConstellationStars, names);
  FUZZ_CHECK(names.size() <= kMaxConstellationStars);
  if (const auto found = findStarRecord(records, name)) FUZZ_CHECK(found->name == name);
  return 0;
}
