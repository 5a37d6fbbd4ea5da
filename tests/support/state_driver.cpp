/*
 * Turns the shared state record into engine arguments, runs the engine and spreads its answers
 * over the flat fields of driverResults. The two larger runs first refresh the times and Delta T
 * in the state, then build one frame and hand it to the fill functions; the star reduction takes
 * Delta T as it finds it. A run writes the fields of its own path and leaves the others as the
 * previous run left them, so a reader must know which request came last. The Sun, the planets and
 * the stars share one set of fields, while the Moon has its own for most results.
 */
#include "support/state_driver.h"

#include <cmath>

#include "bodies/sun.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "engine/day_summary.h"
#include "engine/place_chain.h"
#include "engine/planet_series_numbers.h"
#include "engine/star_reduction.h"
#include "support/program_state.h"

DriverResults driverResults;

void resetDriverResults() { driverResults = DriverResults{}; }

namespace {

constexpr int16 kStarBodyIndex = 99;

// The three targets are plain doubles taken by reference, so the order of the arguments matters: a
// swapped latitude and longitude would still compile.
void copyTo(const SphericalPosition& p, double& longitude, double& latitude, double& distance) {
  longitude = p.longitude;
  latitude = p.latitude;
  distance = p.distance;
}

// The design's azimuth is counted from the south; the topocentric place
// gives it again exactly.
void fillHorizon(double alpha, double delta, double theta) {
  // The latitude comes from the state, the other angles from the caller, so theta must be the
  // local sidereal time of that same observer. Azimuth and altitude exist once for all bodies: the
  // latest call wins, the Moon's included.
  const HorizontalPosition h = equatorialToHorizontal(alpha, delta, theta, state.observerLatitude);
  driverResults.azimuth = h.azimuth;
  driverResults.altitude = h.altitude;
}

// The node set here is the one from the nutation; fillMoon replaces it later with the node from
// the Moon's own arguments.
void fillFrame(const Frame& frame) {
  driverResults.greenwichSiderealTime = frame.greenwichSiderealTime;
  driverResults.moonNodeLongitude = frame.nutation.moonNode;
}

// The Moon's fields from its place, its arguments, its physical ephemeris
// and its events.
void fillMoon(const Frame& frame, const Place& m, const MoonArguments& arguments,
              const MoonPhysicalAndSun& physical, const RiseTransitSet& events) {
  // In a Moon run this field holds the Sun's distance, taken from the physical ephemeris; the
  // Moon's own distance goes to moonDistance in kilometres.
  driverResults.bodyDistance = physical.sun.distance;
  driverResults.moonPerigeeLongitude = arguments.perigeeLongitude;
  driverResults.moonMeanLongitude = arguments.meanLongitude;
  driverResults.moonNodeLongitude = arguments.node;
  driverResults.moonParallax = m.horizontalParallax;
  driverResults.moonDistance = m.distanceKm;
  driverResults.moonSemidiameter = m.semidiameter;
  driverResults.moonApparentLongitude = m.apparentLongitude;
  driverResults.moonLatitude = m.eclipticLatitude;
  driverResults.moonMeanRightAscension = m.meanRightAscension;
  driverResults.moonMeanDeclination = m.meanDeclination;
  driverResults.moonRightAscension = m.apparentRightAscension;
  driverResults.moonDeclination = m.apparentDeclination;
  driverResults.moonTopocentricRightAscension = m.topocentricRightAscension;
  driverResults.moonTopocentricDeclination = m.topocentricDeclination;
  driverResults.moonTopocentricSemidiameter = m.topocentricSemidiameter;
  fillHorizon(m.topocentricRightAscension, m.topocentricDeclination, frame.localSiderealTime);
  driverResults.apparentAltitude = m.apparentAltitude;
  driverResults.altitudeParallax = m.altitudeParallax;
  driverResults.moonPhysicalEphemeris = physical.physical;
  // Kept after the other fields, as it also moves state.julianCenturies to the start of the local
  // day.
  fillRiseSetFields(events, true);
}

// The arguments are read straight after the place, because they belong to the latest evaluation of
// the Moon in this source; the physical ephemeris and the search for events use the same source
// afterwards.
void computeMoon(DirectPositions& source, const Frame& frame, const Observer& observer, const Instant& instant) {
  const Place m = placeInFrame(source, Body::Moon, frame, observer);
  const MoonArguments arguments = source.lastMoonArguments();
  const MoonPhysicalAndSun physical = moonPhysicalInFrame(source, frame);
  fillMoon(frame, m, arguments, physical, riseSetFrom(source, Body::Moon, stateLocalDay(), observer, instant));
}

// The Sun's or a planet's fields from its place and its events.
void fillSunOrPlanet(Body body, const Frame& frame, const Place& p, const RiseTransitSet& events) {
  copyTo(p.heliocentric, driverResults.heliocentricLongitude, driverResults.heliocentricLatitude, driverResults.heliocentricDistance);
  copyTo(p.geocentric, driverResults.geocentricLongitude, driverResults.geocentricLatitude, driverResults.geocentricDistance);
  // For the Sun the light-time fields are not written and keep the values of an earlier planet.
  if (body != Body::Sun) {
    copyTo(p.lightTimeCorrected, driverResults.lightTimeLongitude, driverResults.lightTimeLatitude, driverResults.lightTimeDistance);
  }
  driverResults.meanRightAscension = p.meanRightAscension;
  driverResults.meanDeclination = p.meanDeclination;
  driverResults.apparentRightAscension = p.apparentRightAscension;
  driverResults.apparentDeclination = p.apparentDeclination;
  if (body == Body::Sun) driverResults.equationOfTime = p.equationOfTime;
  driverResults.topocentricRightAscension = p.topocentricRightAscension;
  driverResults.topocentricDeclination = p.topocentricDeclination;
  driverResults.bodyDistance = p.distanceAu;
  fillHorizon(p.topocentricRightAscension, p.topocentricDeclination, frame.localSiderealTime);
  driverResults.altitudeParallax = p.altitudeParallax;
  driverResults.apparentAltitude = p.apparentAltitude;
  // A phase and a magnitude are stored for planets alone; a Sun run leaves both fields untouched,
  // as a planet run leaves the equation of time.
  if (body != Body::Sun) {
    driverResults.illuminatedFraction = p.illuminatedFraction;
    driverResults.magnitude = static_cast<float>(p.magnitude);
  }
  // Radians become arcseconds: 0.00465 rad divided by about 4.848e-6 gives some 959. The Moon's
  // semidiameters are stored without this conversion.
  driverResults.semidiameter = static_cast<float>(p.semidiameter / kRadiansPerArcsecond);
  // The aberration's low-precision Sun leaves the perihelion for the Sun's
  // screen.
  double alpha = p.meanRightAscension;
  double delta = p.meanDeclination;
  // alpha and delta are local copies, so the call cannot disturb the mean place already stored;
  // just the perihelion is kept from its result.
  driverResults.perihelionLongitude = applyAnnualAberration(frame.T, frame.meanObliquity, alpha, delta).perihelionLongitude;
  fillRiseSetFields(events, false);
}

void fillSolarDisc(const Frame& frame) {
  // Reads the geocentric longitude back from driverResults, so the Sun must be the body filled
  // last; after a planet the disc would be worked out from that planet's longitude.
  const SolarDisc disc = computeSolarDisc(state.julianDay, driverResults.geocentricLongitude, frame.meanObliquity,
                                          frame.nutation.inLongitude);
  driverResults.solarAxisAngle = disc.axisAngle;
  driverResults.heliographicLatitude = disc.heliographicLatitude;
  driverResults.heliographicLongitude = disc.heliographicLongitude;
}

// The time fields of every request.
void fillTime() {
  state.julianCenturies = toJulianCenturies(state.julianDay);
  state.julianCenturies0h = toJulianCenturies(calendarToJulianDay(state.instantDate0));
  // Delta T follows from the centuries set two lines above and must be in place before
  // stateInstant is called, which reads it.
  state.deltaT = computeDeltaT(state.julianCenturies);
}

}  // namespace

