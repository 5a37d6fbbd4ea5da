// The sailings against the textbook formulas and a published case.
//
// The figures were printed by bench/peers/pyephem_days_work.py, whose
// sailings are the formulas written out on their own there: the haversine
// distance, the forward azimuth, Mercator sailing (the course from the
// difference of meridional parts ln tan(45 + lat/2), the distance from the
// difference of latitude over cos course) and the Mercator DR, on a sphere
// with 1' = 1 NM. LAX to JFK is the worked example of Ed Williams's
// Aviation Formulary, which publishes 2144 NM on 66 degrees for the great
// circle and 2164.6 NM on 79.3 degrees for the rhumb line.
#include "engine/sailings.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/units.h"

namespace {

using namespace test_units;

SeaPosition at(double latitudeDegrees, double longitudeDegrees) {
  return {latitudeDegrees * kDegree, longitudeDegrees * kDegree};
}

double degrees(double radians) { return radians * kDegreesPerRadian; }

TEST(sailings_test, great_circle_and_rhumb_line_against_the_formulas) {
  struct Case {
    const char* what;
    double lat1, lon1, lat2, lon2;
    double distance, course;            // great circle, NM and degrees
    double rhumbDistance, rhumbCourse;  // Mercator sailing
  };
  const Case cases[] = {
      {"LAX to JFK", 33.95, -118.4, 40.6333, -73.7833, 2143.7278, 65.8922, 2164.5774, 79.3240},
      {"Sydney to Valparaiso, across the date line", -33.8667, 151.2167, -33.05, -71.6167, 6114.9465, 144.3796,
       6866.2432, 89.5911},
      {"Land's End to John o' Groats", 50.0, -5.0, 58.6333, -3.0667, 522.3415, 6.6622, 522.3579, 7.4079},
      {"along the equator", 0.0, 0.0, 0.0, 90.0, 5400.0, 90.0, 5400.0, 90.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GreatCircle gc = greatCircle(at(c.lat1, c.lon1), at(c.lat2, c.lon2), 0);
    EXPECT_NEAR(gc.distanceNm, c.distance, 0.1);
    EXPECT_NEAR(degrees(gc.initialCourse), c.course, 0.1);
    // The final course is the initial course of the way back, reversed.
    const GreatCircle back = greatCircle(at(c.lat2, c.lon2), at(c.lat1, c.lon1), 0);
    EXPECT_NEAR(std::remainder(degrees(gc.finalCourse) - degrees(back.initialCourse) - 180.0, 360.0), 0.0, 0.01);
    const std::optional<RhumbLine> rhumb = rhumbLine(at(c.lat1, c.lon1), at(c.lat2, c.lon2));
    ASSERT_TRUE(rhumb.has_value());
    EXPECT_NEAR(rhumb->distanceNm, c.rhumbDistance, 0.1);
    EXPECT_NEAR(degrees(rhumb->course), c.rhumbCourse, 0.1);
  }
  // The published figures of the Aviation Formulary, to their own digits.
  const GreatCircle lax = greatCircle(at(33.95, -118.4), at(40.6333, -73.7833), 0);
  EXPECT_NEAR(lax.distanceNm, 2144.0, 0.5);
  EXPECT_NEAR(degrees(lax.initialCourse), 66.0, 0.5);
  EXPECT_NEAR(rhumbLine(at(33.95, -118.4), at(40.6333, -73.7833))->distanceNm, 2164.6, 0.05);
}

// The waypoints lie on the circle at equal distances: each leg's haversine
// distance is the whole over the legs, and the vertex is the circle's
// highest latitude.
TEST(sailings_test, waypoints_equally_spaced_and_the_vertex) {
  const GreatCircle gc = greatCircle(at(-33.8667, 151.2167), at(-33.05, -71.6167), 5);
  ASSERT_EQ(gc.points.size(), 7u);
  for (std::size_t i = 1; i < gc.points.size(); ++i) {
    const GreatCircle leg = greatCircle(gc.points[i - 1].position, gc.points[i].position, 0);
    EXPECT_NEAR(leg.distanceNm, gc.distanceNm / 6.0, 0.01) << i;
    // The course at a waypoint is the way to the next point on the circle,
    // which bends away from it by little over a sixth of the way.
    EXPECT_NEAR(gc.points[i].distanceNm, gc.distanceNm * i / 6.0, 0.01);
    EXPECT_NEAR(std::remainder(degrees(gc.points[i - 1].course) - degrees(leg.initialCourse), 360.0), 0.0, 0.01);
  }
  // Sydney to Valparaiso runs south of both: the vertex is a southern one,
  // on the track, and no waypoint lies farther south.
  ASSERT_TRUE(gc.vertex.has_value());
  EXPECT_TRUE(gc.vertexOnTrack);
  EXPECT_LT(gc.vertex->latitude, -33.8667 * kDegree);
  for (const GreatCircleWaypoint& w : gc.points) EXPECT_GE(w.position.latitude, gc.vertex->latitude - 1e-9);
  // At the vertex the course is due east or west: cos(lat v) = |sin C| cos(lat 1).
  EXPECT_NEAR(std::cos(gc.vertex->latitude),
              std::fabs(std::sin(gc.initialCourse)) * std::cos(-33.8667 * kDegree), 1e-12);
  // On the equator there is no vertex, nor from a position to itself.
  EXPECT_FALSE(greatCircle(at(0.0, 0.0), at(0.0, 90.0), 0).vertex.has_value());
  EXPECT_FALSE(greatCircle(at(48.0, -4.0), at(48.0, -4.0), 0).vertex.has_value());
}

TEST(sailings_test, dead_reckoning_by_mercator_sailing) {
  struct Case {
    const char* what;
    double lat, lon, course, distance;
    double toLat, toLon;
  };
  const Case cases[] = {
      {"180 NM south-west of Brest", 48.3917, -4.4833, 245.0, 180.0, 47.123845, -8.527996},
      {"150 NM due east in the south", -33.9, 18.4, 90.0, 150.0, -33.900000, 21.412004},
      {"240 NM across the date line", 10.0, 179.0, 60.0, 240.0, 12.000000, 182.529131 - 360.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<SeaPosition> to = deadReckoning(at(c.lat, c.lon), c.course * kDegree, c.distance);
    ASSERT_TRUE(to.has_value());
    // 0.0001 degree: 0.006 NM.
    EXPECT_NEAR(degrees(to->latitude), c.toLat, 1e-4);
    EXPECT_NEAR(degrees(to->longitude), c.toLon, 1e-4);
  }
  // A run over the pole, and one from the pole, have no DR.
  EXPECT_FALSE(deadReckoning(at(89.0, 0.0), 0.0, 120.0).has_value());
  EXPECT_FALSE(deadReckoning(at(90.0, 0.0), 180.0, 10.0).has_value());
  EXPECT_FALSE(rhumbLine(at(90.0, 0.0), at(10.0, 10.0)).has_value());
}

}  // namespace
