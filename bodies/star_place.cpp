#include "bodies/star_place.h"

#include <utility>

#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "core/state.h"
#include "bodies/sun.h"

namespace {

constexpr int16 kStarBodyIndex = 99;
// -0.5667 degrees (34'): the refraction at the horizon; a star has no disc.
constexpr double kStarStandardAltitude = -0.009890780871051864;
// Arcseconds per year to radians per Julian century (mu / 36 degrees).
constexpr double kProperMotionFactor = kRadiansPerDegree / 36.0;

std::function<void()> starScreenHook;
StarReduction lastReduction;

}  // namespace

StarPlaces computeStarPlaces(const StarRecord& star, double T) {
  StarPlaces p;
  double alpha = star.rightAscension + static_cast<double>(star.properMotionRightAscension) * kProperMotionFactor * T;
  double delta = star.declination + static_cast<double>(star.properMotionDeclination) * kProperMotionFactor * T;
  precessEquatorial(T, alpha, delta);
  p.meanRightAscension = alpha;
  p.meanDeclination = delta;
  applyNutationToEquatorial(alpha, delta);
  p.nutatedRightAscension = alpha;
  p.nutatedDeclination = delta;
  applyAnnualAberration(T, engine.meanObliquity, alpha, delta);
  p.apparentRightAscension = alpha;
  p.apparentDeclination = delta;
  return p;
}

void reduceStarPlace(const StarRecord& star) {
  state.julianCenturies = toJulianCenturies(state.julianDay);
  const StarPlaces p = computeStarPlaces(star, state.julianCenturies);
  const HorizontalPosition h = equatorialToHorizontal(p.apparentRightAscension, p.apparentDeclination,
                                                      engine.localSiderealTime, state.observerLatitude);
  state.azimuth = h.azimuth;
  state.altitude = h.altitude;
  engine.standardAltitude = kStarStandardAltitude;
  state.apparentAltitude =
      state.altitude > engine.standardAltitude ? state.altitude + computeRefraction(state.altitude) : state.altitude;
  for (int day = 1; day <= 3; ++day) {
    engine.rightAscensionWork[day] = p.apparentRightAscension;
    engine.declinationWork[day] = p.apparentDeclination;
  }
  state.bodyIndex = kStarBodyIndex;
  prepareBodyRiseSet(state.julianCenturies0h, engine.meanObliquity, engine.standardAltitude);
  lastReduction = StarReduction{star, p};
  if (starScreenHook) starScreenHook();
}

const StarReduction& lastStarReduction() { return lastReduction; }

void setStarScreenHook(std::function<void()> hook) { starScreenHook = std::move(hook); }
