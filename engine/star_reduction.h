// The reduction of a catalogue star from its J2000.0 place to the apparent
// place of the instant, step by step: proper motion, precession (Lieske's
// angles), nutation, annual aberration; then the hour angles and the
// observer's horizon. From the catalogue's mean place of J2000.0
// (bodies/star_catalogue.h) to the apparent place of the true equator and
// equinox of date. Angles in radians, azimuths from the north through the
// east; the motion, the precession and the aberration timed in the
// instant's UT centuries, the nutation and the obliquity in its TT, the
// sidereal time in its UT; the observer as engine/observer.h (longitude
// EAST positive); rising and setting as engine/rise_set.h.
#pragma once

#include "bodies/star_catalogue.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/rise_set.h"

struct StarReductionSteps {
  double meanRightAscension = 0.0;  // mean place of date (proper motion and precession)
  double meanDeclination = 0.0;
  double nutatedRightAscension = 0.0;  // true equator and equinox of date
  double nutatedDeclination = 0.0;
  double apparentRightAscension = 0.0;  // with the annual aberration
  double apparentDeclination = 0.0;
  double greenwichHourAngle = 0.0;  // [0, 2 pi)
  double siderealHourAngle = 0.0;   // 2 pi - apparent right ascension
  double localHourAngle = 0.0;
  double azimuth = 0.0;           // from the NORTH through the east
  double altitude = 0.0;          // without refraction
  double apparentAltitude = 0.0;  // with refraction above -34'
  double localApparentSiderealTime = 0.0;  // not reduced
};

// The steps at the instant (proper motion and precession over the
// centuries of UT from J2000.0, as the design counts them).
StarReductionSteps reduceStar(const StarRecord& star, const Instant& instant, const Observer& observer);

// Rising, transit and setting of the star for the local day (its apparent
// place at frameAt held over the day).
RiseTransitSet computeStarRiseTransitSet(const StarRecord& star, const LocalDay& day, const Observer& observer,
                                         std::optional<Instant> frameAt = std::nullopt);
