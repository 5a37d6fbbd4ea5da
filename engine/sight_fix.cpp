#include "engine/sight_fix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// The angle between the lines of two azimuths (radians), degrees 0 to 90.
// Both ways of finding the widest crossing measure a pair by this alone, so
// that they agree to the bit.
double crossingDegrees(double azimuth1, double azimuth2) {
  const double d = std::fmod(std::fabs(azimuth1 - azimuth2) * kDegreesPerRadian, 180.0);
  return std::min(d, 180.0 - d);
}

// Below this many lines every pair is measured: as quick as sorting, and
// the way the others are checked against.
constexpr std::size_t kLinesMeasuredPairByPair = 32;

// The sorted way takes azimuths of at most this size (radians); larger ones
// would widen its rounding margin without end.
constexpr double kLargestSortedAzimuth = 64.0;

}  // namespace

WidestCrossing widestCrossingOfEveryPair(const std::vector<double>& azimuths) {
  WidestCrossing widest;
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    for (std::size_t j = i + 1; j < azimuths.size(); ++j) {
      const double d = crossingDegrees(azimuths[i], azimuths[j]);
      if (d > widest.degrees || (i == 0 && j == 1)) widest = WidestCrossing{d, i, j};
    }
  }
  return widest;
}

// Equal azimuths cross at 0 and each pair of two values crosses alike,
// named first by the first line of each value: so only the distinct values
// count, each with its first line. Their directions modulo 180 degrees,
// sorted and laid twice around the circle, put the line nearest to square
// with each one beside the point 90 degrees on. That gives the widest angle
// to within a rounding margin; every pair within three margins of it is
// then measured as the pair-by-pair way measures it, and the widest, first
// in the order of the pairs, named. The margin bounds the rounding of the
// products and differences with room to spare, so the true widest pair is
// always among those measured, and only near-equal pairs are.
WidestCrossing widestCrossingOfSortedDirections(const std::vector<double>& azimuths) {
  const std::size_t n = azimuths.size();
  if (n < 2) return WidestCrossing{};
  // The first pair stands unless another crosses wider; with a NaN it
  // stands for good, as nothing compares wider than a NaN.
  WidestCrossing widest{crossingDegrees(azimuths[0], azimuths[1]), 0, 1};
  if (std::isnan(widest.degrees)) return widest;

  // The lines by azimuth; an azimuth that is not finite crosses nothing.
  std::vector<std::pair<double, std::size_t>> byValue;
  byValue.reserve(n);
  double largest = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(azimuths[i])) continue;
    if (std::fabs(azimuths[i]) > kLargestSortedAzimuth) return widestCrossingOfEveryPair(azimuths);
    largest = std::max(largest, std::fabs(azimuths[i]));
    byValue.emplace_back(azimuths[i], i);
  }
  std::sort(byValue.begin(), byValue.end());

  struct Direction {
    double degrees = 0.0;  // of the line, modulo 180, 0 to 180
    double azimuth = 0.0;  // radians
    std::size_t first = 0;  // the first line of this azimuth
  };
  std::vector<Direction> directions;
  for (std::size_t k = 0; k < byValue.size(); ++k) {
    if (k > 0 && byValue[k].first == byValue[k - 1].first) continue;
    double degrees = std::fmod(byValue[k].first * kDegreesPerRadian, 180.0);
    if (degrees < 0.0) degrees += 180.0;
    if (degrees >= 180.0) degrees = 0.0;
    directions.push_back(Direction{degrees, byValue[k].first, byValue[k].second});
  }
  const std::size_t count = directions.size();
  if (count < 2) return widest;
  std::sort(directions.begin(), directions.end(),
            [](const Direction& a, const Direction& b) { return a.degrees < b.degrees; });
  std::vector<double> around(2 * count);
  for (std::size_t k = 0; k < count; ++k) {
    around[k] = directions[k].degrees;
    around[k + count] = directions[k].degrees + 180.0;
  }

  // Line p sees the others at around[p + 1 .. p + count - 1], 0 to 180
  // degrees on; the crossing is the nearer of that and 180 less it.
  const double margin = 64.0 * std::numeric_limits<double>::epsilon() * (largest * kDegreesPerRadian + 360.0);
  double nearlyWidest = 0.0;
  for (std::size_t p = 0; p < count; ++p) {
    const auto begin = around.begin() + static_cast<std::ptrdiff_t>(p + 1);
    const auto end = around.begin() + static_cast<std::ptrdiff_t>(p + count);
    const auto square = std::lower_bound(begin, end, around[p] + 90.0);
    const auto measure = [&](double on) { nearlyWidest = std::max(nearlyWidest, std::min(on, 180.0 - on)); };
    if (square != end) measure(*square - around[p]);
    if (square != begin) measure(*(square - 1) - around[p]);
  }

  const double threshold = nearlyWidest - 3.0 * margin;
  for (std::size_t p = 0; p < count; ++p) {
    const auto begin = around.begin() + static_cast<std::ptrdiff_t>(p + 1);
    const auto end = around.begin() + static_cast<std::ptrdiff_t>(p + count);
    const auto from = std::lower_bound(begin, end, around[p] + threshold);
    const auto to = std::upper_bound(from, end, around[p] + 180.0 - threshold);
    for (auto q = from; q < to; ++q) {
      const Direction& a = directions[p];
      const Direction& b = directions[static_cast<std::size_t>(q - around.begin()) % count];
      const double d = crossingDegrees(a.azimuth, b.azimuth);
      const std::size_t first = std::min(a.first, b.first);
      const std::size_t second = std::max(a.first, b.first);
      if (d > widest.degrees ||
          (d == widest.degrees && (first < widest.first || (first == widest.first && second < widest.second)))) {
        widest = WidestCrossing{d, first, second};
      }
    }
  }
  return widest;
}

WidestCrossing widestCrossing(const std::vector<double>& azimuths) {
  return azimuths.size() <= kLinesMeasuredPairByPair ? widestCrossingOfEveryPair(azimuths)
                                                      : widestCrossingOfSortedDirections(azimuths);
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
    fix.problem = NoFixReason{NoFixReason::Kind::TooFewSights};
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
    NoFixReason parallel;
    parallel.kind = NoFixReason::Kind::NearlyParallel;
    parallel.crossingDegrees = widest.degrees;
    parallel.neededDegrees = kSmallestCrossingDegrees;
    fix.problem = parallel;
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
