#include "engine/twilight.h"

#include <cmath>

#include "bodies/altitude_crossings.h"
#include "bodies/planet_series.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"

namespace {

constexpr int16 kEarth = 2;
constexpr double kSecondsPerCentury = 86400.0 * 36525.0;
// The constant of aberration over the Sun's distance: -20.4898" / R.
constexpr double kSunAberrationAtOneAu = -20.4898 * kRadiansPerArcsecond;

}  // namespace

double sunAltitudeAt(double julianDayUT, double latitude, double longitudeWest) {
  const double tUT = toJulianCenturies(julianDayUT);
  const double T = tUT + computeDeltaT(tUT) / kSecondsPerCentury;
  const SphericalPosition earth = computeHeliocentricPosition(kEarth, T);
  const Nutation nutation = computeNutation(T);
  const double meanObliquity = computeMeanObliquity(T);
  const double lambda = earth.longitude + kPi + nutation.inLongitude + kSunAberrationAtOneAu / earth.distance;
  const EquatorialPosition place =
      eclipticToEquatorial(lambda, -earth.latitude, meanObliquity + nutation.inObliquity);
  const double siderealTime = computeMeanSiderealTime(tUT) + std::cos(meanObliquity) * nutation.inLongitude;
  return equatorialToHorizontal(place.rightAscension, place.declination, siderealTime - longitudeWest, latitude)
      .altitude;
}

Twilight computeTwilight(double midnightJulianDayUT, double latitude, double longitudeWest, double altitude) {
  loadPlanetSeries(kEarth);
  const AltitudeCrossings found = findAltitudeCrossings(
      [&](double jd) { return sunAltitudeAt(jd, latitude, longitudeWest); }, midnightJulianDayUT,
      midnightJulianDayUT + 1.0, altitude);
  Twilight twilight;
  switch (found.state) {
    case AltitudeWindowState::AboveAllWindow:
      twilight.state = TwilightState::AllNight;
      return twilight;
    case AltitudeWindowState::BelowAllWindow:
      twilight.state = TwilightState::None;
      return twilight;
    case AltitudeWindowState::Crosses:
      break;
  }
  twilight.state = TwilightState::BeginsOrEnds;
  for (const AltitudeCrossing& crossing : found.crossings) {
    if (crossing.direction == CrossingDirection::Rising) {
      if (!twilight.begins) twilight.begins = crossing.instant;
    } else {
      twilight.ends = crossing.instant;
    }
  }
  return twilight;
}

DayTwilight computeDayTwilight(double midnightJulianDayUT, double latitude, double longitudeWest) {
  return DayTwilight{computeTwilight(midnightJulianDayUT, latitude, longitudeWest, kCivilTwilightAltitude),
                     computeTwilight(midnightJulianDayUT, latitude, longitudeWest, kNauticalTwilightAltitude)};
}
