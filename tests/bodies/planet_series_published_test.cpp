// The shipped planet series files against published values of the complete
// VSOP87D theory, and the loader's bookkeeping on those files.
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "core/angles.h"
#include "support/program_state.h"
#include "platform/datafiles.h"
#include "support/units.h"

namespace {

using namespace test_units;


double centuriesFromJ2000(double jde) { return (jde - 2451545.0) / 36525.0; }

class shipped_series_test : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = dataDirectory();
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
  }
  void TearDown() override { setDataDirectory(savedDirectory_); }

 private:
  std::string savedDirectory_;
};

// Venus, 1992 December 20, 0h TD (JDE 2448976.5): L = 26.11412 deg,
// B = -2.62060 deg, R = 0.724602 AU from the complete VSOP87D series (Meeus,
// Astronomical Algorithms, 2nd ed., example 32.a). All of Venus's 1682 terms
// are in the files, so only the rounding of the published figures remains.
TEST_F(shipped_series_test, venus_matches_complete_theory) {
  loadPlanetSeries(1);
  const SphericalPosition p = computeHeliocentricPosition(1, centuriesFromJ2000(2448976.5));
  EXPECT_NEAR(p.longitude, 26.11412 * kDegree, 0.000006 * kDegree);
  EXPECT_NEAR(p.latitude, -2.62060 * kDegree, 0.000006 * kDegree);
  EXPECT_NEAR(p.distance, 0.724602, 0.6e-6);
}

// The Sun from the Earth's series, 1992 October 13, 0h TD (JDE 2448908.5):
// lambda = 199.907297 deg, beta = +0.744", R = 0.99760852 AU from the complete
// VSOP87D series (Meeus, example 25.b). Tolerances: half a unit of the last
// published digit plus the largest truncation error of the Earth's series
// measured over 1600-2400 (L 0.0015", B 0.0012", R 7.4e-9 relative; see
// tools/vsop87/README.md).
TEST_F(shipped_series_test, sun_from_earth_matches_complete_theory) {
  loadPlanetSeries(2);
  const SphericalPosition earth = computeHeliocentricPosition(2, centuriesFromJ2000(2448908.5));
  const double lambda = reduceAngle(earth.longitude + kPi);
  const double beta = -earth.latitude;
  EXPECT_NEAR(lambda, 199.907297 * kDegree, 0.004 * kArcsecond);
  EXPECT_NEAR(beta, 0.744 * kArcsecond, 0.002 * kArcsecond);
  EXPECT_NEAR(earth.distance, 0.99760852, 1.3e-8);
}

// The evaluation is also left in heliocentricResult.
TEST_F(shipped_series_test, last_evaluation_is_kept) {
  loadPlanetSeries(3);
  const SphericalPosition p = computeHeliocentricPosition(3, centuriesFromJ2000(2451545.0 + 1000.0));
  EXPECT_EQ(heliocentricResult.longitude, p.longitude);
  EXPECT_EQ(heliocentricResult.latitude, p.latitude);
  EXPECT_EQ(heliocentricResult.distance, p.distance);
}

// Every body of the files loads within the term table, its series one after
// the other from position 1 of seriesTerms, and gives a plausible orbit: L in
// 0..2pi, B within the orbit's inclination, R near the mean distance.
TEST_F(shipped_series_test, every_body_loads_into_consecutive_positions) {
  struct Orbit {
    int16 body;
    double meanDistance;  // AU
    double inclination;   // deg, a little over the largest ecliptic latitude
  };
  static const Orbit kOrbits[] = {
      {1, 0.723, 3.5}, {2, 1.000, 0.01}, {3, 1.524, 2.0},  {4, 5.203, 1.4},
      {5, 9.537, 2.6}, {6, 0.387, 7.1},  {7, 19.19, 0.8}, {8, 30.07, 1.8},
  };
  for (const Orbit& orbit : kOrbits) {
    SCOPED_TRACE(orbit.body);
    loadPlanetSeries(orbit.body);
    int position = 1;
    for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
      for (int j = 0; j < kSeriesPowers; ++j) {
        const SeriesIndexRecord& r = seriesIndex[orbit.body][c][j];
        EXPECT_EQ(r.firstTerm, position) << "coordinate " << c << " power " << j;
        position += r.termCount;
      }
    }
    EXPECT_LE(position - 1, kMaxSeriesTerms);
    EXPECT_GT(position - 1, 1000);
    for (int k = position; k <= kMaxSeriesTerms; ++k) {
      ASSERT_EQ(seriesTerms[k].amplitude, 0.0) << "position " << k << " left over";
    }
    for (double year : {1600.0, 2000.0, 2400.0}) {
      const SphericalPosition p = computeHeliocentricPosition(orbit.body, (year - 2000.0) / 100.0);
      EXPECT_GE(p.longitude, 0.0);
      EXPECT_LT(p.longitude, kTwoPi);
      EXPECT_LT(std::fabs(p.latitude), orbit.inclination * kDegree);
      // Mercury's eccentricity (0.21) is the largest.
      EXPECT_NEAR(p.distance, orbit.meanDistance, 0.21 * orbit.meanDistance);
    }
  }
}

// Loading a body replaces the previous one: Venus after Mars leaves none of
// Mars's terms in the positions past Venus's 1682.
TEST_F(shipped_series_test, loading_replaces_the_previous_body) {
  loadPlanetSeries(3);
  ASSERT_NE(seriesTerms[kMaxSeriesTerms].amplitude, 0.0);
  loadPlanetSeries(1);
  for (int k = 1683; k <= kMaxSeriesTerms; ++k) EXPECT_EQ(seriesTerms[k].amplitude, 0.0);
  EXPECT_NE(seriesTerms[1682].amplitude, 0.0);
  EXPECT_EQ(seriesTerms[0].amplitude, 0.0);
}

}  // namespace
