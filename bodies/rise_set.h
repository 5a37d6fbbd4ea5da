// Rising, transit and setting for the local day: the body's place tabulated
// at three instants one day apart, interpolated, and each time refined by
// corrections until they fall below 0.0001 day, at most kMaxCorrectionSteps
// per time.
#pragma once

#include <array>

#include "core/state.h"

// What the day holds. The Moon's preparation enters the search with
// kMoonMark in its status field, which selects the Moon's result fields.
enum RiseSetStatus : int16 {
  kMoonMark = -1,
  kRisesAndSets = 0,
  kAboveHorizonAllDay = 1,
  kBelowHorizonAllDay = 2,
};

// Bound on the corrections of one time. Near the limits of circumpolarity the
// correction need not shrink (sin H tends to zero); the time reached by the
// last accepted step is kept.
constexpr int kMaxCorrectionSteps = 20;

// Rise, transit and set as angles of the day (2 pi = 24 h) from the base
// instant, single precision. noRise, noSet: with status 0, the corrected rise
// (set) fell outside the local day, on the day before or after: the body
// does not rise (set) that day, and the time, wrapped into the day as usual,
// belongs to no event of it.
struct RiseTransitSet {
  float rise = 0.0f;
  float transit = 0.0f;
  float set = 0.0f;
  bool noRise = false;
  bool noSet = false;
};

// How far (days) a corrected rise or set may lie outside the local day and
// still count as an event of it: the convergence limit of the corrections.
constexpr double kDayEdgeTolerance = 0.0001;

// Base instant of the local day, Julian centuries of Universal Time from
// J2000.0: the local midnight that begins the day of T0h (centuries of the
// entered date at 0 h) in the zone timeZone (hours, east positive).
double computeRiseSetBaseInstant(double T0h, double timeZone);

// Tabulates the Moon's geometric place, converted with the obliquity
// (radians; the Moon ephemeris passes the true obliquity), on the day before,
// of and after the base instant, and fills state.moonRiseTime,
// moonTransitTime, moonSetTime and moonRiseSetStatus. h0: standard altitude
// (radians). Leaves the base instant in state.julianCenturies.
void prepareMoonRiseSet(double T0h, double obliquity, double h0);

// The same for the Sun, a planet (state.bodyIndex 1 to 4 and Mercury, 6,
// from the series) or a body held fixed (Saturn, Uranus, Neptune, Pluto and
// catalogue stars, from entry 2 of the working tables); fills state.riseTime,
// transitTime, setTime and riseSetStatus. obliquity: the mean obliquity.
void prepareBodyRiseSet(double T0h, double obliquity, double h0);

// Rise, transit and set from the places alpha[1..3], delta[1..3] (radians;
// alpha unwrapped about alpha[2] in place), the standard altitude h0, the
// observer's longitude (west positive) and latitude (radians). Reads
// state.julianCenturies (the base instant, UT) and state.deltaT. status
// enters as kMoonMark for the Moon, else kRisesAndSets; the final status goes
// to it and to state.moonRiseSetStatus or state.riseSetStatus accordingly,
// and the flags of a missing rise or set to state.moonNoRiseThisDay,
// moonNoSetThisDay or state.noRiseThisDay, noSetThisDay.
RiseTransitSet computeRiseTransitSet(std::array<double, 4>& alpha, std::array<double, 4>& delta, double h0,
                                     double longitude, double latitude, int16& status);
