#include "engine/sight_fix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/angles.h"

namespace {

constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;
constexpr double kHoursPerDay = 24.0;

struct PlanePoint {
  double east = 0.0;   // NM
  double north = 0.0;  // NM
};

// The point on the tangent plane at (latitude0, longitude0) of a position.
PlanePoint toPlane(double latitude, double longitude, double latitude0, double longitude0) {
  return PlanePoint{reduceAngleSigned(longitude - longitude0) * std::cos(latitude0) * kMinutesPerRadian,
                    (latitude - latitude0) * kMinutesPerRadian};
}

}  // namespace

WidestCrossing widestCrossing(const std::vector<double>& azimuths) {
  WidestCrossing widest;
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    for (std::size_t j = i + 1; j < azimuths.size(); ++j) {
      double d = std::fmod(std::fabs(azimuths[i] - azimuths[j]) * kDegreesPerRadian, 180.0);
      d = std::min(d, 180.0 - d);
      if (d > widest.degrees || (i == 0 && j == 1)) widest = WidestCrossing{d, i, j};
    }
  }
  return widest;
}

void moveAlongCourse(double& latitude, double& longitude, double course, double distanceNm) {
  const double dLatitude = distanceNm * std::cos(course) / kMinutesPerRadian;
  const double middle = latitude + dLatitude / 2.0;
  latitude += dLatitude;
  longitude = reduceAngleSigned(longitude + distanceNm * std::sin(course) / (kMinutesPerRadian * std::cos(middle)));
}

// Line i: n_i . Y = c_i with n_i = (sin Zn, cos Zn) and c_i = n_i . AP_i +
// p_i on the plane; the normal equations (sum n n^T) Y = sum n c give Y.
// Their determinant is the sum over pairs of lines of the squared sine of
// the angle between them.
Fix fixFromLines(const std::vector<LineOfPosition>& lines, const RunBetweenSights& run) {
  Fix fix;
  if (lines.size() < 2) {
    fix.problem = "a fix needs two sights or more";
    return fix;
  }
  Instant lastInstant = lines.front().instant;
  for (const LineOfPosition& line : lines) {
    if (line.instant.julianDayUT() > lastInstant.julianDayUT()) lastInstant = line.instant;
  }
  const double last = lastInstant.julianDayUT();

  // Each assumed position advanced to the time of the last sight.
  std::vector<LineOfPosition> advanced = lines;
  for (LineOfPosition& line : advanced) {
    moveAlongCourse(line.latitude, line.longitude, run.course,
                    run.speedKnots * (last - line.instant.julianDayUT()) * kHoursPerDay);
  }
  const double latitude0 = advanced.back().latitude;
  const double longitude0 = advanced.back().longitude;

  double a11 = 0.0, a12 = 0.0, a22 = 0.0, b1 = 0.0, b2 = 0.0;
  std::vector<double> constants;
  for (const LineOfPosition& line : advanced) {
    const PlanePoint ap = toPlane(line.latitude, line.longitude, latitude0, longitude0);
    const double nx = std::sin(line.azimuth);
    const double ny = std::cos(line.azimuth);
    const double c = nx * ap.east + ny * ap.north + line.interceptNm;
    constants.push_back(c);
    a11 += nx * nx;
    a12 += nx * ny;
    a22 += ny * ny;
    b1 += nx * c;
    b2 += ny * c;
  }
  const double determinant = a11 * a22 - a12 * a12;
  std::vector<double> azimuths;
  for (const LineOfPosition& line : advanced) azimuths.push_back(line.azimuth);
  const WidestCrossing widest = widestCrossing(azimuths);
  if (widest.degrees < kSmallestCrossingDegrees || determinant <= 0.0) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the lines of position cross at %.1f degrees at most, too nearly parallel for a fix "
                  "(at least %.0f degrees are needed)",
                  widest.degrees, kSmallestCrossingDegrees);
    fix.problem = text;
    return fix;
  }
  const double east = (a22 * b1 - a12 * b2) / determinant;
  const double north = (a11 * b2 - a12 * b1) / determinant;

  fix.found = true;
  fix.instant = lastInstant;
  fix.latitude = latitude0 + north / kMinutesPerRadian;
  fix.longitude = reduceAngleSigned(longitude0 + east / (kMinutesPerRadian * std::cos(latitude0)));
  if (advanced.size() >= 3) {
    double largest = 0.0;
    for (std::size_t i = 0; i < advanced.size(); ++i) {
      const double nx = std::sin(advanced[i].azimuth);
      const double ny = std::cos(advanced[i].azimuth);
      largest = std::max(largest, std::fabs(nx * east + ny * north - constants[i]));
    }
    fix.errorNm = largest;
  }
  return fix;
}
