// The day's almanac for an observer: what the summary screen and the
// printed report show, computed once and rendered by both. Each part has
// the units and scales of its own header: places as engine/place.h
// (radians, at the instant), events as engine/rise_set.h and
// engine/twilight.h (Instants of UT), phases as engine/moon_phases.h
// (Instants of TT); the observer's longitude EAST positive.
#pragma once

#include <array>

#include "engine/instant.h"
#include "engine/moon_phases.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/twilight.h"

struct DaySummary {
  Place sun;  // at the instant
  Place moon;
  RiseTransitSet sunEvents;
  RiseTransitSet moonEvents;
  // The four principal phases from the first not more than 7 days before
  // the instant.
  std::array<PhaseEvent, 4> phases{};
  // Every planet from the Sun outwards. Pluto only within the years of its
  // series: outside them planetComputed is false and its place and events
  // are left empty.
  static constexpr std::array<Body, 8> kPlanets = {Body::Mercury, Body::Venus,  Body::Mars,    Body::Jupiter,
                                                   Body::Saturn,  Body::Uranus, Body::Neptune, Body::Pluto};
  std::array<Place, 8> planets{};  // at the instant
  std::array<RiseTransitSet, 8> planetEvents{};
  std::array<bool, 8> planetComputed{};
  // Civil and nautical twilight of the day.
  DayTwilight twilight;
  // The Moon's age (days since the New Moon before the instant) and its
  // illuminated fraction at the instant.
  double moonAgeDays = 0.0;
  double moonIlluminatedFraction = 0.0;
};

// instant: the instant entered (UT), whose date in the zone is the day.
DaySummary computeDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant);

// The same from the series summed at each instant (engine/positions.h
// DirectPositions) instead of the ephemeris file's fit: the summary screen's
// and the printed report's figures.
DaySummary computeSeriesDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant);
