// Every crossing of a given altitude by a body within a time window: the
// altitude sampled at a fixed step, each extremum between samples located,
// and each bracket of a sign change refined to about a second. A pure
// function of the altitude function it is given: it knows nothing of the
// body, the observer or the time scale.
#pragma once

#include <functional>
#include <vector>

enum class CrossingDirection {
  Rising,   // from below the altitude to above it
  Setting,  // from above the altitude to below it
};

struct AltitudeCrossing {
  double instant = 0.0;  // days, in the scale of the window
  CrossingDirection direction = CrossingDirection::Rising;
};

// What the window holds when the body never crosses the altitude.
enum class AltitudeWindowState {
  Crosses,         // at least one crossing, listed in time order
  AboveAllWindow,  // above (or at) the altitude from start to end
  BelowAllWindow,  // below the altitude from start to end
};

struct AltitudeCrossings {
  AltitudeWindowState state = AltitudeWindowState::BelowAllWindow;
  std::vector<AltitudeCrossing> crossings;
};

// One hour (in days): the sampling step. The altitude of a body moves with
// its hour angle, one turn in 23 h 56 min (a star) to 24 h 50 min (the
// Moon), so its maxima and minima (near the upper and lower transits) lie
// about 12 h apart, and any two hours of samples hold at most one of them.
// Between extrema the altitude is monotone, so a sign change between two
// samples is exactly one crossing; what a step alone can miss is a pair of
// crossings on either side of an extremum within one step, where a body
// near circumpolar (the Moon at latitude 60 to 72 degrees, whose declination
// moves up to 7 degrees a day) grazes the altitude. Every sample that is an
// extremum of its two neighbours is therefore searched for the extremum,
// which then splits the step into two monotone parts. At the pole itself
// the altitude follows the declination alone and changes too slowly in an
// hour to hide anything.
constexpr double kCrossingSearchStep = 1.0 / 24.0;

// Each crossing is refined until its bracket is under a second (days).
constexpr double kCrossingTolerance = 1.0 / 86400.0;

// altitudeAt: the body's altitude (radians) at an instant (days, in the
// window's scale; tolmera's callers use Julian days of Universal Time, and
// the function is called up to one step before start and after end).
// start, end: the window (days, end > start); a crossing at or after end
// belongs to the next window. altitude: the altitude to cross (radians).
// step: the sampling step (days), at most the default for bodies that move
// faster than the Moon. Crossings come in time order, each within the
// tolerance of the true instant.
AltitudeCrossings findAltitudeCrossings(const std::function<double(double)>& altitudeAt, double start, double end,
                                        double altitude, double step = kCrossingSearchStep);

// A bound on the second derivative of the sine of a body's altitude (per
// day squared), for the searches that cross the sine: cos phi cos delta
// cos H times the square of the hour angle's rate (at most 6.3 radians a
// day, the Sun's; the Moon's 6.1), and the terms of the declination's and
// the parallax's motion (under 2), with room.
inline constexpr double kSineOfAltitudeCurvature = 48.0;

// The same for several altitudes at once over one function: the samples and
// the extrema are found once for all of them, the crossings refined for
// each; one result for each altitude, in their order. curvature: a bound on
// the function's second derivative (its unit per day squared), when the
// caller knows one: an extremum that by that bound cannot reach any of the
// altitudes from its neighbouring sample is not searched for (it splits no
// crossing); 0 searches every extremum.
std::vector<AltitudeCrossings> findAltitudeCrossings(const std::function<double(double)>& altitudeAt, double start,
                                                     double end, const std::vector<double>& altitudes,
                                                     double step = kCrossingSearchStep, double curvature = 0.0);
