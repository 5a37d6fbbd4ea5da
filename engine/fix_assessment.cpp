/*
 * Judges a position fix made from timed sights. checkFixFromSights reduces each sight from the
 * dead reckoning, computes the fix, then reduces the sights again from the fix to see how well
 * they agree. Both positions belong to the time of the last sight, so each is run back along the
 * course to a sight's own time before use. Warnings from the first pass survive a failed fix;
 * residuals, ellipse and the later warnings exist only for an accepted one.
 */
#include "engine/fix_assessment.h"

#include <cmath>

#include "core/angles.h"

namespace {

constexpr double kHoursPerDay = 24.0;

// A position run back from the time of the last sight to a sight's time.
void runBack(double& latitude, double& longitude, const RunBetweenSights& run, double last, double at) {
  // Half a turn added to the course reverses it. At 12 knots, a sight taken 30 minutes before the
  // last is 12 * (0.5 / 24) * 24 = 6 miles back.
  moveAlongCourse(latitude, longitude, run.course + kPi, run.speedKnots * (last - at) * kHoursPerDay);
}

}  // namespace

double initialCourse(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double dLongitude = longitude2 - longitude1;
  const double y = std::sin(dLongitude) * std::cos(latitude2);
  const double x = std::cos(latitude1) * std::sin(latitude2) - std::sin(latitude1) * std::cos(latitude2) * std::cos(dLongitude);
  // The east component goes first and the north second, so the angle runs clockwise from north: a
  // point due east on the equator gives 90 degrees.
  return reduceAngle(std::atan2(y, x));
}

std::optional<ErrorEllipse> errorEllipse(const std::vector<double>& azimuths, const std::vector<double>& residualsNm) {
  const std::size_t n = azimuths.size();
  // Two unknowns use up two sights, so a third is needed to leave any freedom; with two, the
  // variance would divide by zero.
  if (n < 3 || residualsNm.size() != n) return std::nullopt;
  double ee = 0.0, en = 0.0, nn = 0.0, squares = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double e = std::sin(azimuths[i]);
    const double north = std::cos(azimuths[i]);
    ee += e * e;
    en += e * north;
    nn += north * north;
    squares += residualsNm[i] * residualsNm[i];
  }
  const double determinant = ee * nn - en * en;
  // The determinant nears zero when the azimuths are all alike or opposite, as 40 and 220 degrees,
  // since parallel lines leave one direction unfixed. Azimuths of 0, 60 and 120 give 1.5 * 1.5 - 0
  // = 2.25.
  if (determinant <= 1e-12) return std::nullopt;
  const double freedom = static_cast<double>(n - 2);
  const double variance = squares / freedom;
  // The covariance: the variance times the inverse of the normal matrix.
  const double cee = variance * nn / determinant;
  const double cen = -variance * en / determinant;
  const double cnn = variance * ee / determinant;
  // Twice the F quantile for 2 and n - 2 degrees of freedom, which has this closed form. It widens
  // the ellipse when sights are few: for a probability of 0.95 and four sights it is 2 * (20 - 1)
  // = 38.
  const double k = freedom * (std::pow(1.0 - kEllipseProbability, -2.0 / freedom) - 1.0);
  const double mean = (cee + cnn) / 2.0;
  // mean + spread and mean - spread are the eigenvalues of the covariance, the variances along the
  // two axes.
  const double spread = std::sqrt((cee - cnn) * (cee - cnn) / 4.0 + cen * cen);
  ErrorEllipse ellipse;
  ellipse.semiMajorNm = std::sqrt(k * (mean + spread));
  // Rounding can take the smaller eigenvalue just below zero when the ellipse is nearly a line;
  // the floor keeps the root real.
  ellipse.semiMinorNm = std::sqrt(k * std::fmax(mean - spread, 0.0));
  // The major axis at angle theta from the east axis, counterclockwise; its
  // bearing from north is 90 degrees less theta, taken 0 to 180.
  const double theta = 0.5 * std::atan2(2.0 * cen, cee - cnn);
  // theta lies from -90 to 90 degrees, so the difference runs from 0 to 180: -30 gives 120, and
  // 180 itself folds to 0.
  double bearing = std::fmod(kPi / 2.0 - theta, kPi);
  if (bearing < 0.0) bearing += kPi;
  ellipse.majorBearing = bearing;
  return ellipse;
}

