// The planet pick list's items and the bodies they stand for. The list
// (ui/pick_list.h pickPlanet) shows the planet names in the order of the UI
// strings: 1 Venus, 2 the Earth, 3 Mars, 4 Jupiter, 5 Saturn, 6 Mercury,
// 7 Uranus, 8 Neptune, 9 Pluto. The Earth is an item without a body (the
// screens say it cannot be computed from the Earth). A screen that keeps one
// number for "the Sun or a planet" counts the Sun as item 0.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/body.h"

constexpr int kPlanetChoiceCount = 9;
// The list's labels in the language of the menus, each with its hot-letter
// marker; element 0 is unused (items count from 1).
using PlanetChoices = std::array<std::string, kPlanetChoiceCount + 1>;

constexpr int kSunPickItem = 0;
constexpr int kEarthPickItem = 2;
constexpr int kPlutoPickItem = 9;

// The item of a planet (0 for the Sun); -1 for the Moon, which the list
// does not hold.
int planetPickItem(Body body);

// The body of an item (0 the Sun, 1 and 3 to 9 the planets); empty for the
// Earth (2) and any other number.
std::optional<Body> planetOfPickItem(int item);
