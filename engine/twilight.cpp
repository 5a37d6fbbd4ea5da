#include "engine/twilight.h"

#include <cmath>
#include <vector>

#include "bodies/altitude_crossings.h"
#include "engine/apparent_track.h"
#include "engine/instant.h"
#include "engine/mapped_ephemeris.h"
#include "engine/observer.h"
#include "engine/place_chain.h"
#include "engine/positions.h"

namespace {

// The Sun's altitude through one position source for the whole search (the
// planet files checked once), the observer at sea level.
double sunAltitude(PositionSource& source, double julianDayUT, const Observer& observer) {
  const Observer atSeaLevel{observer.latitude, observer.longitude, 0.0};
  const Frame frame = computeFrame(source, Instant::fromUT(julianDayUT), atSeaLevel);
  return placeInFrame(source, Body::Sun, frame, atSeaLevel).altitude;
}

}  // namespace

double sunAltitudeAt(const Instant& instant, const Observer& observer) {
  MappedPositions source;
  return sunAltitude(source, instant.julianDayUT(), observer);
}

namespace {

// The twilight of a day from the crossings of its depression.
Twilight twilightOf(const AltitudeCrossings& found) {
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
      if (!twilight.begins) twilight.begins = Instant::fromUT(crossing.instant);
    } else {
      twilight.ends = Instant::fromUT(crossing.instant);
    }
  }
  return twilight;
}

// The search over the Sun's places of the day tabulated once (as rising and
// setting tabulate theirs), the observer at sea level, for every depression
// at once: one twilight a depression, in their order.
std::vector<Twilight> twilightsAt(const Instant& localMidnight, const Observer& observer,
                                  const std::vector<double>& altitudes) {
  MappedPositions source;
  const double midnight = localMidnight.julianDayUT();
  const ApparentTrack sun(source, Body::Sun, midnight, 1.0);
  const ApparentTrack::Horizon atSeaLevel(Observer{observer.latitude, observer.longitude, 0.0});
  std::vector<double> sines;
  for (double altitude : altitudes) sines.push_back(std::sin(sun.topocentricCrossingAltitude(altitude, atSeaLevel)));
  std::vector<Twilight> twilights;
  for (const AltitudeCrossings& found :
       findAltitudeCrossings([&](double jd) { return sun.sineOfGeocentricAltitude(jd, atSeaLevel); }, midnight,
                             midnight + 1.0, sines, kCrossingSearchStep, kSineOfAltitudeCurvature)) {
    twilights.push_back(twilightOf(found));
  }
  return twilights;
}

}  // namespace

Twilight computeTwilight(const Instant& localMidnight, const Observer& observer, double altitude) {
  return twilightsAt(localMidnight, observer, {altitude}).front();
}

DayTwilight computeDayTwilight(const Instant& localMidnight, const Observer& observer) {
  const std::vector<Twilight> t =
      twilightsAt(localMidnight, observer, {kCivilTwilightAltitude, kNauticalTwilightAltitude});
  return DayTwilight{t[0], t[1]};
}
