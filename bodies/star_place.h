// Reduction of a catalogue star from its J2000.0 place to the apparent place
// of the instant.
#pragma once

#include "bodies/star_catalogue.h"

// The star's places on the way to the apparent place, radians.
struct StarPlaces {
  double meanRightAscension = 0.0;  // mean place of date
  double meanDeclination = 0.0;
  double nutatedRightAscension = 0.0;  // after nutation
  double nutatedDeclination = 0.0;
  double apparentRightAscension = 0.0;  // after annual aberration
  double apparentDeclination = 0.0;
};

// The frame the reduction uses: the mean obliquity and the nutation
// (radians) of the instant.
struct StarFrame {
  double meanObliquity = 0.0;
  double nutationInLongitude = 0.0;
  double nutationInObliquity = 0.0;
};

// Proper motion for T Julian centuries from J2000.0 (motions in arcseconds
// per year of each angle, added as arcseconds over 100 T years), rigorous
// precession from the catalogue's epoch J2000.0 over T (Meeus ch. 21, the
// angles' rates those of J2000.0), nutation and annual aberration in the
// frame.
StarPlaces computeStarPlaces(const StarRecord& star, double T, const StarFrame& frame);
