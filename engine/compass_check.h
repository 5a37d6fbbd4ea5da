// The compass check: a body's true azimuth against its compass bearing
// (the compass error, and with the variation the deviation), and the Sun's
// amplitude at rising and setting.
//
// Angles in radians; azimuths and bearings from the north through the
// east; errors, variation and deviation east positive; positions as an
// Observer (latitude north positive, longitude EAST positive; its height
// not used: a compass is read at the sea's level); instants Instants of UT;
// the bodies' places apparent and topocentric.
#pragma once

#include <optional>
#include <vector>

#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/rise_set.h"
#include "engine/sight_observation.h"

struct CompassError {
  double trueAzimuth = 0.0;           // Zn, [0, 2 pi)
  double altitude = 0.0;              // of the body at the instant, topocentric, airless
  double error = 0.0;                 // Zn - bearing, in [-pi, pi): east positive
  std::optional<double> deviation;    // error - variation, [-pi, pi), with a variation
};

// The body located by locateBody at the instant and position.
CompassError checkCompass(const SightBody& body, const Instant& instant, const Observer& observer,
                          double compassBearing, std::optional<double> variation);

// Where a rising or setting Sun is taken for its amplitude.
enum class AmplitudeHorizon {
  Celestial,  // the Sun's centre on the celestial horizon (geocentric altitude 0)
  Visible,    // the lower limb half a diameter above the visible horizon
};

struct SunAmplitude {
  Instant instant = Instant::fromUT(2451545.0);  // UT
  bool rising = true;
  AmplitudeHorizon horizon = AmplitudeHorizon::Celestial;
  double azimuth = 0.0;      // Zn then
  // The amplitude: the angle from east (rising) or west (setting) to the
  // Sun, north positive; radians.
  double amplitude = 0.0;
  double declination = 0.0;  // the Sun's apparent declination then
};

struct DayAmplitudes {
  // The risings and settings of the local day at each horizon, in time
  // order; none on a day the Sun does not cross it.
  std::vector<SunAmplitude> events;
  double visibleAltitude = 0.0;  // of the centre at the visible-horizon sighting: geocentric, airless, radians
};

// The Sun's risings and settings of the local day (engine/rise_set.h) at the two horizons, with the Sun's
// azimuth and amplitude at each. The visible-horizon sighting: the centre's
// sextant altitude above the visible horizon 2 SD; less the dip for
// heightOfEyeMetres and the refraction (the sight reduction's) it is the
// true altitude of the centre whose crossing is searched.
DayAmplitudes sunAmplitudes(const LocalDay& local, const Observer& observer, double heightOfEyeMetres);

// The amplitude by the navigator's formula: sin A = sin(declination) /
// cos(latitude), radians, north positive. None where |sin A| > 1.
std::optional<double> amplitudeFormula(double declination, double latitude);
