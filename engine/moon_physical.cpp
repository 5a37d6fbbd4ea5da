/*
 * Computes the Moon's librations, axis, phase and age for an instant. Both public functions run
 * moonPhysicalFrom and differ only in the position source they give it. The angles depend on that
 * source through the frame; the age comes from computePhaseInstant alone, so it is the same with
 * either.
 */
#include "engine/moon_physical.h"

#include <cmath>

#include "bodies/moon_phases.h"
#include "engine/mapped_ephemeris.h"
#include "engine/place_chain.h"

namespace {

constexpr double kFirstNewMoon = 2451550.09765;  // JDE of lunation 0
constexpr double kSynodicMonth = 29.530588853;   // days

}  // namespace

namespace {

MoonPhysical moonPhysicalFrom(PositionSource& source, const Instant& instant) {
  const Frame frame = computeFrame(source, instant, Observer{});
  const MoonPhysicalAndSun r = moonPhysicalInFrame(source, frame);
  const MoonPhysicalEphemeris& e = r.physical;
  MoonPhysical m;
  m.librationLongitude = e.librationLongitude;
  m.librationLatitude = e.librationLatitude;
  m.opticalLibrationLongitude = e.opticalLibrationLongitude;
  m.opticalLibrationLatitude = e.opticalLibrationLatitude;
  m.physicalLibrationLongitude = e.physicalLibrationLongitude;
  m.physicalLibrationLatitude = e.physicalLibrationLatitude;
  m.axisPositionAngle = e.axisPositionAngle;
  m.phaseAngle = e.phaseAngle;
  m.fractionIlluminated = e.fractionIlluminated;
  m.brightLimbAngle = e.brightLimbAngle;
  // The last new moon at or before the instant.
  const double jde = instant.julianDayTT();
  // The mean month gives only a first guess, since true new moons fall hours to either side of the
  // mean. At jde 2451580.0 the quotient is 1.01, so k starts at 1, and the loop below goes back to
  // 0 if that new moon is still to come.
  auto k = static_cast<std::int32_t>(std::floor((jde - kFirstNewMoon) / kSynodicMonth));
  double newMoon = computePhaseInstant(k, kNewMoon);
  while (newMoon > jde) newMoon = computePhaseInstant(--k, kNewMoon);
  for (double next = computePhaseInstant(k + 1, kNewMoon); next <= jde; next = computePhaseInstant(k + 1, kNewMoon)) {
    ++k;
    newMoon = next;
  }
  // Both terms are in TT, so no Delta T enters, and the loops above keep the age from being
  // negative.
  m.ageDays = jde - newMoon;
  return m;
}

}  // namespace

MoonPhysical computeMoonPhysical(const Instant& instant) {
  MappedPositions source;
  return moonPhysicalFrom(source, instant);
}

MoonPhysical computeSeriesMoonPhysical(const Instant& instant) {
  DirectPositions source;
  return moonPhysicalFrom(source, instant);
}
