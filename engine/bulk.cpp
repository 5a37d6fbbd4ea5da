#include "engine/bulk.h"

#include "engine/place_chain.h"

struct Ephemeris::Cache {};

Ephemeris::Ephemeris() : cache_(std::make_unique<Cache>()) {}
Ephemeris::~Ephemeris() = default;

Place Ephemeris::place(Body body, const Instant& instant, const Observer& observer) {
  return computePlace(body, instant, observer);
}

RiseTransitSet Ephemeris::riseTransitSet(Body body, const LocalDay& day, const Observer& observer) {
  return computeRiseTransitSet(body, day, observer);
}
