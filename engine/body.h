// The bodies the engine computes.
#pragma once

#include <optional>

// The Sun, the Moon and the planets (Pluto has no series: its place is the
// origin's, as the design has it). Stars are reduced by engine/star_reduction.h.
enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// "Sun", "Moon", "Mercury", ... (English, for files and command lines).
const char* bodyName(Body body);

// True for Mercury to Pluto.
bool isPlanet(Body body);

// The body number of the design's state and of the planet series files:
// 0 the Sun, 1 Venus, 2 the Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury,
// 7 Uranus, 8 Neptune, 9 Pluto. The Moon has none (-1).
int designBodyIndex(Body body);

// The planet of a design body number (1 and 3..9; 0 the Sun too); empty for
// the Earth (2) and any other number.
std::optional<Body> planetFromDesignIndex(int index);
