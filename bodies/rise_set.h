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
  bool noTransit = false;  // the corrected transit fell outside the local day
};

// The Moon's standard altitude above its geocentric horizon is this share of
// its horizontal parallax, less 34': the upper limb on the apparent horizon.
constexpr double kMoonParallaxFactor = 0.7275;

// The risings and settings of one local day found by the crossing search
// (times as angles of the day from the base instant, 2 pi = 24 h; the first
// two of each kind), and the day's status: rises and sets (at least one
// crossing), or above or below the standard altitude all day.
struct DayRisingsAndSettings {
  int16 status = kBelowHorizonAllDay;
  std::array<float, 2> rise{};
  std::array<float, 2> set{};
  int riseCount = 0;
  int setCount = 0;
};

// The Moon's risings and settings within the local day from its place at
// each instant of the search (computeMoonPosition, converted with the
// obliquity, radians, and the mean sidereal time): the crossings of its
// geocentric altitude less 0.7275 of its parallax at that instant with
// heightOffset (radians; -34' for the standard altitude). baseInstant:
// Julian centuries UT of the local midnight; deltaT in seconds; longitude
// west positive and latitude in radians. Leaves the Moon's arguments and node
// as it found them.
DayRisingsAndSettings findMoonRisingsAndSettings(double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude);

// The same for a body whose places of the day before, of and after the base
// instant are alpha[1..3], delta[1..3] (radians), interpolated as in the
// three-point method, with the standard altitude h0 (radians). Reads
// state.julianCenturies (the base instant) and state.deltaT.
DayRisingsAndSettings findRisingsAndSettingsFromTables(const std::array<double, 4>& alpha,
                                                       const std::array<double, 4>& delta, double h0,
                                                       double longitude, double latitude);

// Writes a day's risings and settings into the Moon's fields (moon true) or
// the Sun, planet or star fields of the state: status, the first rise and
// set, the flags of a day without one or with two, and the second times.
void storeRisingsAndSettings(const DayRisingsAndSettings& day, bool moon);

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
// (radians). Leaves the base instant in state.julianCenturies. The rising
// and setting then come from the crossing search over the Moon's place at
// each instant (findMoonRisingsAndSettings), with the standard altitude
// h0 less 0.7275 of state.moonParallax, the parallax h0 was made with.
void prepareMoonRiseSet(double T0h, double obliquity, double h0);

// The same for the Sun, a planet (state.bodyIndex 1 to 4 and Mercury, 6,
// from the series) or a body held fixed (Saturn, Uranus, Neptune, Pluto and
// catalogue stars, from entry 2 of the working tables); fills state.riseTime,
// transitTime, setTime and riseSetStatus, the rising and setting from the
// crossing search over the tabulated places. obliquity: the mean obliquity.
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
