// The astronomical arguments of the tides at an instant: the mean
// longitudes of the Moon and the Sun, the longitude of the Moon's ascending
// node and of its perigee, and the Earth's perihelion (radians, ecliptic of
// date, at the instant's TT), from the series summed at the instant as the
// screens compute them (engine/place.h computeSeriesPlace).
#pragma once

#include "engine/instant.h"
#include "engine/observer.h"

struct TideArguments {
  double moonMeanLongitude = 0.0;  // s
  double sunMeanLongitude = 0.0;   // h
  double moonNodeLongitude = 0.0;  // N, of the nutation's argument
  double lunarPerigee = 0.0;       // p
  double perihelionLongitude = 0.0;  // of the Earth's orbit: the solar perigee less half a turn
};

TideArguments computeTideArguments(const Instant& instant, const Observer& observer);
