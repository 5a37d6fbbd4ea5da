#include "support/state_driver.h"

#include <cmath>

#include "bodies/sun.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "engine/day_summary.h"
#include "engine/place_chain.h"
#include "engine/star_reduction.h"
#include "engine/state.h"

namespace {

constexpr int16 kSun = 0;
constexpr int16 kStarBodyIndex = 99;
constexpr int16 kEarthIndex = 2;  // the Earth's series in the planet files

void copyTo(const SphericalPosition& p, double& longitude, double& latitude, double& distance) {
  longitude = p.longitude;
  latitude = p.latitude;
  distance = p.distance;
}

// The design's azimuth is counted from the south; the topocentric place
// gives it again exactly.
void fillHorizon(double alpha, double delta, double theta) {
  const HorizontalPosition h = equatorialToHorizontal(alpha, delta, theta, state.observerLatitude);
  state.azimuth = h.azimuth;
  state.altitude = h.altitude;
}

void fillFrame(const Frame& frame) {
  state.greenwichSiderealTime = frame.greenwichSiderealTime;
  state.moonNodeLongitude = frame.nutation.moonNode;
}

// The Moon's fields from its place, its arguments, its physical ephemeris
// and its events.
void fillMoon(const Frame& frame, const Place& m, const MoonArguments& arguments,
              const MoonPhysicalAndSun& physical, const RiseTransitSet& events) {
  state.bodyDistance = physical.sun.distance;
  state.moonPerigeeLongitude = arguments.perigeeLongitude;
  state.moonMeanLongitude = arguments.meanLongitude;
  state.moonNodeLongitude = arguments.node;
  state.moonParallax = m.horizontalParallax;
  state.moonDistance = m.distanceKm;
  state.moonSemidiameter = m.semidiameter;
  state.moonApparentLongitude = m.apparentLongitude;
  state.moonLatitude = m.eclipticLatitude;
  state.moonMeanRightAscension = m.meanRightAscension;
  state.moonMeanDeclination = m.meanDeclination;
  state.moonRightAscension = m.apparentRightAscension;
  state.moonDeclination = m.apparentDeclination;
  state.moonTopocentricRightAscension = m.topocentricRightAscension;
  state.moonTopocentricDeclination = m.topocentricDeclination;
  state.moonTopocentricSemidiameter = m.topocentricSemidiameter;
  fillHorizon(m.topocentricRightAscension, m.topocentricDeclination, frame.localSiderealTime);
  state.apparentAltitude = m.apparentAltitude;
  state.altitudeParallax = m.altitudeParallax;
  state.moonPhysicalEphemeris = physical.physical;
  fillRiseSetFields(events, true);
}

void computeMoon(DirectPositions& source, const Frame& frame, const Observer& observer, const Instant& instant) {
  const Place m = placeInFrame(source, Body::Moon, frame, observer);
  const MoonArguments arguments = source.lastMoonArguments();
  const MoonPhysicalAndSun physical = moonPhysicalInFrame(source, frame);
  fillMoon(frame, m, arguments, physical, riseSetFrom(source, Body::Moon, stateLocalDay(), observer, instant));
}

// The Sun's or a planet's fields from its place and its events.
void fillSunOrPlanet(Body body, const Frame& frame, const Place& p, const RiseTransitSet& events) {
  copyTo(p.heliocentric, state.heliocentricLongitude, state.heliocentricLatitude, state.heliocentricDistance);
  copyTo(p.geocentric, state.geocentricLongitude, state.geocentricLatitude, state.geocentricDistance);
  if (body != Body::Sun) {
    copyTo(p.lightTimeCorrected, state.lightTimeLongitude, state.lightTimeLatitude, state.lightTimeDistance);
  }
  state.meanRightAscension = p.meanRightAscension;
  state.meanDeclination = p.meanDeclination;
  state.apparentRightAscension = p.apparentRightAscension;
  state.apparentDeclination = p.apparentDeclination;
  if (body == Body::Sun) state.equationOfTime = p.equationOfTime;
  state.topocentricRightAscension = p.topocentricRightAscension;
  state.topocentricDeclination = p.topocentricDeclination;
  state.bodyDistance = p.distanceAu;
  fillHorizon(p.topocentricRightAscension, p.topocentricDeclination, frame.localSiderealTime);
  state.altitudeParallax = p.altitudeParallax;
  state.apparentAltitude = p.apparentAltitude;
  if (body != Body::Sun) {
    state.illuminatedFraction = p.illuminatedFraction;
    state.magnitude = static_cast<float>(p.magnitude);
  }
  state.semidiameter = static_cast<float>(p.semidiameter / kRadiansPerArcsecond);
  // The aberration's low-precision Sun leaves the perihelion for the Sun's
  // screen.
  double alpha = p.meanRightAscension;
  double delta = p.meanDeclination;
  state.perihelionLongitude = applyAnnualAberration(frame.T, frame.meanObliquity, alpha, delta).perihelionLongitude;
  fillRiseSetFields(events, false);
}

void fillSolarDisc(const Frame& frame) {
  const SolarDisc disc = computeSolarDisc(state.julianDay, state.geocentricLongitude, frame.meanObliquity,
                                          frame.nutation.inLongitude);
  state.solarAxisAngle = disc.axisAngle;
  state.heliographicLatitude = disc.heliographicLatitude;
  state.heliographicLongitude = disc.heliographicLongitude;
}

// The time fields of every request.
void fillTime() {
  state.julianCenturies = toJulianCenturies(state.julianDay);
  state.julianCenturies0h = toJulianCenturies(calendarToJulianDay(state.instantDate0));
  state.deltaT = computeDeltaT(state.julianCenturies);
}

}  // namespace

