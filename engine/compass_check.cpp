/*
 * Compares a body's computed azimuth with a compass bearing, and lists the Sun's horizon crossings
 * in a local day with their amplitudes. sunAmplitudes first derives the altitude for the visible
 * horizon, then searches both altitudes through one helper and sorts the joined list by time.
 * amplitudeFormula stands apart, working from a declination and a latitude alone.
 */
#include "engine/compass_check.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"

CompassError checkCompass(const SightBody& body, const Instant& instant, const Observer& observer,
                          double compassBearing, std::optional<double> variation) {
  const BodyAtPosition at = locateBody(body, instant, Observer{observer.latitude, observer.longitude, 0.0});
  CompassError result;
  result.trueAzimuth = at.azimuth;
  result.altitude = at.altitude;
  // Reduced because the difference can pass north: azimuth 1 degree less bearing 359 is -358,
  // which becomes 2 degrees east.
  result.error = reduceAngleSigned(at.azimuth - compassBearing);
  if (variation) result.deviation = reduceAngleSigned(result.error - *variation);
  return result;
}

std::optional<double> amplitudeFormula(double declination, double latitude) {
  const double s = std::sin(declination) / std::cos(latitude);
  // With declination 23.4 degrees, latitude 60 gives 0.794 and an amplitude near 52.6 degrees;
  // latitude 70 gives 1.16, which has no arcsine.
  if (std::fabs(s) > 1.0) return std::nullopt;
  return std::asin(s);
}

DayAmplitudes sunAmplitudes(const LocalDay& local, const Observer& position, double heightOfEyeMetres) {
  DayAmplitudes day;
  const Observer observer{position.latitude, position.longitude, 0.0};
  // Half a day after the local day begins; the semidiameter found here serves all the day's
  // crossings.
  const Instant noon = Instant::fromUT(localDayStart(local).julianDayUT() + 0.5);
  const Place sunAtNoon = computePlace(Body::Sun, noon, observer);
  const double sextant = 2.0 * sunAtNoon.semidiameter;
  const double apparent = sextant - dipOfHorizon(heightOfEyeMetres);
  day.visibleAltitude =
      apparent - refractionForAir(apparent, kStandardTemperatureC, kStandardPressureHpa);

  const auto add = [&](AmplitudeHorizon horizon, double altitude) {
    const DayAltitudeCrossings crossings = computeAltitudeCrossings(Body::Sun, local, observer, altitude);
    const auto one = [&](const Instant& at, bool rising) {
      const Place sun = computePlace(Body::Sun, at, observer);
      SunAmplitude event;
      event.instant = at;
      event.rising = rising;
      event.horizon = horizon;
      event.azimuth = sun.azimuth;
      // Both forms count north as positive: a rising at 60 degrees gives 90 - 60 = 30, and a
      // setting at 300 folds to -60 and gives 30 too.
      event.amplitude = rising ? kHalfPi - reduceAngleSigned(sun.azimuth)
                               : reduceAngleSigned(sun.azimuth) + kHalfPi;
      event.declination = sun.apparentDeclination;
      day.events.push_back(event);
    };
    for (const Instant& at : crossings.upward) one(at, true);
    for (const Instant& at : crossings.downward) one(at, false);
  };
  add(AmplitudeHorizon::Celestial, 0.0);
  add(AmplitudeHorizon::Visible, day.visibleAltitude);
  std::sort(day.events.begin(), day.events.end(),
            [](const SunAmplitude& x, const SunAmplitude& y) { return x.instant.julianDayUT() < y.instant.julianDayUT(); });
  return day;
}
