// The sailings on a sphere: the great circle between two positions (its
// distance, initial and final courses, vertex and equally spaced
// waypoints), the rhumb line (Mercator sailing) and the dead-reckoning
// position reached by a course and a distance.
//
// The Earth is a sphere and one minute of arc of a great circle is one
// nautical mile, the rule of the navigator's tables: distances in nautical
// miles, positions and courses in radians, latitude north positive,
// longitude EAST positive, courses from the north through the east in
// [0, 2 pi).
#pragma once

#include <optional>
#include <vector>

struct SeaPosition {
  double latitude = 0.0;
  double longitude = 0.0;
};

struct GreatCircleWaypoint {
  SeaPosition position;
  double distanceNm = 0.0;  // from the departure
  double course = 0.0;      // the great-circle course there (at the destination: the final course)
};

struct GreatCircle {
  double distanceNm = 0.0;
  double initialCourse = 0.0;
  double finalCourse = 0.0;
  // The vertex, the point of the circle nearest a pole: the one between
  // the two positions (onTrack; the first met when both are), else the one
  // nearer either end along the circle. None on the equator (every point is
  // as near) and between a position and itself.
  std::optional<SeaPosition> vertex;
  bool vertexOnTrack = false;
  // The departure, the waypoints asked for and the destination, in order.
  std::vector<GreatCircleWaypoint> points;
};

// The great circle from one position to another, with waypoints
// intermediate points dividing it into waypoints + 1 equal legs (at most
// 1000). Distance by the haversine, courses by the forward azimuth,
// waypoints by turning the departure's unit vector about the circle's pole.
// Between a point and its antipode every circle through them serves: the
// one through the north pole is taken.
GreatCircle greatCircle(const SeaPosition& from, const SeaPosition& to, int waypoints);

struct RhumbLine {
  double distanceNm = 0.0;
  double course = 0.0;
};

// The rhumb line by Mercator sailing: the difference of meridional parts
// of the sphere, ln tan(45 deg + lat / 2), gives the course, the difference
// of latitude over its cosine the distance (on an east-west course the
// departure, difference of longitude times cos latitude). The shorter way
// round in longitude. None when either position is at a pole.
std::optional<RhumbLine> rhumbLine(const SeaPosition& from, const SeaPosition& to);

// The position reached on the rhumb line of a course (radians) after a
// distance (nautical miles), by Mercator sailing; longitude brought into
// [-pi, pi). None when the run would cross a pole or start at one.
std::optional<SeaPosition> deadReckoning(const SeaPosition& from, double course, double distanceNm);
