#include "core/frames.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kMicroAu = 1e-6;

double hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kDegree; }
double dms(double d, double m, double s) {
  const double sign = (d < 0 || std::signbit(d)) ? -1.0 : 1.0;
  return sign * (std::fabs(d) + m / 60.0 + s / 3600.0) * kDegree;
}

class frames_test : public testing::Test {
 protected:
  void SetUp() override {}
};

struct EclipticCase {
  const char* name;
  double lambda, beta, epsilon;
  double alpha, delta;
  double tolerance;
};

// Guards the signs and factors of the rotation by the obliquity and the
// raising of a negative right ascension into [0, 2 pi).
TEST_F(frames_test, ecliptic_to_equatorial) {
  const double eps = 23.4392911 * kDegree;
  const EclipticCase cases[] = {
      {"ninety degrees", 90 * kDegree, 0, eps, 90 * kDegree, eps, 1e-12},
      {"equinox", 0, 0, eps, 0, 0, 1e-15},
      {"just below the equinox", -1e-9, 0, eps, kTwoPi - 1e-9 * std::cos(eps), -1e-9 * std::sin(eps),
       1e-15},
      // Pollux (Meeus, Astronomical Algorithms, example 13.a).
      {"Pollux", 113.215630 * kDegree, 6.684170 * kDegree, eps, 116.328942 * kDegree,
       28.026183 * kDegree, 0.005 * kArcsecond},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EquatorialPosition q = eclipticToEquatorial(c.lambda, c.beta, c.epsilon);
    EXPECT_NEAR(q.rightAscension, c.alpha, c.tolerance);
    EXPECT_NEAR(q.declination, c.delta, c.tolerance);
    EXPECT_GE(q.rightAscension, 0.0);
    EXPECT_LT(q.rightAscension, kTwoPi);
  }
  // With -epsilon the same operation goes back to the ecliptic.
  const EquatorialPosition q = eclipticToEquatorial(116.328942 * kDegree, 28.026183 * kDegree, -eps);
  EXPECT_NEAR(q.rightAscension, 113.215630 * kDegree, 0.005 * kArcsecond);
  EXPECT_NEAR(q.declination, 6.684170 * kDegree, 0.005 * kArcsecond);
}

// Guards the hour angle's sense, the south origin of the azimuth and the
// latitude terms.
TEST_F(frames_test, equatorial_to_horizontal) {
  const double phi = 38 * kDegree;
  const double delta = 10 * kDegree;
  const HorizontalPosition meridian = equatorialToHorizontal(1.0, delta, 1.0, phi);
  EXPECT_NEAR(meridian.azimuth, 0.0, 1e-12);
  EXPECT_NEAR(meridian.altitude, kHalfPi - phi + delta, 1e-12);
  const HorizontalPosition west = equatorialToHorizontal(1.0, delta, 1.0 + kHalfPi, phi);
  EXPECT_GT(west.azimuth, 0.0);
  EXPECT_LT(west.azimuth, kPi);

  // Venus from the US Naval Observatory, 1987 April 10, 19h21m UT (Meeus,
  // example 13.b): A = 68.0337 deg from the south, h = 15.1249 deg.
  // The hour angle is the published H = 64.352133 deg.
  const double alpha = hms(23, 9, 16.641);
  const HorizontalPosition venus = equatorialToHorizontal(
      alpha, dms(-6, 43, 11.61), alpha + 64.352133 * kDegree, dms(38, 55, 17));
  EXPECT_NEAR(venus.azimuth, 68.0337 * kDegree, 0.00006 * kDegree);
  EXPECT_NEAR(venus.altitude, 15.1249 * kDegree, 0.00006 * kDegree);
}

struct ObserverCase {
  const char* name;
  double phi, height;
  double rhoCosPhi, rhoSinPhi;
  double tolerance;
};

