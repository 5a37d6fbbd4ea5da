// Reduction of a sextant sight: from the altitude read on the sextant and
// its corrections to the observed altitude Ho, and against the altitude Hc
// and azimuth computed for an assumed position, the intercept (Marcq St
// Hilaire).
#pragma once

#include <optional>

#include "bodies/star_catalogue.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"

struct SightInput {
  double sextantAltitude = 0.0;     // Hs, radians
  double indexCorrection = 0.0;     // radians, added to Hs (off the arc positive)
  double heightOfEyeMetres = 0.0;   // dip -0.0296 degrees x sqrt(metres); below 0 no dip
  enum Limb { Lower, Upper, Centre } limb = Lower;  // stars: Centre
  // The air: the refraction of the standard air (10 degrees C, 1010 hPa) is
  // multiplied by (P / 1010) x (283 / (273 + T)), the factor of the nautical
  // almanac's additional refraction table.
  double temperatureC = 10.0;
  double pressureHpa = 1010.0;
};

struct SightResult {
  double observedAltitude = 0.0;  // Ho, radians
  double computedAltitude = 0.0;  // Hc, radians (the Moon: geocentric, like its Ho)
  double interceptNm = 0.0;       // nautical miles (minutes of arc), positive toward the body
  double azimuth = 0.0;           // Zn, from the north through the east, radians
  // The corrections applied to Hs, radians: dip, refraction (taken off),
  // semidiameter (the limb's sign), parallax in altitude (the Moon).
  double dip = 0.0;
  double refraction = 0.0;
  double semidiameter = 0.0;
  double parallax = 0.0;
};

// For the Sun, the Moon or a planet; with star set, for that star (body
// then ignored).
SightResult reduceSight(Body body, const Instant& instant, const Observer& assumed, const SightInput& input,
                        const std::optional<StarRecord>& star = std::nullopt);
