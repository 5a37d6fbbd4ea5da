// The numbers the planet series files give the bodies (bodies/planet_series.h):
// 0 the Sun, 1 Venus, 2 the Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury,
// 7 Uranus, 8 Neptune, 9 Pluto (no series: computed apart). The engine's own
// business: its API speaks of Body only, and no API header includes this one.
#pragma once

#include <optional>

#include "core/types.h"
#include "engine/body.h"

constexpr int16 kSunSeries = 0;
constexpr int16 kEarthSeries = 2;
constexpr int16 kPlutoSeries = 9;

// The body's number in the planet files; -1 for the Moon, which has none.
int16 planetSeriesNumber(Body body);

// The body of a number (0 the Sun, 1 and 3 to 9 the planets); empty for the
// Earth (2) and any other number.
std::optional<Body> bodyOfPlanetSeries(int number);
