// Illuminated fraction, magnitude and semidiameter of the planets.
#include <gtest/gtest.h>

#include <cmath>

#include "bodies/planet_series.h"
#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kSingle = 1e-5;  // single-precision results near 1..1000

// 1 when the Earth lies between the Sun and the body (r = R + delta), 0 when
// the body lies between the Sun and the Earth (R = r + delta), 1/2 when the
// Sun-body-Earth angle is a right angle.
TEST(planet_physics_test, illuminated_fraction_extremes_and_quadrature) {
  struct Case {
    double r, R, delta, k;
  };
  static const Case kCases[] = {
      {5.2, 1.0, 4.2, 1.0},            // Jupiter at opposition
      {1.524, 0.983, 0.541, 1.0},      // Mars at opposition
      {0.723, 1.0, 0.277, 0.0},        // Venus at inferior conjunction
      {1.0, std::sqrt(2.0), 1.0, 0.5},  // right angle at the body
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(computeIlluminatedFraction(c.r, c.R, c.delta), c.k, 1e-12)
        << c.r << " " << c.R << " " << c.delta;
  }
}

// Venus, 1992 December 20: r = 0.724604, delta = 0.910947 AU, phase angle
// 72.96 deg give m = -4.2 (Meeus, Astronomical Algorithms, example 41.a, with
// the formulas of the Astronomical Almanac from 1984).
TEST(planet_physics_test, venus_magnitude_published_example) {
  EXPECT_NEAR(computePlanetMagnitude(1, 0.724604, 0.910947, 72.96 * kDegree), -4.2, 0.05);
}

// At r = delta = 1 AU and phase angle 0 each planet has its base magnitude;
// the phase terms per 10 degrees are Mercury 0.38 - 0.0273 + 0.002 (Meeus,
// Astronomical Algorithms, chapter 41), Mars 0.16, Jupiter 0.005 (five
// ten-thousandths per degree), Saturn none (ring terms not computed),
// Uranus, Neptune and Pluto none.
TEST(planet_physics_test, base_magnitudes_and_phase_terms) {
  struct Case {
    int16 body;
    double base;
    double tenDegrees;  // magnitude change from i = 0 to i = 10 deg
  };
  static const Case kCases[] = {
      {1, -4.40, 0.0009 * 10 + 0.000239 * 100 - 0.00000065 * 1000},
      {3, -1.52, 0.16},
      {4, -9.40, 0.005},
      {5, -8.88, 0.0},
      {6, -0.42, 0.0380 * 10 - 0.000273 * 100 + 0.000002 * 1000},  // Mercury
      {7, -7.19, 0.0},  // Uranus
      {8, -6.87, 0.0},  // Neptune
      {9, -1.00, 0.0},  // Pluto
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.body);
    EXPECT_NEAR(computePlanetMagnitude(c.body, 1.0, 1.0, 0.0), c.base, kSingle);
    EXPECT_NEAR(computePlanetMagnitude(c.body, 1.0, 1.0, 10.0 * kDegree) -
                    computePlanetMagnitude(c.body, 1.0, 1.0, 0.0),
                c.tenDegrees, kSingle);
  }
  // Ten times the distance product is five magnitudes fainter.
  EXPECT_NEAR(computePlanetMagnitude(5, 2.0, 5.0, 0.0), -8.88 + 5.0, kSingle);
}

// Semidiameters at 1 AU over the distance, in arcseconds.
TEST(planet_physics_test, semidiameters) {
  struct Case {
    int16 body;
    double distance, arcseconds;
  };
  static const Case kCases[] = {
      {0, 1.0, 959.63},        {0, 0.983, 959.63 / 0.983}, {1, 1.0, 8.34},
      {2, 1.0, 0.0},           {3, 1.0, 4.68},             {4, 4.2, 98.44 / 4.2},
      {5, 1.0, 82.73},         {6, 1.0, 3.36},             {7, 1.0, 35.02},
      {8, 1.0, 33.50},         {9, 1.0, 2.07},             {99, 1.0, 0.0},
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(computeSemidiameter(c.body, c.distance), c.arcseconds, 1e-4)
        << c.body << " at " << c.distance;
  }
  EXPECT_NEAR(computeSemidiameter(4, 4.2), 23.44, 0.005);
}

}  // namespace
