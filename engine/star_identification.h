// Which body was that: the navigational stars and the planets whose
// computed altitude and azimuth at the DR lie near an observed altitude and
// azimuth, nearest first. Angles in radians, azimuths from the north
// through the east; the DR as an Observer (latitude north, longitude EAST
// positive, its height not used); the sight's instant an Instant of UT.
#pragma once

#include <vector>

#include "engine/observer.h"
#include "engine/sight_observation.h"

// How far a candidate may lie from the observation, radians.
constexpr double kIdentifyAzimuthWindow = 5.0 * 0.017453292519943295;
constexpr double kIdentifyAltitudeWindow = 2.0 * 0.017453292519943295;

struct IdentifiedBody {
  SightBody body;
  double computedAltitude = 0.0;  // Hc, radians
  double azimuth = 0.0;           // Zn, radians from north
  double magnitude = 0.0;
  double observedAltitude = 0.0;  // Ho of the observation reduced as a sight of this body
  double separation = 0.0;        // the arc on the sky between (Ho, observed Zn) and (Hc, Zn), radians
};

// sight: the observation with its instant, Hs and corrections (its body is
// ignored: each candidate in turn is reduced by reduceSightAt as the
// observed body, its limb the centre); observedAzimuth radians from north;
// deadReckoning the DR. The candidates
// are the bodies given (the navigational stars and the planets, in the
// program), those within the windows in altitude and azimuth kept, by
// their arc from the observation on the sky.
std::vector<IdentifiedBody> identifyBody(const Sight& sight, double observedAzimuth, const Observer& deadReckoning,
                                         const std::vector<SightBody>& candidates);

// The candidates of the program: the navigational stars, then the planets
// Venus, Mars, Jupiter and Saturn.
std::vector<SightBody> identificationCandidates();
