// Reduction of a catalogue star from its J2000.0 place to the apparent place
// of the instant, with its altitude and azimuth and its rising and setting.
#pragma once

#include <functional>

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

// What the star screen shows: the star reduced last and its places.
struct StarReduction {
  StarRecord star;
  StarPlaces places;
};

// Proper motion for T Julian centuries from J2000.0 (motions in arcseconds
// per year of each angle, added as arcseconds over 100 T years), precession
// over T, nutation and annual aberration with engine.meanObliquity,
// nutationInLongitude and nutationInObliquity.
StarPlaces computeStarPlaces(const StarRecord& star, double T);

// The whole reduction for state.julianDay (Universal Time), using the time and
// frame fields of the last driver run ("StarNew"): sets state.julianCenturies,
// azimuth, altitude, apparentAltitude (refraction above -0.5667 degrees),
// engine.standardAltitude, the working places (the apparent place on all
// three days), state.bodyIndex = 99 and the rise, transit and set results;
// then runs the star screen hook.
void reduceStarPlace(const StarRecord& star);

// The last reduction made by reduceStarPlace.
const StarReduction& lastStarReduction();

// Installs what reduceStarPlace runs to show the star screen (it reads
// lastStarReduction()); the default does nothing. An empty function restores
// the default.
void setStarScreenHook(std::function<void()> hook);
