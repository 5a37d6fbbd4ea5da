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
// instant, single precision.
struct RiseTransitSet {
  float rise = 0.0f;
  float transit = 0.0f;
  float set = 0.0f;
};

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

// The same for the Sun, a planet (state.bodyIndex 1 to 4, from the series)
// or a body held fixed (index above 4: Saturn and beyond, and catalogue
// stars, from entry 2 of the working tables); fills state.riseTime,
// transitTime, setTime and riseSetStatus. obliquity: the mean obliquity.
void prepareBodyRiseSet(double T0h, double obliquity, double h0);

// Rise, transit and set from the places alpha[1..3], delta[1..3] (radians;
// alpha unwrapped about alpha[2] in place), the standard altitude h0, the
// observer's longitude (west positive) and latitude (radians). Reads
// state.julianCenturies (the base instant, UT) and state.deltaT. status
// enters as kMoonMark for the Moon, else kRisesAndSets; the final status goes
// to it and to state.moonRiseSetStatus or state.riseSetStatus accordingly.
RiseTransitSet computeRiseTransitSet(std::array<double, 4>& alpha, std::array<double, 4>& delta, double h0,
                                     double longitude, double latitude, int16& status);
