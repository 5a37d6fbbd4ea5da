#include "bodies/sun.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "platform/datafiles.h"
#include "support/units.h"

namespace {

using namespace test_units;


class sun_test : public testing::Test {
 protected:
  void SetUp() override {}
};

// The Sun from the shipped Earth series, 1992 October 13, 0 h TD (Meeus,
// Astronomical Algorithms, example 25.b, complete VSOP87D): lambda =
// 199.907297 deg, beta = +0.744", R = 0.99760852 AU. Tolerances: half a unit
// of the last published digit plus the truncation error measured for the
// shipped series (0.0015" in L, 0.0012" in B). Guards the half turn, its
// reduction into [0, 2 pi) and the sign of the latitude.
TEST_F(sun_test, sun_from_the_earth_series) {
  const std::string savedDirectory = dataDirectory();
  setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
  const PlanetSeries earth = PlanetFileCheck().series(2);
  setDataDirectory(savedDirectory);
  const auto sunAt = [&earth](double T) { return computeSunFromEarth(evaluatePlanetSeries(earth, T)); };
  const SphericalPosition sun = sunAt(toJulianCenturies(2448908.5));
  EXPECT_NEAR(sun.longitude, 199.907297 * kDegree, 0.004 * kArcsecond);
  EXPECT_NEAR(sun.latitude, 0.744 * kArcsecond, 0.002 * kArcsecond);
  EXPECT_NEAR(sun.distance, 0.99760852, 1.3e-8);

  // Near the equinox the Earth stands near 180 deg: the Sun's longitude comes
  // back inside [0, 2 pi) on both sides of 0.
  for (double jd : {2460754.5, 2460755.0, 2460755.5, 2460756.0}) {  // 2025 March 20
    const SphericalPosition s = sunAt(toJulianCenturies(jd));
    EXPECT_GE(s.longitude, 0.0) << jd;
    EXPECT_LT(s.longitude, kTwoPi) << jd;
  }
  EXPECT_GT(sunAt(toJulianCenturies(2460754.5)).longitude, 1.5 * kPi);
  EXPECT_LT(sunAt(toJulianCenturies(2460755.5)).longitude, 0.5 * kPi);
}

// The aberration's own Sun gives the perihelion and the mean anomaly too: at J2000.0 their constant terms. Guards the
// offsets and which value goes to which field.
TEST_F(sun_test, aberration_leaves_perihelion_and_anomaly) {
  double alpha = 1.0;
  double delta = 0.2;
  const AberrationElements atEpoch = applyAnnualAberration(0.0, 23.44 * kDegree, alpha, delta);
  EXPECT_NEAR(atEpoch.perihelionLongitude, 102.937348 * kDegree, 1e-12);
  EXPECT_NEAR(atEpoch.sunMeanAnomaly, 357.5291 * kDegree, 1e-12);
  // Not reduced: ten centuries on, the perihelion has moved 17 degrees on.
  const AberrationElements later = applyAnnualAberration(10.0, 23.44 * kDegree, alpha, delta);
  EXPECT_NEAR(later.perihelionLongitude,
              (102.937348 + 17.195269 + 0.045962 + 0.000499) * kDegree, 1e-12);
}

// theta Persei, 2028 November 13.19 TD (Meeus, Astronomical Algorithms,
// example 23.a): the annual aberration moves it by +30.045" in right
// ascension and +6.697" in declination. Guards every term's sign, the
// e-terms (0.34" of the shift) and the equation of the centre (an error in
// the Sun's longitude of a degree moves the result by 0.2").
TEST_F(sun_test, annual_aberration_of_a_star) {
  const double T = toJulianCenturies(2462088.69);
  const double alpha0 = 41.5472 * kDegree;
  const double delta0 = 49.3485 * kDegree;
  double alpha = alpha0;
  double delta = delta0;
  applyAnnualAberration(T, 23.436 * kDegree, alpha, delta);
  EXPECT_NEAR((alpha - alpha0) / kArcsecond, 30.045, 0.005);
  EXPECT_NEAR((delta - delta0) / kArcsecond, 6.697, 0.005);

  // In place: a second call adds the correction once more.
  double alpha2 = alpha;
  double delta2 = delta;
  applyAnnualAberration(T, 23.436 * kDegree, alpha2, delta2);
  EXPECT_NEAR((alpha2 - alpha0) / kArcsecond, 2 * 30.045, 0.01);
  EXPECT_NEAR((delta2 - delta0) / kArcsecond, 2 * 6.697, 0.01);
}

struct DiscCase {
  const char* source;
  double julianDay;
  double lambda, epsilon, deltaPsi;  // radians
  double axisAngle, latitude, longitude;  // degrees
};

// The Sun's P, B0 and L0 for 1992 October 13, 0 h TD (Meeus, example 29.a:
// +26.27, +5.99 and 238.63 degrees, with his Sun longitude without nutation
// and the true obliquity). The rotation angle is held in single precision,
// which leaves L0 about 0.03 degrees of play. Guards the node, the
// inclination, the rotation period and epoch, and the quadrant of L0.
TEST_F(sun_test, solar_disc) {
  const DiscCase c{"Meeus 29.a", 2448908.5, 199.901641 * kDegree,
                   23.440231 * kDegree, 15.908 * kArcsecond, 26.27, 5.99, 238.63};
  const SolarDisc disc = computeSolarDisc(c.julianDay, c.lambda, c.epsilon, c.deltaPsi);
  EXPECT_NEAR(disc.axisAngle / kDegree, c.axisAngle, 0.006);
  EXPECT_NEAR(disc.heliographicLatitude / kDegree, c.latitude, 0.006);
  EXPECT_NEAR(disc.heliographicLongitude / kDegree, c.longitude, 0.035);
}

// Over a year L0 stays in [0, 2 pi) and B0 within the inclination of the
// Sun's equator, 7.25 degrees.
TEST_F(sun_test, solar_disc_ranges) {
  for (int day = 0; day < 366; day += 5) {
    const double julianDay = 2460676.5 + day;  // from 2025 January 1
    const double lambda = reduceAngle((280.46 + 0.9856 * day) * kDegree);
    const SolarDisc disc = computeSolarDisc(julianDay, lambda, 23.44 * kDegree, 0.0);
    EXPECT_GE(disc.heliographicLongitude, 0.0) << day;
    EXPECT_LT(disc.heliographicLongitude, kTwoPi) << day;
    EXPECT_LE(std::fabs(disc.heliographicLatitude), 7.25 * kDegree + 1e-7) << day;
    EXPECT_LE(std::fabs(disc.axisAngle), 26.4 * kDegree) << day;
  }
}

// The Sun's geometric mean longitude, Meeus, Astronomical Algorithms,
// example 25.a: 1992 October 13.0 TD, T = -0.072183436, L0 = 201.80720 deg;
// and at J2000.0 the constant term, 280.46646 deg. Reduced into [0, 2 pi).
TEST_F(sun_test, mean_longitude_published_values) {
  struct Case {
    double T;
    double degrees;
  } cases[] = {{-0.072183436, 201.80720}, {0.0, 280.46646}, {1.0, 280.46646 + 36000.76983 + 0.0003032 - 100 * 360.0}};
  for (const Case& c : cases) {
    const double l = computeSunMeanLongitude(c.T);
    EXPECT_NEAR(l, c.degrees * kDegree, 0.00001 * kDegree) << c.T;
    EXPECT_GE(l, 0.0);
    EXPECT_LT(l, kTwoPi);
  }
}

}  // namespace
