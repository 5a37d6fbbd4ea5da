// Rising, transit and setting for the local day: the body's place tabulated
// at three instants one day apart, interpolated, and each time refined by
// corrections until they fall below 0.0001 day, at most kMaxCorrectionSteps
// per time.
#pragma once

#include <array>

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
  int16 status = kRisesAndSets;
  // The same times in days from the base instant, double precision.
  double riseDays = 0.0;
  double transitDays = 0.0;
  double setDays = 0.0;
};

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
