// The design's adapter to the engine, kept for the tests and benchmarks that
// compare with it: the result fields of the shared state filled the way the
// design's screens read them. The program's screens ask the engine with the
// session themselves (engine/place.h, rise_set.h, star_reduction.h,
// day_summary.h) and no longer use it. The caller sets state.bodyIndex (the
// observer and instant being filled already) and calls computeEphemeris with
// what it wants; on return the result fields of the state hold the answer.
#pragma once

#include "support/driver_results.h"

#include "bodies/star_catalogue.h"
#include "bodies/star_place.h"
#include "engine/instant.h"
#include "engine/observer.h"

// What a driver run computes after the time and frame fields.
enum class EphemerisRequest {
  Body,                 // the Sun (state.bodyIndex 0) with its solar disc, or a planet (1, 3..9)
  BodyWithoutSolarDisc,  // the same, the Sun without its disc (the tides' and Aries' runs)
  Moon,                 // the Moon, whatever the index
  FrameOnly,            // nothing more (before a star's reduction)
};

// Brings the time and frame fields up to date for state.julianDay (Universal
// Time), then computes what the request asks: the apparent place of the Sun
// or a planet with rising and setting, or the Moon's. The bodies are
// computed at the dynamical time of the instant (UT + Delta T); sidereal time
// and the local day stay on UT. The caller then shows the screen of the
// results.
void computeEphemeris(EphemerisRequest request = EphemerisRequest::Body);

// What the star screen shows: the star reduced last and its places.
struct StarReduction {
  StarRecord star;
  StarPlaces places;
};

// The whole reduction of a star for state.julianDay (Universal Time), with
// the Delta T of the last driver run (EphemerisRequest::FrameOnly): sets state.julianCenturies,
// azimuth, altitude, apparentAltitude (refraction above -0.5667 degrees),
// state.bodyIndex = 99 and the rise, transit and set results, and returns
// the star with its places for the star screen.
StarReduction reduceStarPlace(const StarRecord& star);

// The request the state describes: the instant (UT, with the state's Delta
// T), the observer (longitude turned east positive) and the local day (the
// entered date in the state's zone).
struct LocalDay;        // engine/rise_set.h
struct RiseTransitSet;  // engine/rise_set.h
Instant stateInstant();
Observer stateObserver();
LocalDay stateLocalDay();

// The day's summary for the state's instant, observer and day, computed
// once; the state is left as the summary's six driver calls of the design
// left it (the Sun, the Moon, then Venus, Mars, Jupiter and Saturn:
// state.bodyIndex 5).
struct DaySummary;  // engine/day_summary.h
DaySummary summarizeStateDay();

// Fills the state's rise, transit and set fields (the Moon's with moon) and
// the base instant in state.julianCenturies from a result.
void fillRiseSetFields(const RiseTransitSet& events, bool moon);
