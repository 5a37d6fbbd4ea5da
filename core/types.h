// The small value types the engine's layers share: a 16-bit integer as the
// design counts, calendar dates, spherical positions, the Moon's position,
// arguments and physical ephemeris. Angles in radians.
#pragma once

#include <cstdint>

using int16 = std::int16_t;

// A calendar date: astronomical year (0 precedes 1), month 1..12, day of the
// month with the time of day as its fraction.
struct CalendarDate {
  int16 year = 0;
  int16 month = 0;
  double day = 0.0;
};

// Spherical position: longitude (or right ascension), latitude (or
// declination), distance.
struct SphericalPosition {
  double longitude = 0.0;
  double latitude = 0.0;
  double distance = 0.0;
};

// Geometric geocentric position of the Moon, mean ecliptic and equinox of date.
struct MoonPosition {
  double longitude = 0.0;  // radians; negative raised by 2*pi
  double latitude = 0.0;   // radians
  double distance = 0.0;   // kilometres
};

// The Moon's fundamental arguments (radians) and the eccentricity factor of
// the Earth's orbit.
struct MoonArguments {
  double meanLongitude = 0.0;     // L'
  double node = 0.0;              // longitude of the ascending node, Omega
  double perigeeLongitude = 0.0;  // mean longitude of the lunar perigee
  double elongation = 0.0;        // D
  double sunAnomaly = 0.0;        // M
  double moonAnomaly = 0.0;       // M'
  double argumentOfLatitude = 0.0;  // F
  double eccentricityFactor = 0.0;  // E
  double eccentricityFactorSquared = 0.0;  // E*E
};

// Librations, axis, phase and bright limb of the Moon seen from the Earth's
// centre. Radians except the fraction.
struct MoonPhysicalEphemeris {
  float librationLongitude = 0.0f;
  float librationLatitude = 0.0f;
  float opticalLibrationLongitude = 0.0f;
  float opticalLibrationLatitude = 0.0f;
  float physicalLibrationLongitude = 0.0f;
  float physicalLibrationLatitude = 0.0f;
  float axisPositionAngle = 0.0f;
  double phaseAngle = 0.0;
  float fractionIlluminated = 0.0f;
  float brightLimbAngle = 0.0f;
};
