#include "engine/rise_set.h"

#include <array>
#include <cmath>
#include <utility>

#include "bodies/altitude_crossings.h"
#include "bodies/moon_ephemeris.h"
#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "engine/apparent_track.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place_chain.h"
#include "engine/star_reduction.h"
#include "engine/planet_series_numbers.h"

namespace {

constexpr double kDaysPerCentury = 36525.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kSunStandardAltitude = -0.014543828656868749;    // -50'
constexpr double kOtherStandardAltitude = -0.009890780871051864;  // -34'

struct Tabulation {
  std::array<double, 4> alpha{};
  std::array<double, 4> delta{};
  double h0 = 0.0;
};

void store(Tabulation& t, int entry, double lambda, double beta, double obliquity) {
  const EquatorialPosition p = eclipticToEquatorial(lambda, beta, obliquity);
  t.alpha[static_cast<std::size_t>(entry)] = p.rightAscension;
  t.delta[static_cast<std::size_t>(entry)] = p.declination;
}

void holdFixed(Tabulation& t, double alpha, double delta) {
  for (std::size_t c = 1; c <= 3; ++c) {
    t.alpha[c] = alpha;
    t.delta[c] = delta;
  }
}

Instant frameInstant(const std::optional<Instant>& frameAt, double base) {
  if (frameAt) return *frameAt;
  return Instant::fromUT(base * kDaysPerCentury + kJ2000 + 0.5);
}

// The three-point method gives the transit; the risings and settings come
// from the crossing search (day), which finds the days where the body only
// just rises or sets, and the days with two.
RiseTransitSet search(Tabulation& t, const DayRisingsAndSettings& day, const Observer& observer, double base,
                      double deltaT) {
  const RiseSetTimes times = searchRiseTransitSet(t.alpha, t.delta, t.h0, -observer.longitude, observer.latitude,
                                                  base, deltaT);
  RiseTransitSet r;
  r.state = day.status == kAboveHorizonAllDay   ? DayState::AboveAllDay
            : day.status == kBelowHorizonAllDay ? DayState::BelowAllDay
                                                : DayState::RisesAndSets;
  const double dayStartUT = base * kDaysPerCentury + kJ2000;
  r.dayStart = Instant::fromUT(dayStartUT);
  RiseSetDayAngles& a = r.dayAngles;
  a.rise = times.rise;
  a.transit = times.transit;
  a.set = times.set;
  a.noTransit = times.noTransit;
  if (!times.noTransit) {
    r.transit = Instant::fromUT(dayStartUT + times.transitDays);
  }
  if (r.state == DayState::RisesAndSets) {
    a.noRise = day.riseCount == 0;
    a.noSet = day.setCount == 0;
    a.twoRises = day.riseCount > 1;
    a.twoSets = day.setCount > 1;
    if (day.riseCount > 0) a.rise = day.rise[0];
    if (day.setCount > 0) a.set = day.set[0];
    if (a.twoRises) a.secondRise = day.rise[1];
    if (a.twoSets) a.secondSet = day.set[1];
    for (int k = 0; k < day.riseCount; ++k) {
      r.risings.push_back(Instant::fromUT(dayStartUT + day.riseDays[static_cast<std::size_t>(k)]));
    }
    for (int k = 0; k < day.setCount; ++k) {
      r.settings.push_back(Instant::fromUT(dayStartUT + day.setDays[static_cast<std::size_t>(k)]));
    }
    if (!r.risings.empty()) r.rising = r.risings.front();
    if (!r.settings.empty()) r.setting = r.settings.front();
  }
  return r;
}

DayRisingsAndSettings crossingsFromTables(const Tabulation& t, const Observer& observer, double base,
                                          double deltaT) {
  return findRisingsAndSettingsFromTables(t.alpha, t.delta, t.h0, -observer.longitude, observer.latitude, base,
                                          deltaT);
}

}  // namespace

// Saturn and the bodies beyond it move too little in a day to change their
// rising by much: their place at the instant serves for the day. Mercury,
// which moves up to two degrees a day, is tabulated as the inner planets are.
bool heldFixedOverTheDay(Body body) {
  return body == Body::Saturn || body == Body::Uranus || body == Body::Neptune || body == Body::Pluto;
}

double localDayCenturies0h(const LocalDay& day) {
  CalendarDate date;
  date.year = static_cast<int16>(day.year);
  date.month = static_cast<int16>(day.month);
  date.day = day.day;
  return toJulianCenturies(calendarToJulianDay(date));
}

Instant localDayStart(const LocalDay& day) {
  return Instant::fromUT(computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours) * kDaysPerCentury +
                         kJ2000);
}

