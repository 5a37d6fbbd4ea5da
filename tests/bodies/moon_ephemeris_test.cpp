#include "bodies/moon_ephemeris.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;


class MoonEphemerisTest : public ::testing::Test {};

// At the mean distance 384400 km: parallax 0.9507 deg and semidiameter 932.5"
// (about 15.5').
TEST_F(MoonEphemerisTest, parallax_and_semidiameter_at_mean_distance) {
  EXPECT_NEAR(computeMoonParallax(384400.0), 0.9507 * kDegree, 0.00005 * kDegree);
  EXPECT_NEAR(computeMoonSemidiameter(384400.0), 932.5 * kArcsecond, 0.1 * kArcsecond);
  EXPECT_NEAR(computeMoonSemidiameter(384400.0) / kArcsecond / 60.0, 15.5, 0.05);
}

struct TopocentricCase {
  const char* name;
  double declination;  // geocentric place, radians
  double hourAngle;
  double rhoCosPhi, rhoSinPhi;
  double expectedQ;
  double expectedHourAngleShift;  // H' - H, radians
  double expectedDeclination;
};

// The rigorous correction: in the zenith the place is unchanged and the Moon
// is nearer by one Earth radius (q = 1 - sin pi); at the horizon the distance
// is unchanged to first order and the hour angle grows by the parallax.
TEST_F(MoonEphemerisTest, topocentric_correction_zenith_and_horizon) {
  const double sinParallax = std::sin(0.9507 * kDegree);
  const double phi = 40.0 * kDegree;
  const TopocentricCase cases[] = {
      {"zenith", phi, 0.0, std::cos(phi), std::sin(phi), 1.0 - sinParallax, 0.0, phi},
      {"zenith at the equator", 0.0, 0.0, 1.0, 0.0, 1.0 - sinParallax, 0.0, 0.0},
      {"western horizon", 0.0, kHalfPi, 1.0, 0.0, std::sqrt(1.0 + sinParallax * sinParallax),
       std::atan(sinParallax), 0.0},
  };
  const double theta = 2.0;
  const double semidiameter = 932.5 * kArcsecond;
  for (const auto& c : cases) {
    double alpha = theta - c.hourAngle;
    double delta = c.declination;
    const double q = applyMoonTopocentricCorrection(sinParallax, theta, c.rhoCosPhi, c.rhoSinPhi, alpha, delta);
    EXPECT_NEAR(q, c.expectedQ, 1e-12) << c.name;
    EXPECT_NEAR(reduceAngleSigned((theta - alpha) - c.hourAngle), c.expectedHourAngleShift, 1e-9) << c.name;
    EXPECT_NEAR(delta, c.expectedDeclination, 1e-9) << c.name;
    EXPECT_NEAR(semidiameter / q, semidiameter / c.expectedQ, 1e-12) << c.name;
  }
  // Nearer in the zenith: the topocentric semidiameter is the larger one.
  double alpha = theta, delta = phi;
  const double q = applyMoonTopocentricCorrection(sinParallax, theta, std::cos(phi), std::sin(phi), alpha, delta);
  EXPECT_GT(semidiameter / q, semidiameter);
}

}  // namespace
