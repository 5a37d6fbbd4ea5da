// The star files: fixed-length little-endian records with no header, read
// whole. A file's record count is its length divided by the record length; a
// partial last record is ignored. Texts are code page 437, padded with spaces.
//
//   SDATA.DAT            star records of the navigational stars
//   SDATA1.DAT, SDATA2.DAT   star records of the general catalogue
//   SDATA4.DAT           navigational list: catalogue name, common name
//   SDATA0.DAT           constellation list: abbreviation, name
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One catalogued star (38 bytes on file).
struct StarRecord {
  std::string name;  // 10 characters; the last three: the constellation
  double rightAscension = 0.0;  // radians, J2000.0
  double declination = 0.0;     // radians, J2000.0
  float magnitude = 0.0f;       // visual
  float properMotionRightAscension = 0.0f;  // arcseconds per year of the angle itself
  float properMotionDeclination = 0.0f;     // arcseconds per year
};

// One entry of the navigational list (24 bytes on file).
struct NavigationListEntry {
  std::string catalogueName;  // 10 characters, as in SDATA.DAT
  std::string commonName;     // 14 characters, shown in the grid
};

// One entry of the constellation list (17 bytes on file).
struct ConstellationListEntry {
  std::string abbreviation;  // 3 characters, as at the end of the star names
  std::string name;          // 14 characters, shown in the grid
};

inline constexpr std::size_t kStarRecordLength = 38;
inline constexpr std::size_t kStarNameLength = 10;
inline constexpr std::size_t kNavigationEntryLength = 24;
inline constexpr std::size_t kCommonNameLength = 14;
inline constexpr std::size_t kConstellationEntryLength = 17;
inline constexpr std::size_t kConstellationAbbreviationLength = 3;
inline constexpr std::size_t kConstellationNameLength = 14;

inline constexpr const char* kNavigationStarFile = "SDATA.DAT";
inline constexpr const char* kNavigationListFile = "SDATA4.DAT";
inline constexpr const char* kConstellationListFile = "SDATA0.DAT";
inline constexpr int kCatalogueParts = 2;  // SDATA1.DAT and SDATA2.DAT

// "SDATA" + part + ".DAT", for the catalogue parts 1 and 2.
std::string catalogueFileName(int part);

// The record in the first kStarRecordLength bytes (bytes must hold them).
StarRecord decodeStarRecord(std::string_view bytes);

// False for a damaged record: a number that is not finite or lies outside
// the range any star can have (declination beyond the poles, right ascension
// outside a turn, absurd magnitude or proper motion).
bool isUsableStarRecord(const StarRecord& record);

// Every whole, usable record of a star file's contents, in file order.
std::vector<StarRecord> decodeStarRecords(std::string_view contents);
std::vector<NavigationListEntry> decodeNavigationList(std::string_view contents);
std::vector<ConstellationListEntry> decodeConstellationList(std::string_view contents);

// The first record whose 10-character name equals name exactly.
std::optional<StarRecord> findStarRecord(const std::vector<StarRecord>& records,
                                         std::string_view name);

// Appends to names, in file order, the names of the records whose last three
// characters equal the abbreviation, both compared in upper case, until names
// holds limit entries.
void collectConstellationStarNames(const std::vector<StarRecord>& records,
                                   std::string_view abbreviation, std::size_t limit,
                                   std::vector<std::string>& names);
