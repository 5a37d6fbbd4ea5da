// The fix from a log of sights and a dead-reckoning position: each sight is
// reduced from the position of the moment it was taken (the estimate of the
// fix, dead-reckoned back by the run), the lines of position are advanced to
// the last sight and crossed by least squares, and the reduction is repeated
// from the new position until the fix moves less than kFixConvergenceNm.
// Angles in radians, latitudes north and longitudes EAST positive, distances
// in nautical miles, the sights' instants Instants of UT.
#pragma once

#include <vector>

#include "engine/observer.h"
#include "engine/sight_fix.h"
#include "engine/sight_observation.h"

constexpr double kFixConvergenceNm = 0.01;
// Bound on the rounds; from a DR within a few tens of miles three or four
// are enough.
constexpr int kMaxFixIterations = 20;

struct FixFromSights {
  Fix fix;
  std::vector<ReducedSight> reductions;   // of the last round, in the order of the sights
  std::vector<LineOfPosition> lines;      // the same, with their assumed positions
  int iterations = 0;
  bool converged = false;                 // the last round moved less than kFixConvergenceNm
  double lastMoveNm = 0.0;                // how far the last round moved the fix
};

// deadReckoning: the position at the time of the last sight (its height is
// not used).
FixFromSights computeFixFromSights(const std::vector<Sight>& sights, const Observer& deadReckoning,
                                   const RunBetweenSights& run);

// The distance in nautical miles between two positions (radians), great
// circle.
double distanceNm(double latitude1, double longitude1, double latitude2, double longitude2);
