// Rising, transit and setting of a body for a local day.
//
// The body's geometric place is tabulated at three instants a day apart
// about the start of the local day and interpolated; the transit is refined
// by corrections until they fall below 0.0001 day (Meeus ch. 15), and the
// risings and settings are the crossings of the standard altitude found by
// the search of bodies/altitude_crossings.h (over the tabulated place; for
// the Moon over its own place at each instant of the search), which finds
// the days where a body only just rises or sets and the days with two.
// Standard altitudes of the centre: the Sun -50', the planets and stars
// -34', the Moon 0.7275 times its horizontal parallax - 34'. No refraction
// model beyond that.
//
// Every time is an Instant counted in UT (its Julian day of UT exactly as
// the search found it, Delta T from the engine's table); latitude north and
// longitude EAST positive, radians; altitudes of the centre, radians.
#pragma once

#include <optional>
#include <vector>

#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"

enum class DayState { RisesAndSets, AboveAllDay, BelowAllDay };

// A local calendar day: the civil date in a zone (hours, EAST positive).
struct LocalDay {
  int year = 2000;
  int month = 1;
  int day = 1;
  double zoneHours = 0.0;
};

// The times as the screens print them: angles of the day (2 pi = 24 h) from
// the local midnight that begins the day, single precision; a missing rise
// or set (noRise, noSet) keeps the neighbouring day's time wrapped into the
// day, which is no event of this day.
struct RiseSetDayAngles {
  float rise = 0.0f;
  float transit = 0.0f;
  float set = 0.0f;
  bool noRise = false;
  bool noSet = false;
  bool noTransit = false;  // the upper transit falls on the day before or after
  // A day with two risings (settings): the second one.
  bool twoRises = false;
  bool twoSets = false;
  float secondRise = 0.0f;
  float secondSet = 0.0f;
};

// When an event of the day happens (UT); empty: no such event this day.
using DayEvent = std::optional<Instant>;

struct RiseTransitSet {
  DayState state = DayState::RisesAndSets;
  DayEvent rising;    // the first rising, only with RisesAndSets
  DayEvent transit;   // upper transit, unless it falls on another day
  DayEvent setting;   // the first setting, only with RisesAndSets
  // Every rising and setting within the local day (UT, at most two of
  // each).
  std::vector<Instant> risings;
  std::vector<Instant> settings;
  Instant dayStart = Instant::fromUT(2451545.0);  // the local midnight (UT)
  RiseSetDayAngles dayAngles;
};

// The day's events of the body for the observer. frameAt: the instant whose
// obliquity, nutation and Delta T the search uses (the screens pass the
// instant entered); by
// default the local noon of the day. Saturn and the bodies beyond it
// (Uranus, Neptune, Pluto) are held at their topocentric apparent place at
// frameAt over the day, as the design does for Saturn; the Sun, Mercury,
// Venus, Mars, Jupiter and the Moon are tabulated.
RiseTransitSet computeRiseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                     std::optional<Instant> frameAt = std::nullopt);

// The same search over the series summed at each instant (engine/positions.h
// DirectPositions) instead of the ephemeris file's fit: the screens' times,
// to the last bit of the interactive program's own computation (the fit
// agrees within 0.001", seconds of time at most).
RiseTransitSet computeSeriesRiseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                           std::optional<Instant> frameAt = std::nullopt);

// Crossings of a given altitude of the centre (geocentric place, radians;
// e.g. -6, -12, -18 degrees for the Sun's twilights) within the local day,
// found by the crossing search of bodies/altitude_crossings.h.
struct DayAltitudeCrossings {
  DayState state = DayState::RisesAndSets;  // Above/BelowAllDay: no crossing
  std::vector<Instant> upward;  // UT
  std::vector<Instant> downward;
};
DayAltitudeCrossings computeAltitudeCrossings(Body body, const LocalDay& day, const Observer& observer,
                                              double altitude);

// The local midnight that begins the day (UT).
Instant localDayStart(const LocalDay& day);
