/*
 * Finds when the Sun crosses the meridian of a moving ship, then the latitude from a sight of it
 * there. localApparentNoon works by Newton steps: it places the ship at a trial time, takes the
 * Sun's local hour angle and divides by the rate at which that angle grows.
 * latitudeFromMeridianAltitude needs the resulting NoonTime for its position, its declination and
 * the side on which the Sun bears.
 */
#include "engine/noon_sight.h"

#include <cmath>

#include "core/angles.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/sailings.h"

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kStepLimitDays = 0.1 / 86400.0;  // a tenth of a second
constexpr int kMostIterations = 30;
constexpr double kMinuteOfArc = kRadiansPerArcsecond * 60.0;
// The Sun's hour angle turns once in a mean solar day: radians a day.
constexpr double kSunHourAngleRate = kTwoPi;

// A trial time before positionAt makes the distance negative, so deadReckoning must accept a run
// backwards.
SeaPosition shipAt(double at, double positionAt, double latitude, double longitude, const ShipMotion& motion) {
  const double distance = motion.speedKnots * (at - positionAt) * kHoursPerDay;
  const SeaPosition start{latitude, longitude};
  if (distance == 0.0) return start;
  // A run that would pass a pole stops the ship there.
  return deadReckoning(start, motion.course, distance).value_or(start);
}

}  // namespace

NoonTime localApparentNoon(const Instant& positionInstant, const Observer& position, const ShipMotion& motion) {
  NoonTime noon;
  const double positionAt = positionInstant.julianDayUT();
  const double latitude = position.latitude;
  const double longitude = position.longitude;
  double t = positionAt;
  // First guess: the Sun's hour angle at the start, to the nearest transit.
  for (int i = 0; i < kMostIterations; ++i) {
    const SeaPosition ship = shipAt(t, positionAt, latitude, longitude, motion);
    const Place sun = computePlace(Body::Sun, Instant::fromUT(t), Observer{ship.latitude, ship.longitude, 0.0});
    const double hourAngle = reduceAngleSigned(sun.localHourAngle);
    // The ship's longitude changes by speed x sin(course) / cos(latitude)
    // minutes of arc an hour.
    const double lonRate = motion.speedKnots * std::sin(motion.course) / std::fmax(std::cos(ship.latitude), 1e-6) *
                           kMinuteOfArc * kHoursPerDay;
    // For a stopped ship, an hour angle of +15 degrees gives -1/24 day: noon was an hour earlier.
    const double step = -hourAngle / (kSunHourAngleRate + lonRate);
    noon.iterations = i + 1;
    t += step;
    if (std::fabs(step) < kStepLimitDays) break;
  }
  // The last step moved t after the ship was placed, so ship and Sun are taken again at the final
  // time.
  const SeaPosition ship = shipAt(t, positionAt, latitude, longitude, motion);
  noon.instant = Instant::fromUT(t);
  const Place sun = computePlace(Body::Sun, noon.instant, Observer{ship.latitude, ship.longitude, 0.0});
  noon.latitude = ship.latitude;
  noon.longitude = ship.longitude;
  noon.declination = sun.topocentricDeclination;
  noon.greenwichHourAngle = sun.greenwichHourAngle;
  noon.meridianAltitude = sun.altitude;
  noon.sunBearsNorth = sun.topocentricDeclination > ship.latitude;
  // West counts positive: longitude -74 degrees gives 4.93, rounded to 5.
  noon.zoneHours = static_cast<int>(std::lround(-ship.longitude * kDegreesPerRadian / 15.0));
  return noon;
}

NoonLatitude latitudeFromMeridianAltitude(const NoonTime& noon, const Sight& sight) {
  const ReducedSight reduced = reduceSightAt(sight, Observer{noon.latitude, noon.longitude, 0.0});
  NoonLatitude result;
  result.observedAltitude = reduced.observedAltitude;
  result.zenithDistance = kHalfPi - reduced.observedAltitude;
  result.sunBearsNorth = noon.sunBearsNorth;
  // This close to the zenith, a small error in the noon position can reverse sunBearsNorth, which
  // chooses the formula below.
  result.ambiguous = std::fabs(result.zenithDistance) < kMinuteOfArc;
  // With declination 10 and zenith distance 40 degrees, the latitude is 50 north if the Sun bears
  // south, 30 south if it bears north.
  result.latitude = noon.sunBearsNorth ? noon.declination - result.zenithDistance
                                       : noon.declination + result.zenithDistance;
  return result;
}
