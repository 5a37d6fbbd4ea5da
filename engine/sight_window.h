// The sights that belong to one fix: those of the hours that end at the
// latest sight. A log gathers the sights of many days; a fix is made from
// the latest round (with a running fix over a few hours), never from the
// sights of last week run back along the course and speed. Sight times are
// Instants of UT; the window's length in hours.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/instant.h"
#include "engine/sight_observation.h"

// A running fix of the Sun spans a few hours (a morning sight, then noon or
// an afternoon sight); twelve hours hold such a fix whole, while the sights
// of the day before, or older, belong to earlier fixes.
inline constexpr double kFixWindowHours = 12.0;
// The longest window a command line may ask for (a year); 0 takes every
// sight.
inline constexpr double kLongestFixWindowHours = 8760.0;

// The first instant of the window of `hours` that ends at the latest of the
// sights: a sight at that instant or later is in it (inWindow). Hours of 0
// (or none, or no sights) give an instant before every sight.
Instant sightWindowStart(const std::vector<Sight>& sights, double hours);

// Whether a sight's instant is at the window's start or later.
bool inWindow(const Instant& sight, const Instant& windowStart);

// The sights of the window, in their order, with the index of each in the
// given list and the count of the older ones left out.
struct SightWindow {
  std::vector<Sight> sights;
  std::vector<std::size_t> indices;
  std::size_t leftOut = 0;
};
SightWindow selectSightWindow(const std::vector<Sight>& sights, double hours);
