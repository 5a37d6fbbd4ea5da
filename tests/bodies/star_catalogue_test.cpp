/*
 * Checks how star, navigation and constellation files are decoded and how names are searched in
 * them, using both the shipped data and small fixtures. Tests that read files first create a
 * DataDirectory, which redirects the shared data directory for their scope. The earlier tests
 * decode files and search vectors they hold themselves; the later ones call searches that open the
 * files on their own. Names are compared with their padding, so the blanks in the literals count.
 */
#include "bodies/star_catalogue.h"
#include "engine/star_files.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "platform/datafiles.h"
#include "core/failure.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kMilliarcsecondPerYear = 0.001;  // in arcseconds per year

// An hour is 15 degrees, so hms(6, 0, 0) is 90 degrees, or pi / 2 radians.
double hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kRadiansPerDegree; }
// The sign is a separate argument because it covers the minutes and seconds too: dms(-1, 16, 42,
// 58.02) is -(16 + 0.7 + 0.0161), about -16.716 degrees, in radians.
double dms(int sign, double d, double m, double s) { return sign * (d + m / 60.0 + s / 3600.0) * kRadiansPerDegree; }

// Reads the data files from one directory for the length of a test.
class DataDirectory {
 public:
  // The old directory is saved in the initializer list, before the body replaces it.
  explicit DataDirectory(const std::string& directory) : previous_(dataDirectory()) {
    setDataDirectory(directory);
  }
  // Also runs when a failed ASSERT returns early, so the next test doesn't inherit this directory.
  ~DataDirectory() { setDataDirectory(previous_); }

 private:
  std::string previous_;
};

const std::string kShippedData = std::string(TOLMERA_SOURCE_DIR) + "/data";
const std::string kFixtures = std::string(TOLMERA_TEST_FIXTURES) + "/stars";

// Appends the parts in number order, counted from 1. A star held in two parts appears twice in the
// result.
std::vector<StarRecord> wholeCatalogue() {
  std::vector<StarRecord> all;
  for (int part = 1; part <= kCatalogueParts; ++part) {
    std::vector<StarRecord> records = readStarFile(catalogueFileName(part));
    all.insert(all.end(), records.begin(), records.end());
  }
  return all;
}

TEST(star_catalogue, file_names_of_the_catalogue_parts) {
  EXPECT_EQ(catalogueFileName(1), "SDATA1.DAT");
  EXPECT_EQ(catalogueFileName(2), "SDATA2.DAT");
}

// J2000 places of the ICRS (SIMBAD) and Hipparcos proper motions (ESA 1997,
// mu_alpha cos delta), for records of the shipped SDATA.DAT.
struct ShippedStar {
  // Position in the star file from 0, so it depends on the order of the records there.
  std::size_t index;
  const char* name;
  double rightAscension;
  double declination;
  double pmRaCosDec;  // mas/yr
  double pmDec;       // mas/yr
};

const ShippedStar kShippedStars[] = {
    {0, " 21Alp And", hms(0, 8, 23.26), dms(+1, 29, 5, 25.55), 135.68, -162.95},
    {17, "  9Alp CMa", hms(6, 45, 8.917), dms(-1, 16, 42, 58.02), -546.01, -1223.08},
    {48, "  3Alp Lyr", hms(18, 36, 56.336), dms(+1, 38, 47, 1.28), 201.02, 287.46},
    {57, "  1Alp UMi", hms(2, 31, 49.095), dms(+1, 89, 15, 50.79), 44.22, -11.74},
};

TEST(star_catalogue, shipped_navigational_stars) {
  DataDirectory data(kShippedData);
  const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
  // A shorter file must stop the test here, because the indices used below reach 57 and are not
  // checked.
  ASSERT_EQ(records.size(), 58u);
  for (const ShippedStar& star : kShippedStars) {
    SCOPED_TRACE(star.name);
    const StarRecord& record = records[star.index];
    EXPECT_EQ(record.name, star.name);
    // A step in right ascension covers less sky near the pole, so the tolerance grows by 1 /
    // cos(declination): for the star at +89 degrees 15 minutes, 0.01 s becomes about 0.78 s.
    EXPECT_NEAR(record.rightAscension, star.rightAscension, 0.01 * kSecondOfTime / std::cos(star.declination));
    EXPECT_NEAR(record.declination, star.declination, 0.1 * kArcsecond);
    // The record holds the rate of the coordinate itself, the table that rate times
    // cos(declination). The cosine on the left and the factor 0.001 on the right bring both to
    // arcseconds a year on the sky: -546.01 becomes -0.54601.
    EXPECT_NEAR(record.properMotionRightAscension * std::cos(record.declination), star.pmRaCosDec * kMilliarcsecondPerYear,
                0.1 * kMilliarcsecondPerYear);
    EXPECT_NEAR(record.properMotionDeclination, star.pmDec * kMilliarcsecondPerYear, 0.1 * kMilliarcsecondPerYear);
  }
}

