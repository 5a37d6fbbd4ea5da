// A fix from several lines of position by least squares. Each line comes
// from a sight: the assumed position it was reduced from, the azimuth of the
// body and the intercept (Ho - Hc, toward the body positive). Every line is
// first advanced to the time of the last sight by the run between the
// sights (course and speed over the ground), then the point that makes the
// sum of the squared distances to the lines smallest is the fix. Pure
// functions; nautical miles on a plane tangent at the last sight's advanced
// assumed position, which for lines within some tens of miles of each other
// is exact to far under a cable. Angles in radians, latitudes north and
// longitudes EAST positive, azimuths and courses from the north through the
// east; the sights' instants Instants of UT.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/instant.h"

struct LineOfPosition {
  double latitude = 0.0;       // assumed position, radians, north positive
  double longitude = 0.0;      // assumed position, radians, EAST positive
  double azimuth = 0.0;        // Zn of the body, radians from north through east
  double interceptNm = 0.0;    // Ho - Hc in nautical miles (minutes of arc), toward positive
  Instant instant = Instant::fromUT(2451545.0);  // of the sight, UT
};

// The run between the sights: course over the ground (radians from north
// through east) and speed (knots). Zero speed: a fix at anchor.
struct RunBetweenSights {
  double course = 0.0;
  double speedKnots = 0.0;
};

// Lines that cross at less than this angle give no fix (their crossing is
// lost in any error of the sights): of all the pairs of lines, the one that
// crosses widest must cross at this angle or more.
constexpr double kSmallestCrossingDegrees = 2.0;

// The widest angle at which two of the lines cross, degrees 0 to 90 (lines
// of azimuths Zn and Zn + 180 are parallel); first and second are the two
// lines (indices). Of several pairs that cross equally wide, the first in
// the order (0, 1), (0, 2), ..., (1, 2), ... is named. Fewer than two lines:
// 0. Azimuths in radians; a pair with an azimuth that is not a number never
// counts (unless it is the first pair, which then stands with its NaN).
struct WidestCrossing {
  double degrees = 0.0;
  std::size_t first = 0;
  std::size_t second = 0;
};
WidestCrossing widestCrossing(const std::vector<double>& azimuths);

// The two ways widestCrossing finds its pair, with the same answer; it
// takes the first for a few lines and the second for many.
// By every pair: n (n - 1) / 2 angles.
WidestCrossing widestCrossingOfEveryPair(const std::vector<double>& azimuths);
// From the directions of the lines sorted modulo 180 degrees: for each line
// the one nearest to square with it, n log n. The pairs within a rounding
// error of the widest are then measured as the pair-by-pair way measures
// them, so that the angle and the pair named are the same to the bit.
// Azimuths beyond +-64 radians (no reduction gives them) are left to the
// pair-by-pair way.
WidestCrossing widestCrossingOfSortedDirections(const std::vector<double>& azimuths);

// Why a round gives no fix, as figures for a front end to word.
struct NoFixReason {
  enum class Kind {
    TooFewSights,    // fewer than two lines
    NearlyParallel,  // no two lines cross at kSmallestCrossingDegrees or more
    BeyondPole,      // the lines meet past a pole: no position
    NotSettled,      // the repeated reduction did not settle (engine/fix_from_sights.h)
  };
  Kind kind = Kind::TooFewSights;
  double crossingDegrees = 0.0;  // NearlyParallel: the widest crossing of the lines, degrees
  double neededDegrees = 0.0;    // NearlyParallel: the crossing a fix needs, degrees
  double latitude = 0.0;         // BeyondPole: where the lines meet, radians, beyond +-pi/2
  int rounds = 0;                // NotSettled: the rounds of reduction made
  double lastMoveNm = 0.0;       // NotSettled: how far the last round moved the fix
};

struct Fix {
  bool found = false;
  std::optional<NoFixReason> problem;  // when not found: why
  double latitude = 0.0;           // radians, north positive
  double longitude = 0.0;          // radians, east positive, -pi..pi
  Instant instant = Instant::fromUT(2451545.0);  // the time of the fix: the last sight's
  std::optional<double> errorNm;   // with three lines or more: the largest distance of a line from the fix
};

// A position moved by a distance (nautical miles) along a course (radians),
// by the mid-latitude rule.
void moveAlongCourse(double& latitude, double& longitude, double course, double distanceNm);

// The fix from two or more lines, each advanced to the time of the latest
// of them by the run. Fewer than two lines, or lines of which no two cross
// at kSmallestCrossingDegrees or more, give no fix.
Fix fixFromLines(const std::vector<LineOfPosition>& lines, const RunBetweenSights& run);
