// Rising, transit and setting for the local day: the body's place tabulated
// at three instants one day apart, interpolated, and each time refined by
// corrections until they fall below 0.0001 day, at most kMaxCorrectionSteps
// per time.
#pragma once

#include <array>
#include <functional>

#include "core/types.h"

// What the day holds.
enum RiseSetStatus : int16 {
  kRisesAndSets = 0,
  kAboveHorizonAllDay = 1,
  kBelowHorizonAllDay = 2,
};

// Bound on the corrections of one time. Near the limits of circumpolarity the
// correction need not shrink (sin H tends to zero); the time reached by the
// last accepted step is kept.
constexpr int kMaxCorrectionSteps = 20;

// Rise, transit and set as angles of the day (2 pi = 24 h) from the base
// instant, single precision, and the status. noRise, noSet: with status 0,
// the corrected rise (set) fell outside the local day, on the day before or
// after: the body does not rise (set) that day, and the time, wrapped into
// the day as usual, belongs to no event of it.
struct RiseSetTimes {
  float rise = 0.0f;
  float transit = 0.0f;
  float set = 0.0f;
  bool noRise = false;
  bool noSet = false;
  bool noTransit = false;  // the corrected transit fell outside the local day
  int16 status = kRisesAndSets;
  // The same times in days from the base instant, double precision.
  double riseDays = 0.0;
  double transitDays = 0.0;
  double setDays = 0.0;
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
  std::array<double, 2> riseDays{};  // the same in days from the base instant
  std::array<double, 2> setDays{};
  int riseCount = 0;
  int setCount = 0;
};

// The Moon's risings and settings within the local day from its place at
// each instant of the search (computeMoonPosition, converted with the
// obliquity, radians, and the mean sidereal time): the crossings of its
// geocentric altitude less 0.7275 of its parallax at that instant with
// heightOffset (radians; -34' for the standard altitude). baseInstant:
// Julian centuries UT of the local midnight; deltaT in seconds; longitude
// west positive and latitude in radians.
DayRisingsAndSettings findMoonRisingsAndSettings(double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude);

// The same with the Moon's geometric place (mean ecliptic and equinox of
// date) at T Julian centuries of TT from moonAt, for a caller that holds the
// places otherwise (a cached representation of the series).
DayRisingsAndSettings findMoonRisingsAndSettings(const std::function<MoonPosition(double)>& moonAt,
                                                 double baseInstant, double deltaT, double obliquity,
                                                 double heightOffset, double longitude, double latitude);

// The same for a body whose places of the day before, of and after the base
// instant are alpha[1..3], delta[1..3] (radians), interpolated as in the
// three-point method, with the standard altitude h0 (radians); baseInstant
// (Julian centuries UT) and deltaT (seconds) as above.
DayRisingsAndSettings findRisingsAndSettingsFromTables(const std::array<double, 4>& alpha,
                                                       const std::array<double, 4>& delta, double h0,
                                                       double longitude, double latitude, double baseInstant,
                                                       double deltaT);

// How far (days) a corrected rise or set may lie outside the local day and
// still count as an event of it: the convergence limit of the corrections.
constexpr double kDayEdgeTolerance = 0.0001;

// Base instant of the local day, Julian centuries of Universal Time from
// J2000.0: the local midnight that begins the day of T0h (centuries of the
// entered date at 0 h) in the zone timeZone (hours, east positive).
double computeRiseSetBaseInstant(double T0h, double timeZone);

// Rise, transit and set from the places alpha[1..3], delta[1..3] (radians;
// the day before, of and after the base instant, in dynamical time; alpha
// unwrapped about alpha[2] in place), the standard altitude h0, the
// observer's longitude (west positive) and latitude (radians), the base
// instant baseT (Julian centuries of UT) and Delta T (seconds).
RiseSetTimes searchRiseTransitSet(std::array<double, 4>& alpha, std::array<double, 4>& delta, double h0,
                                  double longitude, double latitude, double baseT, double deltaT);
