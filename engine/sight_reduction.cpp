#include "engine/sight_reduction.h"

#include <cmath>

#include "core/angles.h"
#include "engine/place.h"
#include "engine/sight_observation.h"
#include "engine/star_reduction.h"

namespace {

constexpr double kDipPerRootMetre = -0.0296 * kRadiansPerDegree;
constexpr double kMinutesOfArcPerRadian = 3437.746770784939;

}  // namespace

// Ho = Hs + index correction + dip - refraction +- semidiameter (+ the
// Moon's parallax in altitude), the refraction being the computed body's
// (apparent minus true altitude) for the air of the sight, as the sextant
// screen reduces it; the
// Moon's Hc is then geocentric like its Ho.
SightResult reduceSight(Body body, const Instant& instant, const Observer& assumed, const SightInput& input,
                        const std::optional<StarRecord>& star) {
  SightResult r;
  double altitude = 0.0;
  double apparentAltitude = 0.0;
  double semidiameter = 0.0;
  double parallax = 0.0;
  if (star) {
    const StarReductionSteps s = reduceStar(*star, instant, assumed);
    altitude = s.altitude;
    apparentAltitude = s.apparentAltitude;
    r.azimuth = s.azimuth;
  } else {
    const Place p = computePlace(body, instant, assumed);
    altitude = p.altitude;
    apparentAltitude = p.apparentAltitude;
    semidiameter = p.topocentricSemidiameter;
    if (body == Body::Moon) parallax = p.altitudeParallax;
    r.azimuth = p.azimuth;
  }
  r.dip = input.heightOfEyeMetres > 0.0 ? kDipPerRootMetre * std::sqrt(input.heightOfEyeMetres) : 0.0;
  r.refraction = (apparentAltitude - altitude) * airRefractionFactor(input.temperatureC, input.pressureHpa);
  const double limbSign = star || input.limb == SightInput::Centre ? 0.0 : input.limb == SightInput::Lower ? 1.0 : -1.0;
  r.semidiameter = limbSign * semidiameter;
  r.parallax = parallax;
  r.observedAltitude =
      input.sextantAltitude + input.indexCorrection + r.dip - r.refraction + r.semidiameter + r.parallax;
  r.computedAltitude = altitude + parallax;
  r.interceptNm = (r.observedAltitude - r.computedAltitude) * kMinutesOfArcPerRadian;
  return r;
}
