/*
 * Tests one sextant reading against each candidate by reducing it as if that body had been
 * observed, and keeps those that agree in both azimuth and altitude. Survivors are located once
 * more for their magnitude, then ranked by arc on the sky. The result is empty when no candidate
 * fits.
 */
#include "engine/star_identification.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"

std::vector<IdentifiedBody> identifyBody(const Sight& sight, double observedAzimuth, const Observer& deadReckoning,
                                         const std::vector<SightBody>& candidates) {
  const Observer atSea{deadReckoning.latitude, deadReckoning.longitude, 0.0};
  std::vector<IdentifiedBody> found;
  for (const SightBody& body : candidates) {
    Sight asThis = sight;
    asThis.body = body;
    asThis.limb = Limb::Centre;
    const ReducedSight reduced = reduceSightAt(asThis, atSea);
    // The signed reduction keeps a difference across north small: 359 against 1 degree counts as
    // 2, not 358.
    const double dAzimuth = std::fabs(reduceAngleSigned(reduced.azimuth - observedAzimuth));
    const double dAltitude = std::fabs(reduced.observedAltitude - reduced.computedAltitude);
    if (dAzimuth > kIdentifyAzimuthWindow || dAltitude > kIdentifyAltitudeWindow) continue;
    IdentifiedBody candidate;
    candidate.body = body;
    candidate.computedAltitude = reduced.computedAltitude;
    candidate.azimuth = reduced.azimuth;
    candidate.observedAltitude = reduced.observedAltitude;
    candidate.magnitude = locateBody(body, sight.instant, atSea).magnitude;
    // Azimuth narrows with altitude: at 60 degrees up, 4 degrees of azimuth span about 2 of sky,
    // so the arc does the ranking.
    candidate.separation = arcBetweenDirections(reduced.observedAltitude, observedAzimuth,
                                                reduced.computedAltitude, reduced.azimuth);
    found.push_back(candidate);
  }
  // Stable, so equal arcs keep the candidates' order.
  std::stable_sort(found.begin(), found.end(), [](const IdentifiedBody& a, const IdentifiedBody& b) {
    return a.separation < b.separation;
  });
  return found;
}

std::vector<SightBody> identificationCandidates() {
  std::vector<SightBody> candidates = navigationalStars();
  for (const char* planet : {"Venus", "Mars", "Jupiter", "Saturn"}) {
    // A planet that findSightBody does not return is skipped.
    if (std::optional<SightBody> body = findSightBody(planet)) candidates.push_back(*body);
  }
  return candidates;
}
