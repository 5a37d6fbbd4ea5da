#include "engine/sailings.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"

namespace {

constexpr double kNmPerRadian = 60.0 * kDegreesPerRadian;  // one minute of arc, one mile
// Below this a latitude counts as the pole and a difference as none
// (radians; about 0.0002 of a mile).
constexpr double kTiny = 1e-10;
constexpr int kMostWaypoints = 1000;

struct Vector3 {
  double x, y, z;
};

Vector3 unitVector(const SeaPosition& p) {
  return {std::cos(p.latitude) * std::cos(p.longitude), std::cos(p.latitude) * std::sin(p.longitude),
          std::sin(p.latitude)};
}

SeaPosition positionOf(const Vector3& v) {
  return {std::atan2(v.z, std::hypot(v.x, v.y)), reduceAngleSigned(std::atan2(v.y, v.x))};
}

Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 scaled(const Vector3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

Vector3 sum(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The central angle between two positions by the haversine, radians.
double centralAngle(const SeaPosition& a, const SeaPosition& b) {
  const double sinHalfLat = std::sin((b.latitude - a.latitude) / 2.0);
  const double sinHalfLon = std::sin((b.longitude - a.longitude) / 2.0);
  const double h = sinHalfLat * sinHalfLat + std::cos(a.latitude) * std::cos(b.latitude) * sinHalfLon * sinHalfLon;
  return 2.0 * std::asin(std::fmin(1.0, std::sqrt(h)));
}

// The forward azimuth from a to b, [0, 2 pi).
double forwardAzimuth(const SeaPosition& a, const SeaPosition& b) {
  const double dLon = b.longitude - a.longitude;
  const double y = std::sin(dLon) * std::cos(b.latitude);
  const double x =
      std::cos(a.latitude) * std::sin(b.latitude) - std::sin(a.latitude) * std::cos(b.latitude) * std::cos(dLon);
  return reduceAngle(std::atan2(y, x));
}

double meridionalPart(double latitude) { return std::log(std::tan(kPi / 4.0 + latitude / 2.0)); }

// The east direction at a point's unit vector (undefined at the poles).
Vector3 northAt(const SeaPosition& p) {
  return {-std::sin(p.latitude) * std::cos(p.longitude), -std::sin(p.latitude) * std::sin(p.longitude),
          std::cos(p.latitude)};
}
Vector3 eastAt(const SeaPosition& p) { return {-std::sin(p.longitude), std::cos(p.longitude), 0.0}; }

}  // namespace

GreatCircle greatCircle(const SeaPosition& from, const SeaPosition& to, int waypoints) {
  GreatCircle gc;
  const double angle = centralAngle(from, to);
  gc.distanceNm = angle * kNmPerRadian;
  const Vector3 a = unitVector(from);
  // The direction of travel at the departure, a unit vector at right
  // angles to it; the circle is a cos t + direction sin t.
  Vector3 direction{0.0, 0.0, 0.0};
  if (angle < kTiny) {
    gc.initialCourse = 0.0;
  } else if (kPi - angle < kTiny) {
    // Antipodes: by the north pole (from a pole itself: along the meridian
    // of the destination).
    gc.initialCourse = std::cos(from.latitude) < kTiny && from.latitude > 0.0 ? kPi : 0.0;
  } else {
    gc.initialCourse = forwardAzimuth(from, to);
  }
  if (std::cos(from.latitude) < kTiny) {
    // At a pole the course is not defined by the meridian: go down the
    // destination's meridian.
    const double sign = from.latitude > 0.0 ? -1.0 : 1.0;
    direction = {sign * std::cos(to.longitude), sign * std::sin(to.longitude), 0.0};
    gc.initialCourse = from.latitude > 0.0 ? kPi : 0.0;
  } else {
    direction = sum(scaled(northAt(from), std::cos(gc.initialCourse)),
                    scaled(eastAt(from), std::sin(gc.initialCourse)));
  }
  const auto pointAt = [&](double t) { return sum(scaled(a, std::cos(t)), scaled(direction, std::sin(t))); };
  const auto courseAt = [&](double t) {
    // The tangent of the circle at t against the north and east there.
    const SeaPosition p = positionOf(pointAt(t));
    const Vector3 tangent = sum(scaled(a, -std::sin(t)), scaled(direction, std::cos(t)));
    if (std::cos(p.latitude) < kTiny) return p.latitude > 0.0 ? kPi : 0.0;
    return reduceAngle(std::atan2(dot(tangent, eastAt(p)), dot(tangent, northAt(p))));
  };
  gc.finalCourse = angle < kTiny ? gc.initialCourse : courseAt(angle);
  // The vertex: where the circle's z, a.z cos t + direction.z sin t, is
  // greatest in size, at tan t = direction.z / a.z (and t + pi).
  const Vector3 pole = cross(a, direction);
  if (angle >= kTiny && std::hypot(pole.x, pole.y) > kTiny) {
    const double t1 = reduceAngle(std::atan2(direction.z, a.z));
    const double t2 = reduceAngle(t1 + kPi);
    // How far a vertex lies off the track, along the circle: 0 on it.
    const auto offTrack = [angle](double t) { return t <= angle ? 0.0 : std::fmin(t - angle, kTwoPi - t); };
    const double t = offTrack(t2) < offTrack(t1) || (offTrack(t2) == offTrack(t1) && t2 < t1) ? t2 : t1;
    gc.vertex = positionOf(pointAt(t));
    gc.vertexOnTrack = t <= angle;
  }
  const int legs = std::max(0, std::min(waypoints, kMostWaypoints)) + 1;
  for (int i = 0; i <= legs; ++i) {
    const double t = angle * i / legs;
    GreatCircleWaypoint w;
    w.position = i == 0 ? from : i == legs ? to : positionOf(pointAt(t));
    w.distanceNm = t * kNmPerRadian;
    w.course = i == 0 ? gc.initialCourse : i == legs ? gc.finalCourse : courseAt(t);
    gc.points.push_back(w);
  }
  return gc;
}

std::optional<RhumbLine> rhumbLine(const SeaPosition& from, const SeaPosition& to) {
  if (std::cos(from.latitude) < kTiny || std::cos(to.latitude) < kTiny) return std::nullopt;
  const double dLat = to.latitude - from.latitude;
  const double dLon = reduceAngleSigned(to.longitude - from.longitude);
  const double dMeridional = meridionalPart(to.latitude) - meridionalPart(from.latitude);
  // The ratio of the difference of latitude to that of meridional parts;
  // on a parallel, its cosine.
  const double q = std::fabs(dMeridional) > kTiny ? dLat / dMeridional : std::cos(from.latitude);
  RhumbLine r;
  r.distanceNm = std::hypot(dLat, q * dLon) * kNmPerRadian;
  r.course = reduceAngle(std::atan2(dLon, dMeridional));
  return r;
}

std::optional<SeaPosition> deadReckoning(const SeaPosition& from, double course, double distanceNm) {
  if (std::cos(from.latitude) < kTiny) return std::nullopt;
  const double run = distanceNm / kNmPerRadian;
  const double dLat = run * std::cos(course);
  const double latitude = from.latitude + dLat;
  if (std::fabs(latitude) >= kHalfPi - kTiny) return std::nullopt;
  const double dMeridional = meridionalPart(latitude) - meridionalPart(from.latitude);
  const double q = std::fabs(dMeridional) > kTiny ? dLat / dMeridional : std::cos(from.latitude);
  const double dLon = run * std::sin(course) / q;
  return SeaPosition{latitude, reduceAngleSigned(from.longitude + dLon)};
}
