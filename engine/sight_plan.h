// The plan of a round of sights at an instant and position: every body a
// navigator can use (the navigational stars, the planets, the Sun and the
// Moon) whose computed altitude lies between 10 and 75 degrees, by azimuth,
// and a suggested set of three stars.
//
// How the three are chosen: among the stars 15 to 65 degrees high, every
// set of three is looked at with its azimuths in order round the horizon and
// the three gaps between them (summing to 360 degrees). A set whose gaps all
// lie within 30 degrees of 120 cuts well; of those the brightest is taken
// (the smallest sum of magnitudes). When no set is spread that well, the set
// whose largest gap is smallest is taken (brightness breaking a tie), so
// that the lines still cut as widely as the sky allows. Fewer than three
// such stars: no suggestion.
#pragma once

#include <vector>

#include "engine/sight_observation.h"
#include "engine/twilight.h"

constexpr double kPlanLowestAltitudeDegrees = 10.0;
constexpr double kPlanHighestAltitudeDegrees = 75.0;
constexpr double kSuggestionLowestDegrees = 15.0;
constexpr double kSuggestionHighestDegrees = 65.0;
constexpr double kSuggestionGapToleranceDegrees = 30.0;

struct PlanEntry {
  SightBody body;
  double altitude = 0.0;   // Hc, radians (topocentric, airless)
  double azimuth = 0.0;    // Zn, radians from north
  double magnitude = 0.0;
};

struct SightPlan {
  std::vector<PlanEntry> usable;       // by azimuth
  std::vector<std::size_t> suggested;  // three indices into usable, by azimuth, or none
  DayTwilight twilight;                // of the local day from localMidnight
  double localMidnight = 0.0;          // Julian day UT
};

// latitude, longitude (EAST positive) in radians; localMidnight: the start
// of the local day (Julian day UT) whose twilight is given.
SightPlan computeSightPlan(double julianDayUT, double latitude, double longitude, double localMidnight);

// The suggestion alone, from a list of entries (indices into it).
std::vector<std::size_t> suggestThreeStars(const std::vector<PlanEntry>& entries);
