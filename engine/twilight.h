// Civil and nautical twilight of a local day: the instants at which the
// Sun's centre crosses 6 and 12 degrees below the horizon, upward in the
// morning (the twilight begins) and downward in the evening (it ends), from
// the crossing search of bodies/altitude_crossings.h over the Sun's
// apparent place (no refraction, as the almanacs give these times).
#pragma once

#include <optional>

// Depressions of the Sun's centre, radians.
constexpr double kCivilTwilightAltitude = -6.0 * 0.017453292519943295;
constexpr double kNauticalTwilightAltitude = -12.0 * 0.017453292519943295;

// What one kind of twilight does on the day.
enum class TwilightState {
  BeginsOrEnds,  // the Sun crosses the altitude: begins and/or ends are set
  AllNight,      // the Sun stays above the altitude all day: twilight (or day) all night
  None,          // the Sun stays below the altitude all day: no such twilight
};

struct Twilight {
  TwilightState state = TwilightState::None;
  std::optional<double> begins;  // Julian day UT of the morning crossing, if the day has one
  std::optional<double> ends;    // Julian day UT of the evening crossing, if the day has one
};

struct DayTwilight {
  Twilight civil;
  Twilight nautical;
};

// The Sun's apparent altitude (radians, topocentric at sea level, no
// refraction) at a Julian day of Universal Time for an observer at latitude
// (radians, north positive) and longitude (radians, WEST positive, as the
// screens' state keeps it): the engine's place of the Sun. Delta T from the
// engine's table.
double sunAltitudeAt(double julianDayUT, double latitude, double longitudeWest);

// Twilight of the local day that starts at local midnight
// midnightJulianDayUT (Julian day UT) and lasts 24 hours. A day with two
// crossings the same way (near the edge of the all-night season) keeps the
// first morning and the last evening crossing.
Twilight computeTwilight(double midnightJulianDayUT, double latitude, double longitudeWest, double altitude);
DayTwilight computeDayTwilight(double midnightJulianDayUT, double latitude, double longitudeWest);