// Guards the flattening factor and the height's share of both terms.
TEST_F(frames_test, observer_geocentric) {
  const ObserverCase cases[] = {
      {"equator at sea level", 0, 0, 1.0, 0.0, 1e-15},
      {"pole", 90 * kDegree, 0, 0.0, 0.9966471867, 1e-12},
      // Palomar (Meeus, example 11.a).
      {"Palomar", dms(33, 21, 22), 1706, 0.836339, 0.546861, 1e-6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ObserverGeocentric o = computeObserverGeocentric(c.phi, c.height);
    EXPECT_NEAR(o.rhoCosPhi, c.rhoCosPhi, c.tolerance);
    EXPECT_NEAR(o.rhoSinPhi, c.rhoSinPhi, c.tolerance);
  }
}

// Mars from Palomar, 2003 August 28, 3h17m UT (Meeus, example 40.a):
// the first-order correction matches the rigorous published place well within
// 0.01 s and 0.1 arcsecond. Guards the sign of each parallax term and the use
// of the hour angle.
TEST_F(frames_test, topocentric_correction) {
  double alpha = hms(22, 38, 7.25);
  double delta = dms(-15, 46, 15.9);
  const double hourAngle = 288.7958 * kDegree;
  applyTopocentricCorrection(std::sin(23.592 * kArcsecond), alpha + hourAngle, 0.836339,
                             0.546861, alpha, delta);
  EXPECT_NEAR(alpha, hms(22, 38, 8.54), 0.01 * kSecondOfTime);
  EXPECT_NEAR(delta, dms(-15, 46, 30.0), 0.1 * kArcsecond);
}

// Guards the constants of the refraction formula: the zero point makes it
// vanish at the zenith, the others set its size at the horizon.
TEST_F(frames_test, refraction) {
  EXPECT_NEAR(computeRefraction(90 * kDegree), 0.0, 1e-9);
  EXPECT_NEAR(computeRefraction(0.0), 0.008431, 0.0000005);
  EXPECT_NEAR(computeRefraction(0.0), 28.98 * kMinuteOfArc, 0.005 * kMinuteOfArc);
  EXPECT_NEAR(computeRefraction(10 * kDegree), 5.41 * kMinuteOfArc, 0.005 * kMinuteOfArc);
  EXPECT_NEAR(computeRefraction(45 * kDegree), 1.01 * kMinuteOfArc, 0.005 * kMinuteOfArc);
}

// Guards the subtraction of the Earth's vector and the raising of the
// longitude into [0, 2 pi).
TEST_F(frames_test, heliocentric_to_geocentric) {
  const SphericalPosition sun = heliocentricToGeocentric({0, 0, 0}, {0, 0, 1});
  EXPECT_NEAR(sun.longitude, kPi, 1e-15);
  EXPECT_NEAR(sun.latitude, 0.0, 1e-15);
  EXPECT_NEAR(sun.distance, 1.0, 1e-15);

  // A body at (90 deg, 0, 2 AU) seen from the Earth at (0, 0, 1 AU) lies
  // along (-1, 2, 0).
  const SphericalPosition square = heliocentricToGeocentric({kHalfPi, 0, 2}, {0, 0, 1});
  EXPECT_NEAR(square.longitude, kPi - std::atan(2.0), 1e-15);
  EXPECT_NEAR(square.distance, std::sqrt(5.0), 1e-15);

  // Venus, 1992 December 20, 0 h TD, at the light-time instant (Meeus,
  // example 33.a): x = 0.621746, y = -0.664810, z = -0.033134,
  // delta = 0.910845 AU.
  const SphericalPosition venusHelio{26.11428 * kDegree, -2.62070 * kDegree, 0.724603};
  const SphericalPosition earth{88.35704 * kDegree, 0.00014 * kDegree, 0.983824};
  const RectangularPosition v = sphericalToRectangular(venusHelio);
  const RectangularPosition e = sphericalToRectangular(earth);
  EXPECT_NEAR(v.x - e.x, 0.621746, kMicroAu);
  EXPECT_NEAR(v.y - e.y, -0.664810, kMicroAu);
  EXPECT_NEAR(v.z - e.z, -0.033134, kMicroAu);
  const SphericalPosition venus = heliocentricToGeocentric(venusHelio, earth);
  EXPECT_NEAR(venus.distance, 0.910845, kMicroAu);
  EXPECT_NEAR(venus.longitude, std::atan2(-0.664810, 0.621746) + kTwoPi, 2e-6);
  EXPECT_NEAR(venus.latitude, std::asin(-0.033134 / 0.910845), 2e-6);

  const RectangularPosition r = sphericalToRectangular({0.3, -0.2, 2.0});
  const SphericalPosition p = rectangularToSpherical(r);
  EXPECT_NEAR(p.longitude, 0.3, 1e-15);
  EXPECT_NEAR(p.latitude, -0.2, 1e-15);
  EXPECT_NEAR(p.distance, 2.0, 1e-15);
}

// The exact rotation of a mean place to the true equator and equinox of date:
// the place on the unit sphere, turned to the ecliptic by epsilon, along it by
// delta psi, back by epsilon + delta epsilon.
void rigorousNutation(double epsilon, double deltaPsi, double deltaEpsilon, double& alpha,
                      double& delta) {
  double x = std::cos(delta) * std::cos(alpha);
  double y = std::cos(delta) * std::sin(alpha);
  double z = std::sin(delta);
  auto rotateX = [&](double angle) {
    const double ny = std::cos(angle) * y + std::sin(angle) * z;
    const double nz = -std::sin(angle) * y + std::cos(angle) * z;
    y = ny;
    z = nz;
  };
  rotateX(epsilon);
  const double nx = std::cos(deltaPsi) * x - std::sin(deltaPsi) * y;
  const double ny = std::sin(deltaPsi) * x + std::cos(deltaPsi) * y;
  x = nx;
  y = ny;
  rotateX(-(epsilon + deltaEpsilon));
  alpha = std::atan2(y, x);
  if (alpha < 0) alpha += kTwoPi;
  delta = std::asin(z);
}

// theta Persei, 2028 November 13.19 TD (Meeus, example 23.a): the nutation
// moves it by +15.843" in right ascension and +6.218" in declination.
// Guards each term's sign and factor of the first-order formulas.
TEST_F(frames_test, nutation_of_a_star_place) {
  const double epsilon = 23.436 * kDegree;
  const double deltaPsi = 14.861 * kArcsecond;
  const double deltaEpsilon = 2.705 * kArcsecond;
  const double alpha0 = 41.5472 * kDegree;
  const double delta0 = 49.3485 * kDegree;
  double alpha = alpha0;
  double delta = delta0;
  applyNutationToEquatorial(alpha, delta, epsilon, deltaPsi, deltaEpsilon);
  EXPECT_NEAR((alpha - alpha0) / kArcsecond, 15.843, 0.003);
  EXPECT_NEAR((delta - delta0) / kArcsecond, 6.218, 0.003);
}

// The method changes at exactly 87 degrees: from there on the result is the
// exact rotation; just below it the first-order formulas, which differ from
// the rotation there by far more than a rounding step. Guards the sense and
// the value of the switch.
TEST_F(frames_test, nutation_switch_at_87_degrees) {
  const double epsilon = 23.44 * kDegree;
  const double deltaPsi = -17.0 * kArcsecond;
  const double deltaEpsilon = 9.0 * kArcsecond;
  const double switchDeclination = 1.5184364492350666;
  const double alpha0 = 2.0;
  for (double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    double alpha = alpha0;
    double delta = sign * switchDeclination;
    applyNutationToEquatorial(alpha, delta, epsilon, deltaPsi, deltaEpsilon);
    double alphaExact = alpha0;
    double deltaExact = sign * switchDeclination;
    rigorousNutation(epsilon, deltaPsi, deltaEpsilon, alphaExact, deltaExact);
    EXPECT_NEAR(alpha, alphaExact, 1e-12);
    EXPECT_NEAR(delta, deltaExact, 1e-12);

    const double below = sign * std::nextafter(switchDeclination, 0.0);
    alpha = alpha0;
    delta = below;
    applyNutationToEquatorial(alpha, delta, epsilon, deltaPsi, deltaEpsilon);
    alphaExact = alpha0;
    deltaExact = below;
    rigorousNutation(epsilon, deltaPsi, deltaEpsilon, alphaExact, deltaExact);
    EXPECT_GT(std::fabs(alpha - alphaExact), 1e-8);
    EXPECT_NEAR(alpha, alphaExact, 0.5 * kArcsecond);
  }
}

// theta Persei from J2000.0 to 2028 November 13.19 TD (Meeus, example 21.b,
// proper motion applied first): alpha = 2h46m11.331s, delta = +49d20'54.54".
// With the rates taken at J2000.0 the rigorous formulas reproduce it; guards
// every coefficient of zeta, z and theta.
TEST_F(frames_test, precession_of_a_star_place) {
  const double years = (2462088.69 - 2451545.0) / 365.25;
  double alpha = hms(2, 44, 11.986) + 0.03425 * years * kSecondOfTime;
  double delta = dms(49, 13, 42.48) - 0.0895 * years * kArcsecond;
  precessEquatorial(years / 100.0, 0.0, alpha, delta);
  EXPECT_NEAR(alpha, hms(2, 46, 11.331), 0.002 * kSecondOfTime);
  EXPECT_NEAR(delta, dms(49, 20, 54.54), 0.01 * kArcsecond);

  // A place at the pole and one whose result falls just below 0 h stay
  // defined and within [0, 2 pi).
  double polarAlpha = 0.0;
  double polarDelta = kHalfPi;
  precessEquatorial(0.25, 0.0, polarAlpha, polarDelta);
  EXPECT_GE(polarAlpha, 0.0);
  EXPECT_LT(polarAlpha, kTwoPi);
  EXPECT_LT(polarDelta, kHalfPi);
  double smallAlpha = 1e-6;
  double smallDelta = 0.0;
  precessEquatorial(-0.01, 0.0, smallAlpha, smallDelta);
  EXPECT_GT(smallAlpha, 6.28);
  EXPECT_LT(smallAlpha, kTwoPi);
}

}  // namespace
