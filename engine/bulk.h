// Bulk work: places of many instants from a cached representation.
//
// For each body the geometric geocentric ecliptic place (and for the frame
// the nutation) is fitted, over blocks of days, by Chebyshev polynomials to
// the direct series, the way the large numerical ephemerides are built; a
// block is fitted the first time an instant in it is asked for and kept.
// The fits hold the direct series to well under 0.001" (a test checks it);
// the rest of the chain is computed as by computePlace.
#pragma once

#include <memory>

#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"

class Ephemeris {
 public:
  Ephemeris();
  ~Ephemeris();
  Ephemeris(const Ephemeris&) = delete;
  Ephemeris& operator=(const Ephemeris&) = delete;

  // The same numbers as computePlace to 0.001".
  Place place(Body body, const Instant& instant, const Observer& observer);
  // Rising, transit and setting from the cached places (the same search as
  // computeRiseTransitSet).
  RiseTransitSet riseTransitSet(Body body, const LocalDay& day, const Observer& observer);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};
