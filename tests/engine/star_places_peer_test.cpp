#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "bodies/star_catalogue.h"
#include "core/angles.h"
#include "engine/star_reduction.h"
#include "support/units.h"

namespace {

using namespace test_units;

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every navigational star, reduced from J2000.0 to its apparent place in
// 1600, 2000 and 2499, against PyEphem's reduction of the same catalogue
// record (tests/fixtures/stars/pyephem_places.txt, made by
// bench/peers/pyephem_stars.py): SHA and declination within 0.05'. The SHA is
// compared along the sky (times cos dec), as a sextant sees it.
TEST(star_places_peer_test, every_navigational_star_agrees_with_pyephem_over_the_range) {
  const std::vector<StarRecord> stars = decodeStarRecords(readWhole(TOLMERA_SOURCE_DIR "/data/SDATA.DAT"));
  ASSERT_FALSE(stars.empty());
  std::ifstream reference(TOLMERA_TEST_FIXTURES "/stars/pyephem_places.txt");
  ASSERT_TRUE(reference.good());
  int year = 0;
  std::string name;
  double sha = 0.0;
  double dec = 0.0;
  int compared = 0;
  double worst = 0.0;
  while (reference >> year >> name >> sha >> dec) {
    for (char& c : name) c = c == '_' ? ' ' : c;
    const std::optional<StarRecord> star = findStarRecord(stars, name);
    ASSERT_TRUE(star.has_value()) << name;
    const StarReductionSteps s = reduceStar(*star, Instant::fromCalendarUT(year, 1, 1, 0, 0, 0.0), Observer{});
    const double dSha = std::remainder(s.siderealHourAngle - sha * kDegree, 2.0 * M_PI) * std::cos(dec * kDegree);
    const double dDec = s.apparentDeclination - dec * kDegree;
    EXPECT_NEAR(dSha, 0.0, 0.05 * kMinuteOfArc) << year << " " << name << " SHA";
    EXPECT_NEAR(dDec, 0.0, 0.05 * kMinuteOfArc) << year << " " << name << " Dec";
    worst = std::max({worst, std::fabs(dSha), std::fabs(dDec)});
    ++compared;
  }
  EXPECT_EQ(compared, 3 * static_cast<int>(stars.size()));
  std::printf("largest difference from PyEphem: %.4f'\n", worst / kMinuteOfArc);
}

}  // namespace
