/*
 * Carries a catalogue star through its successive places to its hour angles and its position on
 * the observer's horizon, returning the intermediate places as well. One nutation feeds both the
 * star's place and the sidereal time, so right ascension and hour angle refer to the same equinox.
 * Rising and setting are passed on to starRiseSetFrom.
 */
#include "engine/star_reduction.h"

#include <cmath>

#include "bodies/star_place.h"
#include "core/angles.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "engine/place_chain.h"

namespace {

// -34': the refraction at the horizon; a star has no disc.
constexpr double kStarStandardAltitude = -0.009890780871051864;

}  // namespace

// The star's motion, its precession from J2000.0 and its aberration are
// timed in UT centuries; the nutation is that of the instant in TT.
StarReductionSteps reduceStar(const StarRecord& star, const Instant& instant, const Observer& observer) {
  const double T = instant.centuriesTT();
  const double TU = instant.centuriesUT();
  StarFrame frame;
  frame.meanObliquity = computeMeanObliquity(T);
  const Nutation nutation = computeNutation(T);
  frame.nutationInLongitude = nutation.inLongitude;
  frame.nutationInObliquity = nutation.inObliquity;
  // The frame's obliquity and nutation must be filled in before this call, which receives them
  // through it.
  const StarPlaces p = computeStarPlaces(star, TU, frame);

  StarReductionSteps s;
  s.meanRightAscension = p.meanRightAscension;
  s.meanDeclination = p.meanDeclination;
  s.nutatedRightAscension = p.nutatedRightAscension;
  s.nutatedDeclination = p.nutatedDeclination;
  s.apparentRightAscension = p.apparentRightAscension;
  s.apparentDeclination = p.apparentDeclination;
  const double gast = computeApparentSiderealTime(TU, frame.meanObliquity, nutation.inLongitude);
  // East longitude is added and the sum left unreduced: 350 degrees plus 20 is stored as 370.
  const double last = gast + observer.longitude;
  s.localApparentSiderealTime = last;
  s.greenwichHourAngle = hourAngle(gast, p.apparentRightAscension);
  // A right ascension of 90 degrees gives 270.
  s.siderealHourAngle = reduceAngle(kTwoPi - p.apparentRightAscension);
  s.localHourAngle = hourAngle(last, p.apparentRightAscension);
  const HorizontalPosition h =
      equatorialToHorizontal(p.apparentRightAscension, p.apparentDeclination, last, observer.latitude);
  s.azimuth = azimuthCountedFromNorth(h.azimuth);
  s.altitude = h.altitude;
  // Refraction is added only above -34': a star at -30' is raised by it, one at -60' keeps its
  // airless altitude.
  s.apparentAltitude = s.altitude > kStarStandardAltitude ? s.altitude + computeRefraction(s.altitude) : s.altitude;
  return s;
}

RiseTransitSet computeStarRiseTransitSet(const StarRecord& star, const LocalDay& day, const Observer& observer,
                                         std::optional<Instant> frameAt) {
  return starRiseSetFrom(star, day, observer, frameAt);
}