// The tabulation at the day before, of and after the base instant, in
// dynamical time with the frame instant's Delta T: the Moon with the true
// obliquity, the Sun and the planets with the mean one; the bodies held
// fixed at their topocentric apparent place.
RiseTransitSet riseSetFrom(PositionSource& source, Body body, const LocalDay& day, const Observer& observer,
                           const std::optional<Instant>& frameAt) {
  const double base = computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours);
  const Instant at = frameInstant(frameAt, base);
  const Frame frame = computeFrame(source, at, observer);
  const double uT = base + frame.deltaT / kSecondsPerCentury;
  Tabulation t;
  if (body == Body::Moon) {
    const MoonPosition now = source.moon(frame.T);
    t.h0 = kMoonParallaxFactor * computeMoonParallax(now.distance) + kOtherStandardAltitude;
    const double obliquity = frame.meanObliquity + frame.nutation.inObliquity;
    for (int c = 1; c <= 3; ++c) {
      const MoonPosition p = source.moon(uT + (c - 2) / kDaysPerCentury);
      store(t, c, p.longitude, p.latitude, obliquity);
    }
  } else if (heldFixedOverTheDay(body)) {
    t.h0 = kOtherStandardAltitude;
    const Place p = placeInFrame(source, body, frame, observer);
    holdFixed(t, p.topocentricRightAscension, p.topocentricDeclination);
  } else {
    t.h0 = body == Body::Sun ? kSunStandardAltitude : kOtherStandardAltitude;
    const auto index = planetSeriesNumber(body);
    for (int c = 1; c <= 3; ++c) {
      const double Tc = uT + (c - 2) / kDaysPerCentury;
      const SphericalPosition helio = body == Body::Sun ? SphericalPosition{} : source.heliocentric(index, Tc);
      const SphericalPosition earth = source.heliocentric(kEarthSeries, Tc);
      const SphericalPosition g = heliocentricToGeocentric(helio, earth);
      store(t, c, g.longitude, g.latitude, frame.meanObliquity);
    }
  }
  // The Moon's risings and settings from its own place at every step of the
  // search: the three-point method is minutes to hours off where the Moon
  // grazes the horizon (near circumpolar declinations, latitudes 60 to 72
  // degrees), and misses the days with two.
  const DayRisingsAndSettings crossings =
      body == Body::Moon
          ? findMoonRisingsAndSettings([&source](double T) { return source.moon(T); }, base, frame.deltaT,
                                       frame.meanObliquity + frame.nutation.inObliquity, kOtherStandardAltitude,
                                       -observer.longitude, observer.latitude)
          : crossingsFromTables(t, observer, base, frame.deltaT);
  return search(t, crossings, observer, base, frame.deltaT);
}

RiseTransitSet starRiseSetFrom(const StarRecord& star, const LocalDay& day, const Observer& observer,
                               const std::optional<Instant>& frameAt) {
  const double base = computeRiseSetBaseInstant(localDayCenturies0h(day), day.zoneHours);
  const Instant at = frameInstant(frameAt, base);
  const StarReductionSteps steps = reduceStar(star, at, observer);
  Tabulation t;
  t.h0 = kOtherStandardAltitude;
  holdFixed(t, steps.apparentRightAscension, steps.apparentDeclination);
  return search(t, crossingsFromTables(t, observer, base, at.deltaTSeconds()), observer, base, at.deltaTSeconds());
}

RiseTransitSet computeRiseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                     std::optional<Instant> frameAt) {
  MappedPositions source;
  return riseSetFrom(source, body, day, observer, frameAt);
}

RiseTransitSet computeSeriesRiseTransitSet(Body body, const LocalDay& day, const Observer& observer,
                                           std::optional<Instant> frameAt) {
  DirectPositions source;
  return riseSetFrom(source, body, day, observer, frameAt);
}

// The search over the body's apparent places of the day tabulated once,
// at the cost of a rising and setting.
DayAltitudeCrossings computeAltitudeCrossings(Body body, const LocalDay& day, const Observer& observer,
                                              double altitude) {
  MappedPositions source;
  const double start = localDayStart(day).julianDayUT();
  const ApparentTrack track(source, body, start, 1.0);
  const ApparentTrack::Horizon horizon(observer);
  const AltitudeCrossings found = std::move(
      findAltitudeCrossings([&](double julianDayUT) { return track.sineOfGeocentricAltitude(julianDayUT, horizon); },
                            start, start + 1.0, {std::sin(altitude)}, kCrossingSearchStep, kSineOfAltitudeCurvature)
          .front());
  DayAltitudeCrossings result;
  switch (found.state) {
    case AltitudeWindowState::Crosses:
      result.state = DayState::RisesAndSets;
      break;
    case AltitudeWindowState::AboveAllWindow:
      result.state = DayState::AboveAllDay;
      break;
    case AltitudeWindowState::BelowAllWindow:
      result.state = DayState::BelowAllDay;
      break;
  }
  for (const AltitudeCrossing& c : found.crossings) {
    (c.direction == CrossingDirection::Rising ? result.upward : result.downward).push_back(Instant::fromUT(c.instant));
  }
  return result;
}