Instant stateInstant() { return Instant::fromUT(state.julianDay, state.deltaT); }

Observer stateObserver() {
  return Observer{state.observerLatitude, -state.observerLongitude, state.observerHeight};
}

LocalDay stateLocalDay() {
  return LocalDay{state.instantDate0.year, state.instantDate0.month,
                  static_cast<int>(std::floor(state.instantDate0.day)), state.timeZone};
}

void fillRiseSetFields(const RiseTransitSet& events, bool moon) {
  state.julianCenturies = events.dayStartCenturies;
  const int16 status = events.state == DayState::AboveAllDay   ? kAboveHorizonAllDay
                       : events.state == DayState::BelowAllDay ? kBelowHorizonAllDay
                                                               : kRisesAndSets;
  const RiseSetDayAngles& a = events.dayAngles;
  if (moon) {
    state.moonRiseTime = a.rise;
    state.moonTransitTime = a.transit;
    state.moonSetTime = a.set;
    state.moonRiseSetStatus = status;
    state.moonNoRiseThisDay = a.noRise;
    state.moonNoSetThisDay = a.noSet;
    state.moonNoTransitThisDay = a.noTransit;
    state.moonTwoRisesThisDay = a.twoRises;
    state.moonTwoSetsThisDay = a.twoSets;
    state.moonSecondRiseTime = a.secondRise;
    state.moonSecondSetTime = a.secondSet;
  } else {
    state.riseTime = a.rise;
    state.transitTime = a.transit;
    state.setTime = a.set;
    state.riseSetStatus = status;
    state.noRiseThisDay = a.noRise;
    state.noSetThisDay = a.noSet;
    state.noTransitThisDay = a.noTransit;
    state.twoRisesThisDay = a.twoRises;
    state.twoSetsThisDay = a.twoSets;
    state.secondRiseTime = a.secondRise;
    state.secondSetTime = a.secondSet;
  }
}

void computeEphemeris(EphemerisRequest request) {
  // Time and frame: every request.
  fillTime();
  const Instant instant = stateInstant();
  const Observer observer = stateObserver();
  const int16 index = state.bodyIndex;
  // One look at the planet files for the request; the selected body's series
  // and the Earth's are decoded (and a damaged file reported) whatever the
  // word, as the design loads them first.
  DirectPositions source;
  source.files().series(index);
  source.files().series(kEarthIndex);
  const Frame frame = computeFrame(source, instant, observer);
  fillFrame(frame);

  // The request is looked at before the index.
  if (request == EphemerisRequest::Moon) {
    computeMoon(source, frame, observer, instant);
    return;
  }
  if (request == EphemerisRequest::FrameOnly) return;

  const std::optional<Body> body = planetFromDesignIndex(index);
  if (!body) return;  // the Earth, or no body
  const Place place = placeInFrame(source, *body, frame, observer);
  fillSunOrPlanet(*body, frame, place, riseSetFrom(source, *body, stateLocalDay(), observer, instant));

  if (index != kSun) return;
  if (request == EphemerisRequest::BodyWithoutSolarDisc) return;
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
  const DaySummary summary = daySummaryFrom(source, stateLocalDay(), observer, instant);

  fillFrame(frame);
  fillSunOrPlanet(Body::Sun, frame, summary.sun, summary.sunEvents);
  fillSolarDisc(frame);

  fillFrame(frame);
  source.moon(frame.T);
  const MoonArguments arguments = source.lastMoonArguments();
  fillMoon(frame, summary.moon, arguments, moonPhysicalInFrame(source, frame), summary.moonEvents);

  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    if (!summary.planetComputed[i]) continue;  // Pluto outside its years
    fillFrame(frame);
    fillSunOrPlanet(DaySummary::kPlanets[i], frame, summary.planets[i], summary.planetEvents[i]);
  }
  state.bodyIndex = static_cast<int16>(designBodyIndex(DaySummary::kPlanets.back()));
  return summary;
}

StarReduction reduceStarPlace(const StarRecord& star) {
  state.julianCenturies = toJulianCenturies(state.julianDay);
  const Instant instant = stateInstant();
  const Observer observer = stateObserver();
  const StarReductionSteps s = reduceStar(star, instant, observer);
  fillHorizon(s.apparentRightAscension, s.apparentDeclination, s.localApparentSiderealTime);
  state.apparentAltitude = s.apparentAltitude;
  state.bodyIndex = kStarBodyIndex;
  fillRiseSetFields(starRiseSetFrom(star, stateLocalDay(), observer, instant), false);
  StarPlaces places;
  places.meanRightAscension = s.meanRightAscension;
  places.meanDeclination = s.meanDeclination;
  places.nutatedRightAscension = s.nutatedRightAscension;
  places.nutatedDeclination = s.nutatedDeclination;
  places.apparentRightAscension = s.apparentRightAscension;
  places.apparentDeclination = s.apparentDeclination;
  return StarReduction{star, places};
}
