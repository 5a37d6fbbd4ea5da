#include "bodies/star_place.h"

#include "bodies/sun.h"
#include "core/angles.h"
#include "core/frames.h"

namespace {

// Arcseconds per year to radians per Julian century (mu / 36 degrees).
constexpr double kProperMotionFactor = kRadiansPerDegree / 36.0;

// The catalogue's epoch, J2000.0, in Julian centuries from J2000.0: the
// precession starts from it whatever the date.
constexpr double kCatalogueEpoch = 0.0;

}  // namespace

StarPlaces computeStarPlaces(const StarRecord& star, double T, const StarFrame& frame) {
  StarPlaces p;
  double alpha = star.rightAscension + static_cast<double>(star.properMotionRightAscension) * kProperMotionFactor * T;
  double delta = star.declination + static_cast<double>(star.properMotionDeclination) * kProperMotionFactor * T;
  precessEquatorial(T, kCatalogueEpoch, alpha, delta);
  p.meanRightAscension = alpha;
  p.meanDeclination = delta;
  applyNutationToEquatorial(alpha, delta, frame.meanObliquity, frame.nutationInLongitude, frame.nutationInObliquity);
  p.nutatedRightAscension = alpha;
  p.nutatedDeclination = delta;
  applyAnnualAberration(T, frame.meanObliquity, alpha, delta);
  p.apparentRightAscension = alpha;
  p.apparentDeclination = delta;
  return p;
}
