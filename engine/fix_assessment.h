// A fix that can be checked: the fix from a round of sights (engine/
// fix_from_sights.h) with, for each sight, its reduction from the DR and its
// residual at the fix, the fix's distance and bearing from the DR, its 95 %
// error ellipse, and the checks that say whether to trust it. Angles in
// radians (latitudes north, longitudes EAST positive; bearings from the
// north through the east), distances in nautical miles, instants Instants of
// UT.
//
// The error ellipse: with n >= 3 lines of unit normals a_i = (sin Zn,
// cos Zn) (east, north) and residuals r_i at the fix, the variance of a
// line is estimated as s^2 = sum r_i^2 / (n - 2) and the covariance of the
// fix is C = s^2 (sum a_i a_i^T)^-1. The 95 % region is x^T C^-1 x <= k with
// k = 2 F(2, n - 2; 0.95) = (n - 2) (0.05^(-2 / (n - 2)) - 1), the quantile
// of the F distribution for a variance estimated from the same residuals
// (399 for three sights, 38 for four, 19.1 for five; near 6.0, the normal
// law's, for many). The semi-axes are sqrt(k x the eigenvalues of C), the
// bearing that of the major axis (0 to 180 degrees). Two sights leave no
// residual to estimate from: no ellipse.
#pragma once

#include <optional>
#include <vector>

#include "engine/fix_from_sights.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/sight_observation.h"

// The limits of the checks.
constexpr double kLargestInterceptNm = 30.0;       // from the DR
constexpr double kLargestResidualNm = 3.0;         // at the fix, with three sights or more
constexpr double kLargestRunFromDrNm = 200.0;      // the fix from the DR
constexpr double kPoorCutDegrees = 15.0;           // the widest crossing of the lines
constexpr double kEllipseProbability = 0.95;

struct CheckedSight {
  ReducedSight fromDeadReckoning;  // Ho with its corrections; Hc, Zn and the intercept at the DR of its time
  double deadReckoningLatitude = 0.0;   // the DR run back to the sight's time
  double deadReckoningLongitude = 0.0;
  std::optional<double> residualNm;  // the intercept from the fix (run back to the sight's time); with a fix
};

struct ErrorEllipse {
  double semiMajorNm = 0.0;
  double semiMinorNm = 0.0;
  double majorBearing = 0.0;  // radians from north through east, 0 to pi
};

// A check that failed, as figures for a front end to word. sight: the
// index of the sight it concerns, or none for the fix as a whole. The
// figures by kind (value signed, as the engine has it; limit the check's):
//   LargeIntercept  value: the intercept from the DR, NM    limit: kLargestInterceptNm
//   LargeResidual   value: the residual at the fix, NM      limit: kLargestResidualNm
//   BelowHorizon    value: Hc at the DR, radians (< 0)      limit: none (0)
//   FarFromDr       value: the fix from the DR, NM          limit: kLargestRunFromDrNm
//   PoorCut         value: the widest crossing, degrees     limit: kPoorCutDegrees
// PoorCut names the second line of the widest crossing as its sight and the
// first as otherSight.
struct FixWarning {
  enum class Kind { LargeIntercept, LargeResidual, BelowHorizon, FarFromDr, PoorCut };
  Kind kind = Kind::LargeIntercept;
  std::optional<std::size_t> sight;
  double value = 0.0;
  double limit = 0.0;
  std::optional<std::size_t> otherSight;
};

struct CheckedFix {
  std::vector<CheckedSight> sights;  // in the order given
  bool found = false;
  std::optional<NoFixReason> noFixReason;  // when not found: why (lines too nearly parallel, no convergence, a pole passed)
  double latitude = 0.0;             // the fix, radians, longitude east positive
  double longitude = 0.0;
  Instant instant = Instant::fromUT(2451545.0);  // its time: the last sight's
  double distanceFromDrNm = 0.0;
  double bearingFromDr = 0.0;        // initial great-circle course from the DR to the fix, radians
  std::optional<ErrorEllipse> ellipse;  // three sights or more
  WidestCrossing crossing;           // of the lines, degrees
  int iterations = 0;
  std::vector<FixWarning> warnings;
};

// What a fix is made from: the sights, the DR at the time of the last of
// them (radians, longitude east positive) and the run between them.
struct RoundOfSights {
  std::vector<Sight> sights;
  double deadReckoningLatitude = 0.0;
  double deadReckoningLongitude = 0.0;
  RunBetweenSights run;
};

// deadReckoning: the DR at the time of the last sight (its height is not
// used); run: between the sights.
CheckedFix checkFixFromSights(const std::vector<Sight>& sights, const Observer& deadReckoning,
                              const RunBetweenSights& run);

// The ellipse from the azimuths and the residuals (NM) of three lines or
// more, as described above; none for fewer lines or parallel ones.
std::optional<ErrorEllipse> errorEllipse(const std::vector<double>& azimuths, const std::vector<double>& residualsNm);

// The initial great-circle course from one position to another, radians 0
// to 2 pi.
double initialCourse(double latitude1, double longitude1, double latitude2, double longitude2);
