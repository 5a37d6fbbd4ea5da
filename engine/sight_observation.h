// A sextant sight of a body reduced at a position: the body's place there
// (computePlace, reduceStar), the corrections of the sextant altitude (index, dip, refraction for
// the air's temperature and pressure, semidiameter, parallax) and the
// intercept with the body's azimuth.
//
// Angles in radians; altitudes from the horizon, azimuths from the north
// through the east; positions as an Observer (engine/observer.h: geodetic
// latitude north positive, longitude EAST positive); instants as Instant
// (engine/instant.h), the sight's time being Universal Time; the bodies'
// places apparent, of the true equinox and equator of date, topocentric
// where said.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bodies/star_catalogue.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "core/types.h"

// What a sight is of: the Sun, the Moon, a planet (which one) or a
// navigational star (its catalogue record).
struct SightBody {
  enum class Kind { Sun, Moon, Planet, Star };
  Kind kind = Kind::Sun;
  Body planet = Body::Sun;  // the planet, with Kind::Planet
  StarRecord star;
  std::string name;  // as it is shown: "Sun", "Moon", "Venus", "Aldebaran"
};

// The body a name stands for: "Sun", "Moon", a planet (Mercury to Pluto,
// not the Earth) or a star of the navigational list (SDATA4.DAT, its common
// names, with its record from SDATA.DAT), matched without case, blanks or
// punctuation ("rigil kent", "Rigil Kent." and "RIGILKENT" are one star).
std::optional<SightBody> findSightBody(std::string_view name);

// The same over given lists (for the tests and for callers that hold them).
std::optional<SightBody> findSightBody(std::string_view name, const std::vector<NavigationListEntry>& list,
                                       const std::vector<StarRecord>& records);

// The navigational stars with their records, in the list's order.
std::vector<SightBody> navigationalStars();

enum class Limb { Lower, Upper, Centre };

// The standard air of the altitude corrections: 10 degrees C, 1010 hPa.
constexpr double kStandardTemperatureC = 10.0;
constexpr double kStandardPressureHpa = 1010.0;

struct Sight {
  SightBody body;
  Instant instant = Instant::fromUT(2451545.0);  // when it was taken, UT
  double sextantAltitude = 0.0;   // Hs, radians
  Limb limb = Limb::Centre;
  double indexCorrection = 0.0;   // radians, added to Hs (positive off the arc)
  double heightOfEyeMetres = 0.0;
  double temperatureC = kStandardTemperatureC;
  double pressureHpa = kStandardPressureHpa;
};

// The body at an instant from a position. Angles in radians.
struct BodyAtPosition {
  double altitude = 0.0;            // topocentric, airless, of the centre
  double azimuth = 0.0;             // from north through east
  double semidiameter = 0.0;        // topocentric for the Moon; 0 for a star
  double parallaxInAltitude = 0.0;  // geocentric less topocentric altitude
  double magnitude = 0.0;           // planets and stars; the Sun -26.7, the Moon -12.7
};

// The body at the instant from the observer (its height in metres enters
// the Moon's parallax).
BodyAtPosition locateBody(const SightBody& body, const Instant& instant, const Observer& observer);

// The dip of the sea horizon, radians (to be subtracted): 1.776' per square
// root of the height of eye in metres, as the sight reduction screen uses.
double dipOfHorizon(double heightOfEyeMetres);

// Refraction (radians, to be subtracted) at the apparent altitude Ha
// (radians): Bennett's formula, 1/tan(Ha + 7.31/(Ha + 4.4)) minutes of arc
// with Ha in degrees, which the nautical almanacs' tables follow, times the
// factor of their additional refraction table for the air,
// (P / 1010 hPa) x (283 / (273 + T deg C)). Below -1 degree none (no sight).
double refractionForAir(double apparentAltitude, double temperatureC, double pressureHpa);

// The factor alone: (P / 1010 hPa) x (283 / (273 + T deg C)); 1 for the
// standard air.
double airRefractionFactor(double temperatureC, double pressureHpa);

struct ReducedSight {
  double apparentAltitude = 0.0;   // Ha = Hs + index correction - dip
  double dip = 0.0;
  double refraction = 0.0;
  double semidiameter = 0.0;       // added (lower limb) or subtracted (upper limb)
  double parallax = 0.0;           // added
  double observedAltitude = 0.0;   // Ho, geocentric, of the centre
  double computedAltitude = 0.0;   // Hc, geocentric, airless
  double interceptNm = 0.0;        // Ho - Hc in minutes of arc: toward the body when positive
  double azimuth = 0.0;            // Zn
};

// The instant of a time of day (seconds of UT from 0 h; beyond 0 to 86400
// when a watch error moved it) on the UT day that puts it nearest to the
// reference instant: a sight typed as 23h59m when the reference is 00h01m
// is the previous day's. Delta T from the engine's table at the result.
Instant nearestInstantOfTime(const Instant& reference, double secondsOfDay);

// The sight reduced from an assumed position by reduceSight
// (engine/sight_reduction.h); the assumed position's height is not used
// (a sight at sea is taken at the sea's level, the height of eye apart).
ReducedSight reduceSightAt(const Sight& sight, const Observer& assumed);
