/*
 * Solves the altitude equation of a star in closed form for the latitude, then reduces the star a
 * second time at that latitude for its azimuth.
 */
#include "engine/polaris_latitude.h"

#include <cmath>

#include "core/angles.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/star_reduction.h"

PolarisLatitude latitudeByPolaris(const Sight& sight, double longitude, std::optional<double> drLatitude) {
  PolarisLatitude result;
  const Instant& instant = sight.instant;
  const double guess = drLatitude.value_or(sight.sextantAltitude);
  // Ho does not depend on the latitude (a star has no parallax nor disc).
  const ReducedSight reduced = reduceSightAt(sight, Observer{guess, longitude, 0.0});
  result.observedAltitude = reduced.observedAltitude;
  const StarReductionSteps star = reduceStar(sight.body.star, instant, Observer{guess, longitude, 0.0});
  // Set before any early return, so a result with found false still carries the hour angle,
  // declination and Ho.
  result.localHourAngle = star.localHourAngle;
  result.declination = star.apparentDeclination;
  const double a = std::sin(star.apparentDeclination);
  const double b = std::cos(star.apparentDeclination) * std::cos(star.localHourAngle);
  const double r = std::hypot(a, b);
  const double c = std::sin(result.observedAltitude);
  // Keeps c / r within -1 to 1, where asin is defined, and r from dividing as zero.
  if (std::fabs(result.observedAltitude) > kHalfPi || r == 0.0 || std::fabs(c) > r) return result;
  // a sin(lat) + b cos(lat) = r sin(lat + beta), beta = atan2(b, a).
  const double beta = std::atan2(b, a);
  const double s = std::asin(c / r);
  // Sine is equal at s and pi - s: with declination 90 and Ho 40 degrees, beta is 0 and the roots
  // are 40 and 140; the range test drops 140.
  const double roots[] = {reduceAngleSigned(s - beta), reduceAngleSigned(kPi - s - beta)};
  const double aim = drLatitude.value_or(result.observedAltitude);
  bool have = false;
  for (double root : roots) {
    if (std::fabs(root) > kHalfPi) continue;
    if (!have || std::fabs(root - aim) < std::fabs(result.latitude - aim)) result.latitude = root;
    have = true;
  }
  if (!have) return result;
  result.found = true;
  result.correction = result.latitude - result.observedAltitude;
  result.azimuth = reduceStar(sight.body.star, instant, Observer{result.latitude, longitude, 0.0}).azimuth;
  return result;
}