TEST(star_catalogue, shipped_lists_and_catalogue_agree) {
  DataDirectory data(kShippedData);
  const std::vector<NavigationListEntry> list = readNavigationList();
  const std::vector<StarRecord> navigation = readStarFile(kNavigationStarFile);
  const std::vector<StarRecord> catalogue = wholeCatalogue();
  const std::vector<ConstellationListEntry> constellations = readConstellationList();
  ASSERT_EQ(list.size(), 58u);
  // Decoded names keep the blanks that pad them to 14 characters.
  EXPECT_EQ(list[17].commonName, "Sirius        ");
  EXPECT_EQ(list[37].commonName, "Rigil Kent.   ");
  EXPECT_EQ(list[57].commonName, "Polaris       ");
  EXPECT_EQ(catalogue.size(), 3076u);
  ASSERT_EQ(constellations.size(), 88u);
  EXPECT_EQ(constellations[0].abbreviation, "And");
  EXPECT_EQ(constellations[0].name, "Andromeda     ");

  // Every listed star is in SDATA.DAT and, with the same record, in the catalogue.
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].catalogueName);
    // The list and the star file run in the same order, so one index serves both.
    EXPECT_EQ(navigation[i].name, list[i].catalogueName);
    const auto inCatalogue = findStarRecord(catalogue, list[i].catalogueName);
    ASSERT_TRUE(inCatalogue.has_value());
    // No tolerance here: both files must hold the identical value, not just the same star.
    EXPECT_EQ(inCatalogue->rightAscension, navigation[i].rightAscension);
    EXPECT_EQ(inCatalogue->properMotionDeclination, navigation[i].properMotionDeclination);
  }

  // Every star belongs to a listed constellation, none of which has more
  // stars than the browser's grid holds.
  std::size_t named = 0;
  for (const ConstellationListEntry& constellation : constellations) {
    std::vector<std::string> names;
    // The limit is far above 126, so an overfull constellation fails the next check instead of
    // being cut to fit it.
    collectConstellationStarNames(catalogue, constellation.abbreviation, 1000, names);
    EXPECT_LE(names.size(), 126u) << constellation.abbreviation;
    named += names.size();
  }
  // A star matched by no listed constellation would make the sum too small, and one matched by two
  // would make it too large.
  EXPECT_EQ(named, catalogue.size());
  std::vector<std::string> taurus;
  collectConstellationStarNames(catalogue, "Tau", 1000, taurus);
  EXPECT_EQ(taurus.size(), 122u);
}

TEST(star_catalogue, partial_last_records_are_ignored) {
  DataDirectory data(kFixtures);
  const std::vector<StarRecord> stars = readStarFile("TRUNCATED.DAT");
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].name, " 21Alp And");
  EXPECT_EQ(stars[1].name, "   Alp Phe");

  // readNavigationList takes no file name, so a fixture with its own name goes through
  // readDataFile and the decoder.
  const std::vector<NavigationListEntry> list = decodeNavigationList(readDataFile("SHORTLIST.DAT"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].catalogueName, " 87Alp Tau");
  EXPECT_EQ(list[1].commonName, "Aldebaran     ");

  const std::vector<ConstellationListEntry> constellations = decodeConstellationList(readDataFile("SHORTCONS.DAT"));
  ASSERT_EQ(constellations.size(), 2u);
  EXPECT_EQ(constellations[1].abbreviation, "Tau");
  EXPECT_EQ(constellations[1].name, "Taurus        ");

  EXPECT_TRUE(decodeStarRecords("").empty());
  // One byte less than a record is the longest input that still holds none.
  EXPECT_TRUE(decodeStarRecords(std::string(kStarRecordLength - 1, 'x')).empty());
  EXPECT_TRUE(decodeNavigationList(std::string(kNavigationEntryLength - 1, 'x')).empty());
  EXPECT_TRUE(decodeConstellationList(std::string(kConstellationEntryLength - 1, 'x')).empty());
}

TEST(star_catalogue, damaged_records_are_skipped) {
  DataDirectory data(kFixtures);
  const std::vector<StarRecord> stars = readStarFile("DAMAGED.DAT");
  // Skipped records leave no gap: the two good ones stand at 0 and 1, so an index need not be the
  // place in the file.
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].name, "  9Alp CMa");
  EXPECT_EQ(stars[1].name, "  1Alp UMi");
}

TEST(star_catalogue, missing_files_raise_file_not_found) {
  DataDirectory data(kFixtures);
  // Returns the failure's code, or 0 if read returns normally. Exceptions of other types pass
  // through.
  const auto codeOf = [](auto read) {
    try {
      read();
    } catch (const RuntimeFailure& failure) {
      return failure.code();
    }
    return 0;
  };
  EXPECT_EQ(codeOf([] { readStarFile("SDATA9.DAT"); }), failure::kFileNotFound);
  EXPECT_EQ(codeOf([] { readNavigationList(); }), failure::kFileNotFound);
  EXPECT_EQ(codeOf([] { readConstellationList(); }), failure::kFileNotFound);
}

