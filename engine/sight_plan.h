// The plan of a round of sights at an instant and position: every body a
// navigator can take with a sextant then, whose altitude lies between 10 and
// 75 degrees, by azimuth, and a suggested set of three stars.
//
// What can be taken: stars and the navigational planets (Venus, Mars,
// Jupiter, Saturn) only while the Sun's centre is more than 3 degrees below
// the horizon (before, the sky is too bright to see them against a clear
// horizon); in daylight the Sun, the Moon and Venus (which can be seen by
// day); nothing within 15 degrees of the Sun (its glare). The altitude is
// what the sextant will read once corrected for dip and index error alone:
// Ha, the topocentric altitude of the centre raised by the refraction of
// the air.
//
// How the three are chosen: among the stars 15 to 65 degrees high, every
// set of three is looked at with its azimuths in order round the horizon and
// the three gaps between them (summing to 360 degrees). A set whose gaps all
// lie within 30 degrees of 120 cuts well; of those the brightest is taken
// (the smallest sum of magnitudes). When no set is spread that well, the set
// whose largest gap is smallest is taken (brightness breaking a tie), so
// that the lines still cut as widely as the sky allows. Fewer than three
// such stars: no suggestion.
//
// Angles in radians, azimuths from the north through the east; the
// observer's latitude north and longitude EAST positive; instants Instants
// of UT; the places apparent and topocentric, of the true equator and
// equinox of date; the air in degrees C and hPa.
#pragma once

#include <optional>
#include <vector>

#include "engine/sight_observation.h"
#include "engine/twilight.h"

constexpr double kPlanLowestAltitudeDegrees = 10.0;
constexpr double kPlanHighestAltitudeDegrees = 75.0;
constexpr double kSuggestionLowestDegrees = 15.0;
constexpr double kSuggestionHighestDegrees = 65.0;
constexpr double kSuggestionGapToleranceDegrees = 30.0;
constexpr double kStarSightSunDegrees = -3.0;    // stars and planets below this altitude of the Sun
constexpr double kSunGlareDegrees = 15.0;        // nothing this close to the Sun
constexpr double kStarSightTwilightDegrees = -9.0;  // the middle of the star-sight window
constexpr double kDarkHorizonSunDegrees = -12.0;    // below this the sea horizon is hard to see

struct PlanEntry {
  SightBody body;
  double altitude = 0.0;   // Ha, radians: topocentric with the refraction of the air
  double azimuth = 0.0;    // Zn, radians from north
  double magnitude = 0.0;
};

// The sky of the instant, by the Sun's altitude.
enum class PlanSky {
  Daylight,  // the Sun above -3 degrees: the Sun, the Moon and Venus
  Stars,     // -3 to -12 degrees: stars and planets against the horizon
  Dark,      // below -12 degrees: stars and planets, the horizon hard to see
};

struct SightPlan {
  PlanSky sky = PlanSky::Daylight;
  double sunAltitude = 0.0;            // topocentric, airless, of the centre, radians
  bool sunUpAllDay = false;            // the Sun does not set on the local day (the midnight sun)
  std::vector<PlanEntry> usable;       // by azimuth
  std::vector<std::size_t> suggested;  // three indices into usable, by azimuth, or none
  DayTwilight twilight;                // of the local day from localMidnight
  Instant localMidnight = Instant::fromUT(2451545.0);  // UT
};

// The plan at the instant for the observer (latitude north and longitude
// EAST positive, radians; at sea level, its height not used); localMidnight:
// the start of the local day (UT) whose twilight is given; the air of the
// refraction.
SightPlan computeSightPlan(const Instant& instant, const Observer& observer, const Instant& localMidnight,
                           double temperatureC = kStandardTemperatureC, double pressureHpa = kStandardPressureHpa);

// The instant (UT) of the local day's star sights: the Sun's centre 9
// degrees below the horizon, rising (morning) or setting (evening), at sea
// level; nothing when it does not cross 9 degrees that way that day.
std::optional<Instant> starSightTwilight(const Instant& localMidnight, const Observer& observer, bool morning);

// The apparent altitude (radians) of a body at the true altitude h
// (airless, radians): h raised by the refraction of the air, taken at the
// apparent altitude (engine/sight_observation.h refractionForAir).
double apparentAltitudeFor(double trueAltitude, double temperatureC, double pressureHpa);

// The suggestion alone, from a list of entries (indices into it).
std::vector<std::size_t> suggestThreeStars(const std::vector<PlanEntry>& entries);
