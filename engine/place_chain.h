// Inside the engine: the apparent-place chain and the rise-and-set
// tabulation over a position source, shared by the direct functions, the
// bulk ephemeris and the screens' adapter.
#pragma once

#include <optional>

#include "bodies/moon_libration.h"
#include "bodies/rise_set.h"
#include "bodies/star_catalogue.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/positions.h"
#include "engine/rise_set.h"

// Light time for 1 AU (499.005 s) in Julian centuries: the one pass of
// light time the planets' places take.
inline constexpr double kLightTimePerAu = 1.5812507323750856e-07;
inline constexpr double kKilometresPerAu = 149597870.0;

// The time and frame of an instant for an observer.
struct Frame {
  double T = 0.0;   // Julian centuries of TT
  double TU = 0.0;  // Julian centuries of UT
  double julianDayUT = 0.0;
  double deltaT = 0.0;
  double meanObliquity = 0.0;
  Nutation nutation;
  double greenwichSiderealTime = 0.0;  // apparent, not reduced
  double localSiderealTime = 0.0;
  double rhoCosPhi = 0.0;
  double rhoSinPhi = 0.0;
};

Frame computeFrame(PositionSource& source, const Instant& instant, const Observer& observer);

Place placeInFrame(PositionSource& source, Body body, const Frame& frame, const Observer& observer);

// The Moon's physical ephemeris (single precision, as the design keeps it)
// and the Sun's geometric place it uses, at the frame's instant.
struct MoonPhysicalAndSun {
  MoonPhysicalEphemeris physical;
  SphericalPosition sun;
  double trueObliquity = 0.0;
};
MoonPhysicalAndSun moonPhysicalInFrame(PositionSource& source, const Frame& frame);

// What the search needs beyond the body: its standard altitude, the
// obliquity the tabulation uses, and the fixed place of a body held over
// the day.
RiseTransitSet riseSetFrom(PositionSource& source, Body body, const LocalDay& day, const Observer& observer,
                           const std::optional<Instant>& frameAt);
RiseTransitSet starRiseSetFrom(const StarRecord& star, const LocalDay& day, const Observer& observer,
                               const std::optional<Instant>& frameAt);

struct DaySummary;
DaySummary daySummaryFrom(PositionSource& source, const LocalDay& day, const Observer& observer,
                          const Instant& instant);

// Julian centuries (UT) of the date of the local day at 0 h.
double localDayCenturies0h(const LocalDay& day);

// Whether the body is held at its place of frameAt over the day (Saturn and
// the bodies beyond it) rather than tabulated (engine/rise_set.h).
bool heldFixedOverTheDay(Body body);
