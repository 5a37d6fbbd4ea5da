/*
 * Finds a ship's position from timed sights by repeated least squares. Each round runs the current
 * estimate back to the time of each sight, reduces the sight there and hands the lines to
 * fixFromLines, whose fix becomes the estimate for the next round. The loop can end without
 * convergence, so fix.found and converged must be read together.
 */
#include "engine/fix_from_sights.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"

namespace {

constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;
constexpr double kHoursPerDay = 24.0;

}  // namespace

// Haversine form, which keeps its precision at the very small distances the convergence test
// compares. Capping h at 1 stops rounding near antipodal points from turning the arcsine into NaN.
double distanceNm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double a = std::sin((latitude2 - latitude1) / 2.0);
  const double b = std::sin((longitude2 - longitude1) / 2.0);
  const double h = a * a + std::cos(latitude1) * std::cos(latitude2) * b * b;
  return 2.0 * std::asin(std::sqrt(std::min(1.0, h))) * kMinutesPerRadian;
}

FixFromSights computeFixFromSights(const std::vector<Sight>& sights, const Observer& deadReckoning,
                                   const RunBetweenSights& run) {
  FixFromSights result;
  double latitude = deadReckoning.latitude;
  double longitude = deadReckoning.longitude;
  double last = sights.empty() ? 0.0 : sights.front().instant.julianDayUT();
  // The log need not be in time order: the latest instant is searched for, so every run back is
  // zero or positive.
  for (const Sight& sight : sights) last = std::max(last, sight.instant.julianDayUT());
  for (int round = 1; round <= kMaxFixIterations; ++round) {
    result.iterations = round;
    result.reductions.clear();
    result.lines.clear();
    for (const Sight& sight : sights) {
      // Where the ship was at the sight: the estimate run back.
      double apLatitude = latitude;
      double apLongitude = longitude;
      // Adding pi reverses the course. At 12 knots, a sight taken half an hour before the last is
      // reduced from 6 miles back.
      moveAlongCourse(apLatitude, apLongitude, run.course + kPi,
                      run.speedKnots * (last - sight.instant.julianDayUT()) * kHoursPerDay);
      const ReducedSight reduced = reduceSightAt(sight, Observer{apLatitude, apLongitude, 0.0});
      result.reductions.push_back(reduced);
      result.lines.push_back(
          LineOfPosition{apLatitude, apLongitude, reduced.azimuth, reduced.interceptNm, sight.instant});
    }
    result.fix = fixFromLines(result.lines, run);
    if (!result.fix.found) return result;
    // A crossing beyond a pole is no position; the next round could not be
    // reduced from it.
    if (std::fabs(result.fix.latitude) > kPi / 2.0) return result;
    const double moved = distanceNm(latitude, longitude, result.fix.latitude, result.fix.longitude);
    result.lastMoveNm = moved;
    latitude = result.fix.latitude;
    longitude = result.fix.longitude;
    if (moved < kFixConvergenceNm) {
      result.converged = true;
      return result;
    }
  }
  return result;
}
