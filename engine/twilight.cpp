#include "engine/twilight.h"

#include <cmath>

#include "bodies/altitude_crossings.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place_chain.h"
#include "engine/positions.h"

namespace {

// The Sun's altitude through one position source for the whole search (the
// planet files checked once).
double sunAltitude(PositionSource& source, double julianDayUT, double latitude, double longitudeWest) {
  const Observer observer{latitude, -longitudeWest, 0.0};
  const Frame frame = computeFrame(source, Instant::fromUT(julianDayUT), observer);
  return placeInFrame(source, Body::Sun, frame, observer).altitude;
}

}  // namespace

double sunAltitudeAt(double julianDayUT, double latitude, double longitudeWest) {
  MappedPositions source;
  return sunAltitude(source, julianDayUT, latitude, longitudeWest);
}

Twilight computeTwilight(double midnightJulianDayUT, double latitude, double longitudeWest, double altitude) {
  MappedPositions source;
  const AltitudeCrossings found = findAltitudeCrossings(
      [&](double jd) { return sunAltitude(source, jd, latitude, longitudeWest); }, midnightJulianDayUT,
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
