// The Moon's physical ephemeris seen from the Earth's centre (Meeus ch. 48,
// 53): optical, physical and total librations, the position angle of the
// axis, the phase angle, the illuminated fraction, the position angle of the
// bright limb, and the age since the last new moon. Angles in radians, the
// age in days; the Moon's and the Sun's geocentric places at the instant's
// TT, of the true equator and equinox of date; the age from the principal
// new moon before the instant (engine/moon_phases.h).
#pragma once

#include "engine/instant.h"

struct MoonPhysical {
  double librationLongitude = 0.0;  // total, l
  double librationLatitude = 0.0;   // total, b
  double opticalLibrationLongitude = 0.0;
  double opticalLibrationLatitude = 0.0;
  double physicalLibrationLongitude = 0.0;
  double physicalLibrationLatitude = 0.0;
  double axisPositionAngle = 0.0;  // P
  double phaseAngle = 0.0;         // i
  double fractionIlluminated = 0.0;
  double brightLimbAngle = 0.0;    // chi
  double ageDays = 0.0;            // since the last new moon
};

MoonPhysical computeMoonPhysical(const Instant& instant);

// The same from the series summed at the instant (engine/positions.h
// DirectPositions) instead of the ephemeris file's fit: the Moon screen's
// figures.
MoonPhysical computeSeriesMoonPhysical(const Instant& instant);
