/*
 * Derives the Moon's parallax and semidiameter from its distance, and moves a geocentric place to
 * the observer by subtracting vectors.
 */
#include "bodies/moon_ephemeris.h"

#include <cmath>

#include "core/angles.h"

namespace {

constexpr double kEarthEquatorialRadius = 6378.14;            // km
constexpr double kMoonSemidiameterConstant = 358473400.0;     // arcseconds x km

}  // namespace

double computeMoonParallax(double distance) { return arcSine(kEarthEquatorialRadius / distance); }

double computeMoonSemidiameter(double distance) {
  // At 384400 km the quotient is about 932.6 arcseconds.
  return (kMoonSemidiameterConstant / distance) * kRadiansPerArcsecond;
}

double applyMoonTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi,
                                      double& alpha, double& delta) {
  const double H = theta - alpha;
  // sinParallax rescales the observer's offsets from Earth radii to lunar distances; x has none,
  // since H is counted from the observer's meridian.
  const double x = std::cos(delta) * std::sin(H);
  const double y = std::cos(delta) * std::cos(H) - rhoCosPhi * sinParallax;
  const double z = std::sin(delta) - rhoSinPhi * sinParallax;
  const double q = std::sqrt(x * x + y * y + z * z);
  const double Hp = arcTangent2(x, y);
  alpha = reduceAngle(theta - Hp);
  // The shifted vector has length q, not 1.
  delta = arcSine(z / q);
  return q;
}