Instant stateInstant() { return Instant::fromUT(state.julianDay, state.deltaT); }

Observer stateObserver() {
  // The state counts longitude positive west and the engine positive east: 0.2 rad west, held as
  // 0.2, is passed on as -0.2.
  return Observer{state.observerLatitude, -state.observerLongitude, state.observerHeight};
}

LocalDay stateLocalDay() {
  // Any fraction of the day is dropped, so a day of 14.75 names the local day 14.
  return LocalDay{state.instantDate0.year, state.instantDate0.month,
                  static_cast<int>(std::floor(state.instantDate0.day)), state.timeZone};
}

// Replaces the centuries that fillTime set for the instant. Code that needs the instant afterwards
// must use an Instant built earlier or compute the centuries again from state.julianDay.
void fillRiseSetFields(const RiseTransitSet& events, bool moon) {
  // The design leaves the Julian centuries of the local midnight that begins
  // the day.
  state.julianCenturies = computeRiseSetBaseInstant(localDayCenturies0h(stateLocalDay()), state.timeZone);
  // Every state but the two all-day ones counts as rising and setting, even when one event is
  // missing from the day; the noRise and noSet flags below tell those days apart.
  const int16 status = events.state == DayState::AboveAllDay   ? kAboveHorizonAllDay
                       : events.state == DayState::BelowAllDay ? kBelowHorizonAllDay
                                                               : kRisesAndSets;
  const RiseSetDayAngles& a = events.dayAngles;
  // Both branches copy the same members to parallel fields. Stars come here with moon false and so
  // overwrite the Sun's or planet's times.
  if (moon) {
    driverResults.moonRiseTime = a.rise;
    driverResults.moonTransitTime = a.transit;
    driverResults.moonSetTime = a.set;
    driverResults.moonRiseSetStatus = status;
    driverResults.moonNoRiseThisDay = a.noRise;
    driverResults.moonNoSetThisDay = a.noSet;
    driverResults.moonNoTransitThisDay = a.noTransit;
    driverResults.moonTwoRisesThisDay = a.twoRises;
    driverResults.moonTwoSetsThisDay = a.twoSets;
    driverResults.moonSecondRiseTime = a.secondRise;
    driverResults.moonSecondSetTime = a.secondSet;
  } else {
    driverResults.riseTime = a.rise;
    driverResults.transitTime = a.transit;
    driverResults.setTime = a.set;
    driverResults.riseSetStatus = status;
    driverResults.noRiseThisDay = a.noRise;
    driverResults.noSetThisDay = a.noSet;
    driverResults.noTransitThisDay = a.noTransit;
    driverResults.twoRisesThisDay = a.twoRises;
    driverResults.twoSetsThisDay = a.twoSets;
    driverResults.secondRiseTime = a.secondRise;
    driverResults.secondSetTime = a.secondSet;
  }
}

