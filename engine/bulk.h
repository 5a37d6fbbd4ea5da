// Bulk work: places of many instants from a cached representation.
//
// For each body its geometric place (the planets' and the Earth's
// heliocentric, the Moon's geocentric, as rectangular ecliptic coordinates of
// date) and the nutation come from the ephemeris file's Chebyshev
// coefficients (engine/mapped_ephemeris.h), as computePlace's do. Where the
// file has none (outside its span, or without a file of the same series)
// they are fitted to the direct series over blocks of days the same way:
// the series are evaluated at the Chebyshev nodes of a block the first time
// an instant in the block is asked for, and the coefficients kept. The fits hold the direct series to well under 0.001" (a test checks
// it over a year); the rest of the chain is the direct one, so a place
// differs from computePlace by no more than that.
//
// The planet files are checked once, when the Ephemeris is made (it is one
// request); each body's series is decoded once. One Ephemeris is meant for
// one thread.
//
// Angles in radians, distances in AU; places of the true equator and
// equinox of date, timed in the instant's TT, with the sidereal time and
// the hour angles in its UT; the observer as engine/observer.h (longitude
// EAST positive); rising and setting as engine/rise_set.h (Instants of UT).
#pragma once

#include <memory>

#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"

// What the almanac pages tabulate: the geocentric apparent place (true
// equator and equinox of date) and its Greenwich hour angle. Radians, AU
// (the Moon: also km).
struct AlmanacPlace {
  double greenwichHourAngle = 0.0;  // [0, 2 pi)
  double rightAscension = 0.0;      // [0, 2 pi)
  double declination = 0.0;
  double distanceAu = 0.0;
  double greenwichApparentSiderealTime = 0.0;  // not reduced
};

class Ephemeris {
 public:
  Ephemeris();
  ~Ephemeris();
  Ephemeris(const Ephemeris&) = delete;
  Ephemeris& operator=(const Ephemeris&) = delete;

  // The same numbers as computePlace to 0.001".
  Place place(Body body, const Instant& instant, const Observer& observer);
  // The geocentric apparent place and GHA alone (no observer: no parallax,
  // no horizon), the same as computePlace's to 0.001".
  AlmanacPlace almanacPlace(Body body, const Instant& instant);
  // Rising, transit and setting from the cached places (the same search as
  // computeRiseTransitSet; the times agree with it to well under a second).
  RiseTransitSet riseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                std::optional<Instant> frameAt = std::nullopt);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