TEST(star_catalogue, exact_name_search) {
  DataDirectory data(kFixtures);
  const std::vector<StarRecord> stars = readStarFile("CASES.DAT");
  ASSERT_EQ(stars.size(), 5u);
  // Equality with 1.4 needs a value kept in double precision; a step through float would change
  // it.
  EXPECT_EQ(findStarRecord(stars, "  2Xxx TAU")->rightAscension, 1.4);
  EXPECT_FALSE(findStarRecord(stars, "  2Xxx Tau").has_value());  // case counts here
  // The leading blank is missing, and the search does not make up for it.
  EXPECT_FALSE(findStarRecord(stars, "87Alp Tau").has_value());
  EXPECT_FALSE(findStarRecord({}, " 87Alp Tau").has_value());
}

TEST(star_catalogue, constellation_names_compare_in_upper_case_up_to_the_limit) {
  DataDirectory data(kFixtures);
  const std::vector<StarRecord> stars = readStarFile("CASES.DAT");
  struct Case {
    const char* abbreviation;
    std::size_t limit;
    std::vector<std::string> expected;
  };
  // Case is ignored on both sides, and matches keep the order of the file. With limit 2, the first
  // two of the four Tau matches remain.
  const Case cases[] = {
      {"Tau", 126, {" 87Alp Tau", "  1Xxx tau", "  2Xxx TAU", "  4Xxx Tau"}},
      {"tAU", 126, {" 87Alp Tau", "  1Xxx tau", "  2Xxx TAU", "  4Xxx Tau"}},
      {"TrA", 126, {"  3Xxx Tra"}},
      {"Tau", 2, {" 87Alp Tau", "  1Xxx tau"}},
      {"Ori", 126, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abbreviation);
    std::vector<std::string> names;
    collectConstellationStarNames(stars, c.abbreviation, c.limit, names);
    EXPECT_EQ(names, c.expected);
  }
  // The names of a second file join those already listed, up to the limit.
  std::vector<std::string> names(125, "earlier");
  // The limit counts the names already present: 125 leave one place, so only the first of four
  // matches is added.
  collectConstellationStarNames(stars, "TAU", 126, names);
  ASSERT_EQ(names.size(), 126u);
  EXPECT_EQ(names.back(), " 87Alp Tau");
}

// tests/fixtures/stars/catalogue: SDATA.DAT holds Sirius (right ascension
// 1.77); SDATA1.DAT Sirius (1.78), Aldebaran (1.2), "  1Xxx tau" and a partial
// record; SDATA2.DAT Aldebaran (4.2), Spica (3.5), "  2Xxx TAU".
TEST(star_catalogue, browser_searches_over_the_files) {
  DataDirectory data(kFixtures + "/catalogue");
  struct Case {
    const char* name;
    bool found;
    bool inNavigationFile;
    // The copies of a star differ in this value from file to file, so it shows which file
    // answered.
    double rightAscension;
  };
  const Case cases[] = {
      {"  9Alp CMa", true, true, 1.77},   // SDATA.DAT first
      {" 87Alp Tau", true, false, 1.2},   // then SDATA1.DAT before SDATA2.DAT
      {" 67Alp Vir", true, false, 3.5},   // only in SDATA2.DAT
      {"  5Alp CrB", false, false, 0.0},  // listed but in no file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NavigationStarLookup lookup = findNavigationStar(c.name);
    // Must stop on a mismatch, since the record is dereferenced below when one is expected.
    ASSERT_EQ(lookup.record.has_value(), c.found);
    EXPECT_EQ(lookup.inNavigationFile, c.inNavigationFile);
    if (c.found) {
      EXPECT_EQ(lookup.record->rightAscension, c.rightAscension);
    }
    const auto inCatalogue = findCatalogueStar(c.name);
    EXPECT_EQ(inCatalogue.has_value(), c.found);
  }
  // This search passes over SDATA.DAT, hence 1.78 and not the 1.77 that findNavigationStar gives.
  EXPECT_EQ(findCatalogueStar("  9Alp CMa")->rightAscension, 1.78);
  // The parts are joined in order and duplicates stay, so Aldebaran, held in both, is listed
  // twice.
  EXPECT_EQ(listConstellationStars("TAU"),
            (std::vector<std::string>{" 87Alp Tau", "  1Xxx tau", " 87Alp Tau", "  2Xxx TAU"}));
  EXPECT_TRUE(listConstellationStars("Ori").empty());
}

TEST(star_catalogue, shipped_constellation_lists_fit_the_grid) {
  DataDirectory data(kShippedData);
  // The same count as with a limit of 1000 above, so no name is cut off here.
  EXPECT_EQ(listConstellationStars("Tau").size(), 122u);
  const std::vector<std::string> crux = listConstellationStars("Cru");
  EXPECT_FALSE(crux.empty());
  EXPECT_EQ(listConstellationStars("cRU"), crux);
}

TEST(star_catalogue, searches_without_the_catalogue_files_raise_file_not_found) {
  DataDirectory data(kFixtures);  // no SDATA*.DAT here
  int code = 0;
  try {
    // An absent file must raise the failure and not look like a star that was not found, which
    // gives an empty result.
    findCatalogueStar(" 87Alp Tau");
  } catch (const RuntimeFailure& failure) {
    code = failure.code();
  }
  EXPECT_EQ(code, failure::kFileNotFound);
}

}  // namespace