// Works in stages with early returns: time and frame, then the Moon or a single body, then the
// solar disc. What a return skips stays as it was.
void computeEphemeris(EphemerisRequest request) {
  // Time and frame: every request.
  fillTime();
  // Built after fillTime, so that it carries the fresh Delta T, and kept as a local, so that the
  // later change of state.julianCenturies does not touch it.
  const Instant instant = stateInstant();
  const Observer observer = stateObserver();
  const int16 index = state.bodyIndex;
  // One look at the planet files for the request; the selected body's series
  // and the Earth's are decoded (and a damaged file reported) whatever the
  // word, as the design loads them first.
  DirectPositions source;
  source.files().series(index);
  source.files().series(kEarthSeries);
  const Frame frame = computeFrame(source, instant, observer);
  fillFrame(frame);

  // The request is looked at before the index.
  if (request == EphemerisRequest::Moon) {
    computeMoon(source, frame, observer, instant);
    return;
  }
  if (request == EphemerisRequest::FrameOnly) return;

  const std::optional<Body> body = bodyOfPlanetSeries(index);
  if (!body) return;  // the Earth, or no body
  const Place place = placeInFrame(source, *body, frame, observer);
  fillSunOrPlanet(*body, frame, place, riseSetFrom(source, *body, stateLocalDay(), observer, instant));

  if (index != kSunSeries) return;
  if (request == EphemerisRequest::BodyWithoutSolarDisc) return;
  // Comes after fillSunOrPlanet, which has just stored the Sun's longitude that the disc is
  // computed from.
  fillSolarDisc(frame);
}

