// Reduction of a sextant sight: from the altitude read on the sextant and
// its corrections to the observed altitude Ho, and against the altitude Hc
// and azimuth computed for an assumed position, the intercept (Marcq St
// Hilaire).
//
// Angles in radians (altitudes from the horizon, azimuths from the north
// through the east), intercepts in nautical miles, the height of eye in
// metres, the air in degrees C and hPa; the sight's instant an Instant of
// UT; the assumed position an Observer (latitude north, longitude EAST
// positive); the bodies' places apparent, of the true equator and equinox
// of date (engine/place.h, engine/star_reduction.h).
#pragma once

#include <optional>

#include "bodies/star_catalogue.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"

struct SightInput {
  double sextantAltitude = 0.0;     // Hs, radians
  double indexCorrection = 0.0;     // radians, added to Hs (off the arc positive)
  double heightOfEyeMetres = 0.0;   // dip -0.0296 degrees x sqrt(metres); 0 or below: no dip
  enum Limb { Lower, Upper, Centre } limb = Lower;  // stars: Centre
  // The air: the refraction of the standard air (10 degrees C, 1010 hPa) is
  // multiplied by (P / 1010) x (283 / (273 + T)), the factor of the nautical
  // almanac's additional refraction table.
  double temperatureC = 10.0;
  double pressureHpa = 1010.0;
};

struct SightResult {
  double observedAltitude = 0.0;  // Ho, radians
  double computedAltitude = 0.0;  // Hc, radians: geocentric, airless, like Ho
  double interceptNm = 0.0;       // nautical miles (minutes of arc), positive toward the body
  double azimuth = 0.0;           // Zn, from the north through the east, radians
  // The corrections applied to Hs, radians: dip (negative), refraction
  // (taken off), semidiameter (with the limb's sign), parallax in altitude
  // (added; 0 for a star).
  double dip = 0.0;
  double refraction = 0.0;
  double semidiameter = 0.0;
  double parallax = 0.0;
  // The dip as a reduction form states it, minutes of arc to subtract:
  // 1.776' x sqrt(metres) in single precision (the dip's own figure, the
  // same to a millionth of a minute).
  double dipMinutes = 0.0;
};

// The body as computed at the assumed position, what a reduction takes from
// it. Radians.
struct SightedBody {
  double altitude = 0.0;          // topocentric, airless, of the centre (Hc before the parallax)
  double semidiameter = 0.0;      // the Moon's topocentric; 0 for a star
  double altitudeParallax = 0.0;  // geocentric less topocentric altitude; 0 for a star
  double azimuth = 0.0;           // from the north through the east
};

// The reduction of a sight of a computed body:
//   Ho = (Hs + index correction + dip) - refraction + limb x semidiameter
//        + parallax in altitude,
//   Hc = altitude + parallax: the geocentric altitude at the assumed
//        position, as the navigator's almanac and tables give it,
//   intercept = Ho - Hc in minutes of arc (nautical miles), toward when
//   positive, Zn the body's azimuth.
// The refraction is taken at the apparent altitude Ha = Hs + index
// correction + dip, by Bennett's formula times the air's factor
// (engine/sight_observation.h refractionForAir), the nautical almanac's
// rule; not at the computed altitude, which near the horizon is minutes
// off for an assumed position a degree away. As the
// sight reduction screen reduces it, Hs, the index correction and the dip
// are summed in single precision in degrees and the semidiameter is held as
// single-precision arcseconds: the figures the screen shows are these.
SightResult reduceSightOf(const SightedBody& body, const SightInput& input);

// The one entry point that locates the body: for the Sun, the Moon or a
// planet; with star set, for that star (body then ignored): the body's
// place at the instant from the assumed position (engine/place.h,
// engine/star_reduction.h), then reduceSightOf. The screens, the fix and
// the day's-work tools all reduce through it (reduceSightAt is this with a
// Sight). Every body in the navigator's convention: Hc geocentric, the
// parallax in altitude a correction of Ho.
SightResult reduceSight(Body body, const Instant& instant, const Observer& assumed, const SightInput& input,
                        const std::optional<StarRecord>& star = std::nullopt);
