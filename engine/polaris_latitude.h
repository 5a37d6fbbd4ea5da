// The latitude by Polaris: from the observed altitude of the pole star
// and its apparent place at the instant, the latitude at which the star
// stands at that altitude, by the spherical triangle itself (no table of
// corrections), and the star's azimuth there for a compass check. Angles in
// radians (latitude north, longitude EAST positive, azimuth from the north
// through the east); the sight's instant an Instant of UT; the star's place
// apparent, of the true equator and equinox of date.
#pragma once

#include <optional>

#include "engine/sight_observation.h"

struct PolarisLatitude {
  bool found = false;  // false: Ho beyond 90 degrees, or no latitude sees Polaris so high at that hour angle
  double observedAltitude = 0.0;  // Ho, radians, by the sight reduction
  double latitude = 0.0;          // radians, north positive
  double correction = 0.0;        // latitude - Ho: what the almanac's a0 + a1 + a2 - 1 degree give
  double azimuth = 0.0;           // Zn of Polaris from the latitude found, radians from north
  double localHourAngle = 0.0;    // of Polaris, radians [0, 2 pi)
  double declination = 0.0;       // apparent, radians
};

// sight: a sight of Polaris (its body the star, its instant, Hs and the
// corrections) reduced by reduceSightAt to Ho; longitude EAST positive,
// radians. With the apparent place (delta, LHA), sin Ho = sin(lat) sin(delta) +
// cos(lat) cos(delta) cos(LHA), written a sin(lat) + b cos(lat) =
// sin Ho, has two roots; the one within -90 to 90 degrees nearest the
// DR latitude is taken (without one: nearest Ho).
PolarisLatitude latitudeByPolaris(const Sight& sight, double longitude,
                                  std::optional<double> drLatitude = std::nullopt);