// The summary's calls in the design's order (the Sun, the Moon, then each
// planet), each leaving the fields it always left, from one summary.
DaySummary summarizeStateDay() {
  fillTime();
  const Instant instant = stateInstant();
  const Observer observer = stateObserver();
  DirectPositions source;
  const Frame frame = computeFrame(source, instant, observer);
  // The places and events of all the bodies come from this one result; the fills below mostly copy
  // from it.
  const DaySummary summary = daySummaryFrom(source, stateLocalDay(), observer, instant);

  fillFrame(frame);
  fillSunOrPlanet(Body::Sun, frame, summary.sun, summary.sunEvents);
  // Done before the planets, whose fills overwrite the geocentric longitude it reads.
  fillSolarDisc(frame);

  fillFrame(frame);
  // Evaluates the Moon again at the frame's time, so that lastMoonArguments belongs to this
  // instant and not to whichever one the summary evaluated last.
  source.moon(frame.T);
  const MoonArguments arguments = source.lastMoonArguments();
  fillMoon(frame, summary.moon, arguments, moonPhysicalInFrame(source, frame), summary.moonEvents);

  // The planets, their events and the computed flags share the index of kPlanets. Each fill
  // overwrites the one before, so the last computed planet is what remains in driverResults.
  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    if (!summary.planetComputed[i]) continue;  // Pluto outside its years
    // Puts the nutation's node back after fillMoon has stored the one from the Moon's arguments.
    fillFrame(frame);
    fillSunOrPlanet(DaySummary::kPlanets[i], frame, summary.planets[i], summary.planetEvents[i]);
  }
  // Taken from the end of the list, whether or not that planet was computed.
  state.bodyIndex = planetSeriesNumber(DaySummary::kPlanets.back());
  return summary;
}

StarReduction reduceStarPlace(const StarRecord& star) {
  state.julianCenturies = toJulianCenturies(state.julianDay);
  // Uses state.deltaT as it stands, so an earlier driver run for the same instant has to have set
  // it; after resetState it is zero.
  const Instant instant = stateInstant();
  const Observer observer = stateObserver();
  const StarReductionSteps s = reduceStar(star, instant, observer);
  // A star is given its apparent place here, where the Moon and planets use the topocentric one,
  // and the sidereal time comes from the reduction itself as no frame is built.
  fillHorizon(s.apparentRightAscension, s.apparentDeclination, s.localApparentSiderealTime);
  driverResults.apparentAltitude = s.apparentAltitude;
  state.bodyIndex = kStarBodyIndex;
  fillRiseSetFields(starRiseSetFrom(star, stateLocalDay(), observer, instant), false);
  // The star's places travel in the returned value and not in driverResults, whose right ascension
  // and declination fields still belong to an earlier body.
  StarPlaces places;
  places.meanRightAscension = s.meanRightAscension;
  places.meanDeclination = s.meanDeclination;
  places.nutatedRightAscension = s.nutatedRightAscension;
  places.nutatedDeclination = s.nutatedDeclination;
  places.apparentRightAscension = s.apparentRightAscension;
  places.apparentDeclination = s.apparentDeclination;
  return StarReduction{star, places};
}
