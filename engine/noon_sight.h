// The noon sight: the time of local apparent noon at the ship (the Sun's
// upper meridian passage at the ship's longitude, the ship moving), the
// meridian altitude expected at the DR latitude, and the latitude from an
// observed meridian altitude.
//
// Angles in radians, latitude north positive, longitude EAST positive
// (positions as an Observer, its height not used), instants as Instants of
// UT, speeds in knots, courses from the north through the east; the Sun's
// place apparent, of the true equator and equinox of date, topocentric.
#pragma once

#include <optional>

#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/sight_observation.h"

struct ShipMotion {
  double course = 0.0;
  double speedKnots = 0.0;
};

struct NoonTime {
  Instant instant = Instant::fromUT(2451545.0);  // local apparent noon, UT
  double latitude = 0.0;     // the ship's DR position then
  double longitude = 0.0;
  double declination = 0.0;        // the Sun's, topocentric apparent, at noon
  double greenwichHourAngle = 0.0;  // the Sun's at noon (minus the east longitude, reduced)
  double meridianAltitude = 0.0;   // Hc at the DR at noon: topocentric, airless, of the centre
  bool sunBearsNorth = false;      // the Sun on the meridian north of the DR's zenith
  int zoneHours = 0;               // the nautical zone of the noon longitude: UT - zone time, west positive
  int iterations = 0;
};

// The Sun's upper transit at the ship: the ship at position at the
// instant positionAt, running on the rhumb line of motion. From
// positionAt, the Sun's local hour angle at the ship's longitude of each
// instant is driven to 0 by Newton's step (the Sun's hour angle turning at
// 15 degrees an hour plus the ship's change of longitude) until a step is
// below a tenth of a second. The transit nearest positionAt is found.
NoonTime localApparentNoon(const Instant& positionAt, const Observer& position, const ShipMotion& motion);

struct NoonLatitude {
  double observedAltitude = 0.0;  // Ho, by the sight reduction of the Sun at noon
  double zenithDistance = 0.0;    // 90 degrees - Ho
  double latitude = 0.0;
  bool sunBearsNorth = false;     // as taken: from the DR, or the Sun in the zenith (no latitude)
  bool ambiguous = false;         // Ho within 1' of 90 degrees: north or south cannot be told
};

// The latitude from the meridian altitude of the Sun: the sight (its body
// the Sun, its instant the noon) reduced by reduceSightAt at the noon's DR
// to Ho; the Sun north of the zenith (from the DR) gives latitude =
// declination - zenith distance, south of it declination + zenith distance,
// with the Sun's topocentric declination, which the topocentric Ho belongs
// to.
NoonLatitude latitudeFromMeridianAltitude(const NoonTime& noon, const Sight& sight);
