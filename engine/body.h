// The bodies the engine computes. Every function of the engine names a body
// by this enum; the numbers a screen's pick list gives the planets are the
// screens' own (ui/planet_pick.h).
#pragma once

// The Sun, the Moon and the planets (Pluto from its own series, bodies/pluto.h,
// over the years 1885 to 2099 it holds for). Stars are reduced by
// engine/star_reduction.h.
enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// "Sun", "Moon", "Mercury", ... (English, for files and command lines).
const char* bodyName(Body body);

// True for Mercury to Pluto.
bool isPlanet(Body body);