CheckedFix checkFixFromSights(const std::vector<Sight>& sights, const Observer& deadReckoning,
                              const RunBetweenSights& run) {
  CheckedFix checked;
  const double deadReckoningLatitude = deadReckoning.latitude;
  const double deadReckoningLongitude = deadReckoning.longitude;
  // The latest time is searched for, so the sights may come in any order; an empty list never
  // reaches front().
  double last = sights.empty() ? 0.0 : sights.front().instant.julianDayUT();
  for (const Sight& sight : sights) last = std::fmax(last, sight.instant.julianDayUT());
  std::vector<double> azimuths;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    CheckedSight c;
    c.deadReckoningLatitude = deadReckoningLatitude;
    c.deadReckoningLongitude = deadReckoningLongitude;
    runBack(c.deadReckoningLatitude, c.deadReckoningLongitude, run, last, sights[i].instant.julianDayUT());
    c.fromDeadReckoning = reduceSightAt(sights[i], Observer{c.deadReckoningLatitude, c.deadReckoningLongitude, 0.0});
    // Kept in the order of the sights, for the crossing angle and later for the ellipse, which
    // therefore uses azimuths from the dead reckoning and not from the fix.
    azimuths.push_back(c.fromDeadReckoning.azimuth);
    checked.sights.push_back(c);
    const ReducedSight& r = c.fromDeadReckoning;
    if (r.computedAltitude < 0.0) {
      checked.warnings.push_back(FixWarning{FixWarning::Kind::BelowHorizon, i, r.computedAltitude, 0.0, std::nullopt});
    }
    if (std::fabs(r.interceptNm) > kLargestInterceptNm) {
      checked.warnings.push_back(
          FixWarning{FixWarning::Kind::LargeIntercept, i, r.interceptNm, kLargestInterceptNm, std::nullopt});
    }
  }
  checked.crossing = widestCrossing(azimuths);

  const FixFromSights result = computeFixFromSights(sights, deadReckoning, run);
  checked.iterations = result.iterations;
  // The order of these exits decides which reason is given: a latitude beyond the pole is reported
  // even if the rounds had not settled either. The iteration count and crossing are filled in
  // before any of them.
  if (!result.fix.found) {
    checked.noFixReason = result.fix.problem;
    return checked;
  }
  if (std::fabs(result.fix.latitude) > kPi / 2.0) {
    NoFixReason beyondPole;
    beyondPole.kind = NoFixReason::Kind::BeyondPole;
    beyondPole.latitude = result.fix.latitude;
    checked.noFixReason = beyondPole;
    return checked;
  }
  if (!result.converged) {
    NoFixReason unsettled;
    unsettled.kind = NoFixReason::Kind::NotSettled;
    unsettled.rounds = result.iterations;
    unsettled.lastMoveNm = result.lastMoveNm;
    checked.noFixReason = unsettled;
    return checked;
  }
  checked.found = true;
  checked.latitude = result.fix.latitude;
  checked.longitude = result.fix.longitude;
  checked.instant = result.fix.instant;
  checked.distanceFromDrNm =
      distanceNm(deadReckoningLatitude, deadReckoningLongitude, checked.latitude, checked.longitude);
  checked.bearingFromDr = initialCourse(deadReckoningLatitude, deadReckoningLongitude, checked.latitude, checked.longitude);

  std::vector<double> residuals;
  for (std::size_t i = 0; i < sights.size(); ++i) {
    double latitude = checked.latitude;
    double longitude = checked.longitude;
    runBack(latitude, longitude, run, last, sights[i].instant.julianDayUT());
    // The intercept left at the fix is the residual: zero would mean that the sight's line passes
    // through the position.
    const double residual = reduceSightAt(sights[i], Observer{latitude, longitude, 0.0}).interceptNm;
    checked.sights[i].residualNm = residual;
    residuals.push_back(residual);
  }
  checked.ellipse = errorEllipse(azimuths, residuals);
  // Two crossing lines meet in a point whatever their errors, so residuals say something about a
  // sight only from three upwards.
  if (sights.size() >= 3) {
    for (std::size_t i = 0; i < sights.size(); ++i) {
      if (std::fabs(residuals[i]) <= kLargestResidualNm) continue;
      checked.warnings.push_back(
          FixWarning{FixWarning::Kind::LargeResidual, i, residuals[i], kLargestResidualNm, std::nullopt});
    }
  }
  if (checked.distanceFromDrNm > kLargestRunFromDrNm) {
    checked.warnings.push_back(FixWarning{FixWarning::Kind::FarFromDr, std::nullopt, checked.distanceFromDrNm,
                                          kLargestRunFromDrNm, std::nullopt});
  }
  if (checked.crossing.degrees < kPoorCutDegrees) {
    // The warning names both sights of the widest crossing, the second as its subject and the
    // first as its partner.
    checked.warnings.push_back(FixWarning{FixWarning::Kind::PoorCut, checked.crossing.second, checked.crossing.degrees,
                                          kPoorCutDegrees, checked.crossing.first});
  }
  return checked;
}
