#include "engine/sight_reduction.h"

#include <cmath>

#include "core/angles.h"
#include "engine/place.h"
#include "engine/sight_observation.h"
#include "engine/star_reduction.h"

namespace {

// The dip of the sea horizon per square root of the height of eye in
// metres, in degrees (added) and as the form states it in minutes (taken
// off); single precision.
constexpr float kDipDegreesPerRootMetre = -0.0296f;
constexpr float kDipMinutesPerRootMetre = 1.776f;
constexpr double kMinutesOfArcPerRadian = 3437.746770784939;

}  // namespace

SightResult reduceSightOf(const SightedBody& body, const SightInput& input) {
  SightResult r;
  r.azimuth = body.azimuth;
  // Degrees in single precision: Hs and the index correction as the
  // questions take them, the dip from the height of eye.
  const auto sextantAltitude = static_cast<float>(input.sextantAltitude / kRadiansPerDegree);
  const auto indexCorrection = static_cast<float>(input.indexCorrection / kRadiansPerDegree);
  const float height = input.heightOfEyeMetres > 0.0 ? static_cast<float>(input.heightOfEyeMetres) : 0.0f;
  const float dip = std::sqrt(height) * kDipDegreesPerRootMetre;
  r.dip = static_cast<double>(dip) * kRadiansPerDegree;
  r.dipMinutes = static_cast<double>(std::sqrt(height) * kDipMinutesPerRootMetre);
  const int limbSign = input.limb == SightInput::Centre ? 0 : input.limb == SightInput::Lower ? 1 : -1;
  const auto semidiameterArcseconds = static_cast<float>(body.semidiameter / kRadiansPerArcsecond);
  const double semidiameter = static_cast<float>(limbSign) * semidiameterArcseconds * kRadiansPerArcsecond;
  r.semidiameter = semidiameter;
  r.parallax = body.altitudeParallax;
  // The refraction of the altitude the sight has after the index and the
  // dip (Ha), where the ray was bent: the computed altitude of an assumed
  // position is not where the light came from (a degree off near the
  // horizon is minutes of refraction).
  const double apparentAltitude = static_cast<double>(sextantAltitude + indexCorrection + dip) * kRadiansPerDegree;
  r.refraction = refractionForAir(apparentAltitude, input.temperatureC, input.pressureHpa);
  r.observedAltitude = apparentAltitude - r.refraction + semidiameter;
  r.observedAltitude += r.parallax;
  r.computedAltitude = body.altitude + r.parallax;
  r.interceptNm = (r.observedAltitude - r.computedAltitude) * kMinutesOfArcPerRadian;
  return r;
}

SightResult reduceSight(Body body, const Instant& instant, const Observer& assumed, const SightInput& input,
                        const std::optional<StarRecord>& star) {
  SightedBody sighted;
  SightInput in = input;
  if (star) {
    const StarReductionSteps s = reduceStar(*star, instant, assumed);
    sighted.altitude = s.altitude;
    sighted.azimuth = s.azimuth;
    in.limb = SightInput::Centre;
  } else {
    const Place p = computePlace(body, instant, assumed);
    sighted.altitude = p.altitude;
    sighted.semidiameter = p.topocentricSemidiameter;
    sighted.altitudeParallax = p.altitudeParallax;
    sighted.azimuth = p.azimuth;
  }
  return reduceSightOf(sighted, in);
}
