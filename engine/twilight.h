// Civil and nautical twilight of a local day: the instants at which the
// Sun's centre crosses 6 and 12 degrees below the horizon, upward in the
// morning (the twilight begins) and downward in the evening (it ends), from
// the crossing search of bodies/altitude_crossings.h over the Sun's
// apparent place (no refraction, as the almanacs give these times).
// Instants of UT; the observer's latitude north and longitude EAST
// positive, radians; altitudes in radians.
#pragma once

#include <optional>

#include "engine/instant.h"
#include "engine/observer.h"

// Depressions of the Sun's centre, radians.
constexpr double kCivilTwilightAltitude = -6.0 * 0.017453292519943295;
constexpr double kNauticalTwilightAltitude = -12.0 * 0.017453292519943295;

// What one kind of twilight does on the day.
enum class TwilightState {
  BeginsOrEnds,  // the Sun crosses the altitude: begins and/or ends are set
  AllNight,      // the Sun stays above the altitude all day: twilight (or day) all night
  None,          // the Sun stays below the altitude all day: no such twilight
};

struct Twilight {
  TwilightState state = TwilightState::None;
  std::optional<Instant> begins;  // the morning crossing (UT), if the day has one
  std::optional<Instant> ends;    // the evening crossing (UT), if the day has one
};

struct DayTwilight {
  Twilight civil;
  Twilight nautical;
};

// The Sun's apparent altitude (radians, topocentric, no refraction) at an
// instant for an observer (latitude north and longitude EAST positive,
// radians): the engine's place of the Sun, for the observer at sea level
// whatever its height, as the almanacs give twilight. The crossings are
// searched on Universal Time, the Sun's place taken at TT with the
// engine's Delta T of each instant.
double sunAltitudeAt(const Instant& instant, const Observer& observer);

// Twilight of the local day that starts at localMidnight (UT) and lasts 24
// hours, at the depression altitude (radians, negative below the horizon).
// A day with two crossings the same way (near the edge of the all-night
// season) keeps the first morning and the last evening crossing.
Twilight computeTwilight(const Instant& localMidnight, const Observer& observer, double altitude);
DayTwilight computeDayTwilight(const Instant& localMidnight, const Observer& observer);
