/*
 * Decodes the raw bytes of the star and list files into records and searches the decoded stars by
 * name or by constellation. Star contents are cut into fixed-length slices, each decoded field by
 * field through the little-endian readers, then kept only if its numbers pass the range check. The
 * two list files share one template that splits each record into two texts. Texts keep their
 * padding throughout, and both searches depend on that.
 */
#include "bodies/star_catalogue.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/angles.h"

namespace {

// Limits beyond which a record cannot describe a star.
constexpr double kMaximumMagnitude = 50.0;
constexpr double kMaximumProperMotion = 1000.0;  // arcseconds per year

// Builds the value by shifts, so the host's byte order does not matter: bytes 34 12 (hex) give
// 0x34 | 0x12 << 8 = 0x1234. The step through unsigned char stops bytes from 0x80 up being
// sign-extended over the higher bits. Indexing is unchecked, so offset + size must lie within
// bytes, and size may be at most 8.
std::uint64_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return value;
}

double doubleAt(std::string_view bytes, std::size_t offset) {
  return std::bit_cast<double>(littleEndian(bytes, offset, 8));
}

float singleAt(std::string_view bytes, std::size_t offset) {
  // bit_cast needs equal sizes, hence the narrowing to 32 bits first.
  return std::bit_cast<float>(static_cast<std::uint32_t>(littleEndian(bytes, offset, 4)));
}

// Changes only a to z, whatever the locale; accented code page 437 letters pass through as they
// are.
char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalInUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperCase(a[i]) != upperCase(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string catalogueFileName(int part) { return "SDATA" + std::to_string(part) + ".DAT"; }

StarRecord decodeStarRecord(std::string_view bytes) {
  StarRecord record;
  record.name = std::string(bytes.substr(0, kStarNameLength));
  // The fields are packed without gaps: 10 + 8 + 8 + 4 + 4 + 4 = 38 bytes.
  record.rightAscension = doubleAt(bytes, 10);
  record.declination = doubleAt(bytes, 18);
  record.magnitude = singleAt(bytes, 26);
  record.properMotionRightAscension = singleAt(bytes, 30);
  record.properMotionDeclination = singleAt(bytes, 34);
  return record;
}

bool isUsableStarRecord(const StarRecord& record) {
  const double alpha = record.rightAscension;
  const double delta = record.declination;
  // The limits apply to the absolute value, so a negative right ascension down to a full turn
  // passes.
  const auto within = [](double value, double limit) { return std::isfinite(value) && std::fabs(value) <= limit; };
  return within(alpha, kTwoPi) && within(delta, kPi / 2.0) &&
         within(record.magnitude, kMaximumMagnitude) &&
         within(record.properMotionRightAscension, kMaximumProperMotion) &&
         within(record.properMotionDeclination, kMaximumProperMotion);
}

std::vector<StarRecord> decodeStarRecords(std::string_view contents) {
  std::vector<StarRecord> records;
  const std::size_t count = contents.size() / kStarRecordLength;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    StarRecord record = decodeStarRecord(contents.substr(i * kStarRecordLength, kStarRecordLength));
    // Dropped records leave no gap, so an index in the result need not be the record's number in
    // the file.
    if (isUsableStarRecord(record)) records.push_back(std::move(record));
  }
  return records;
}

namespace {

// The two text fields of each whole record of a list file, a key of
// keyLength characters and a name of nameLength after it; a partial last
// record is left out.
template <typename Entry>
std::vector<Entry> decodeListRecords(std::string_view contents, std::size_t recordLength, std::size_t keyLength,
                                     std::size_t nameLength) {
  std::vector<Entry> entries;
  const std::size_t count = contents.size() / recordLength;
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view entry = contents.substr(i * recordLength, recordLength);
    // Filled by position: the entry type must declare its key first and its name second.
    entries.push_back({std::string(entry.substr(0, keyLength)), std::string(entry.substr(keyLength, nameLength))});
  }
  return entries;
}

}  // namespace

std::vector<NavigationListEntry> decodeNavigationList(std::string_view contents) {
  return decodeListRecords<NavigationListEntry>(contents, kNavigationEntryLength, kStarNameLength,
                                                kCommonNameLength);
}

std::vector<ConstellationListEntry> decodeConstellationList(std::string_view contents) {
  return decodeListRecords<ConstellationListEntry>(contents, kConstellationEntryLength,
                                                   kConstellationAbbreviationLength, kConstellationNameLength);
}

std::optional<StarRecord> findStarRecord(const std::vector<StarRecord>& records, std::string_view name) {
  for (const StarRecord& record : records) {
    // Lengths must agree too, so a shorter name has to be padded with spaces to 10 characters.
    if (record.name == name) return record;
  }
  return std::nullopt;
}

void collectConstellationStarNames(const std::vector<StarRecord>& records, std::string_view abbreviation,
                                   std::size_t limit, std::vector<std::string>& names) {
  for (const StarRecord& record : records) {
    // Counts entries already in names, so successive calls on several catalogue parts share one
    // limit.
    if (names.size() >= limit) return;
    std::string_view name = record.name;
    // Without this the unsigned subtraction below would wrap for a shorter name and substr would
    // throw.
    if (name.size() < kConstellationAbbreviationLength) continue;
    if (equalInUpperCase(name.substr(name.size() - kConstellationAbbreviationLength), abbreviation)) {
      names.push_back(record.name);
    }
  }
}
