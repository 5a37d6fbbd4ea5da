/*
 * Looks up a body's name in a constant table and tells planets by exclusion.
 */
#include "engine/body.h"

#include <array>
#include <cstddef>

namespace {

struct BodyFacts {
  Body body;
  const char* name;
};

// Rows must keep the enum's order, since facts() indexes by its value: Mars is 4, the fifth row.
constexpr std::array<BodyFacts, 10> kBodies = {{
    {Body::Sun, "Sun"},
    {Body::Moon, "Moon"},
    {Body::Mercury, "Mercury"},
    {Body::Venus, "Venus"},
    {Body::Mars, "Mars"},
    {Body::Jupiter, "Jupiter"},
    {Body::Saturn, "Saturn"},
    {Body::Uranus, "Uranus"},
    {Body::Neptune, "Neptune"},
    {Body::Pluto, "Pluto"},
}};

const BodyFacts& facts(Body body) { return kBodies[static_cast<std::size_t>(body)]; }

}  // namespace

const char* bodyName(Body body) { return facts(body).name; }

// Any enumerator added to Body counts as a planet unless excluded here.
bool isPlanet(Body body) { return body != Body::Sun && body != Body::Moon; }
