// The day's almanac for an observer: what the summary screen and the
// printed report show, computed once and rendered by both.
#pragma once

#include <array>

#include "engine/instant.h"
#include "engine/moon_phases.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"

struct DaySummary {
  Place sun;  // at the instant
  Place moon;
  RiseTransitSet sunEvents;
  RiseTransitSet moonEvents;
  // The four principal phases from the first not more than 7 days before
  // the instant.
  std::array<PhaseEvent, 4> phases{};
  // Venus, Mars, Jupiter, Saturn.
  static constexpr std::array<Body, 4> kPlanets = {Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn};
  std::array<Place, 4> planets{};  // at the instant
  std::array<RiseTransitSet, 4> planetEvents{};
};

// instant: the instant entered (UT), whose date in the zone is the day.
DaySummary computeDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant);
