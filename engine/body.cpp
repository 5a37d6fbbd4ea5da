/*
 * A constant table answers name and number queries: forward lookups index it by enumerator value,
 * the reverse one scans it.
 */
#include "engine/body.h"

#include <array>
#include <cstddef>

namespace {

struct BodyFacts {
  Body body;
  const char* name;
  int designIndex;
};

// Rows must keep the order of Body's enumerators, since facts() takes the enumerator as row
// number, unchecked.
constexpr std::array<BodyFacts, 10> kBodies = {{
    {Body::Sun, "Sun", 0},
    {Body::Moon, "Moon", -1},
    {Body::Mercury, "Mercury", 6},
    {Body::Venus, "Venus", 1},
    {Body::Mars, "Mars", 3},
    {Body::Jupiter, "Jupiter", 4},
    {Body::Saturn, "Saturn", 5},
    {Body::Uranus, "Uranus", 7},
    {Body::Neptune, "Neptune", 8},
    {Body::Pluto, "Pluto", 9},
}};

const BodyFacts& facts(Body body) { return kBodies[static_cast<std::size_t>(body)]; }

}  // namespace

const char* bodyName(Body body) { return facts(body).name; }

bool isPlanet(Body body) { return body != Body::Sun && body != Body::Moon; }

int designBodyIndex(Body body) { return facts(body).designIndex; }

std::optional<Body> planetFromDesignIndex(int index) {
  for (const BodyFacts& f : kBodies) {
    // Without index >= 0, -1 would return the Moon; 2 matches no row.
    if (f.designIndex == index && index >= 0) return f.body;
  }
  return std::nullopt;
}
