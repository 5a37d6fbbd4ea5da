#include "engine/star_identification.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"

std::vector<IdentifiedBody> identifyBody(const Sight& sight, double observedAzimuth, double latitude,
                                         double longitude, const std::vector<SightBody>& candidates) {
  std::vector<IdentifiedBody> found;
  for (const SightBody& body : candidates) {
    Sight asThis = sight;
    asThis.body = body;
    asThis.limb = Limb::Centre;
    const ReducedSight reduced = reduceSightAt(asThis, latitude, longitude);
    const double dAzimuth = std::fabs(reduceAngleSigned(reduced.azimuth - observedAzimuth));
    const double dAltitude = std::fabs(reduced.observedAltitude - reduced.computedAltitude);
    if (dAzimuth > kIdentifyAzimuthWindow || dAltitude > kIdentifyAltitudeWindow) continue;
    IdentifiedBody candidate;
    candidate.body = body;
    candidate.computedAltitude = reduced.computedAltitude;
    candidate.azimuth = reduced.azimuth;
    candidate.observedAltitude = reduced.observedAltitude;
    candidate.magnitude =
        locateBody(body, sight.julianDayUT, latitude, longitude, 0.0).magnitude;
    // The arc between the two directions on the sky, by the cosine rule.
    const double c = std::sin(reduced.observedAltitude) * std::sin(reduced.computedAltitude) +
                     std::cos(reduced.observedAltitude) * std::cos(reduced.computedAltitude) *
                         std::cos(reduced.azimuth - observedAzimuth);
    candidate.separation = std::acos(std::clamp(c, -1.0, 1.0));
    found.push_back(candidate);
  }
  std::stable_sort(found.begin(), found.end(), [](const IdentifiedBody& a, const IdentifiedBody& b) {
    return a.separation < b.separation;
  });
  return found;
}

std::vector<SightBody> identificationCandidates() {
  std::vector<SightBody> candidates = navigationalStars();
  for (const char* planet : {"Venus", "Mars", "Jupiter", "Saturn"}) {
    if (std::optional<SightBody> body = findSightBody(planet)) candidates.push_back(*body);
  }
  return candidates;
}
