// The computation driver: the one entry point through which the program asks
// the engine for results. The caller sets state.bodyIndex and state.modeWord
// (the observer and instant being filled already) and calls computeEphemeris;
// on return the result fields of the state hold the answer.
#pragma once

#include <functional>

// Brings the time and frame fields up to date for state.julianDay (Universal
// Time), then computes the Moon ("Moon"), nothing more ("StarNew"), or the
// apparent place chain of the Sun (index 0) or a planet (1, 3 to 9: Venus,
// Mars, Jupiter, Saturn, Mercury, Uranus and Neptune from the series files,
// Pluto from its own series, which the caller asks for only within
// plutoSeriesCovers), with rising and setting. The bodies are computed at the dynamical time of the
// instant (UT + Delta T); sidereal time and the local day stay on UT. For a
// planet, the planet screen hook runs at the end unless the word is "Alm".
void computeEphemeris();

// Installs what the driver runs to show a planet's screen; the default does
// nothing. An empty function restores the default.
void setPlanetScreenHook(std::function<void()> hook);
