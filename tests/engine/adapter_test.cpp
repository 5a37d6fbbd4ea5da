// The screens' adapter (computeEphemeris and its requests, the star
// reduction, the day's summary) against the engine's functions: for every
// body and a spread of instants and observers, the fields the screens read
// are the API's results: the adapter evaluates the series themselves and
// the API reads them from the ephemeris file (engine/mapped_ephemeris.h), so
// the places agree within the file's 0.001", and to the bit where the
// adapter only copies what is not a place.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/calendar.h"
#include "engine/day_summary.h"
#include "support/state_driver.h"
#include "engine/moon_physical.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/star_reduction.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/units.h"
#include "support/ephemeris_words.h"
#include "support/driver_results.h"

namespace {

using namespace test_units;

// The ephemeris file holds the series within 0.001" (angles), and the
// distances to the same share of themselves.
constexpr double kMapped = 0.001 * kArcsecond;
// An absolute bound in astronomical units, about 0.15 km, whatever the distance of the body. The
// illuminated fraction, a plain ratio, is held to the same number.
constexpr double kMappedAu = 1e-9;
// 0.001" is 4.85e-9 radians; that share of the Moon's mean distance, 384,400 km, is 0.0019 km,
// rounded up here.
constexpr double kMappedKm = 0.002;


// One instant and observer. Longitude is positive east and the zone is in hours, positive east, so
// Honolulu has -157.86 and -10.
struct Where {
  const char* name;
  double julianDay;  // UT
  double latitude, eastLongitude;  // degrees
  double height, zone;
};

// Both hemispheres and both sides of Greenwich, so that a lost sign in latitude, longitude or zone
// shows. In Tromso at midsummer the Sun does not set, which exercises the "above all day" status;
// the others give ordinary days.
const Where kCases[] = {
    {"Paris, 2026 March 20 12h", 2461120.0, 48.85, 2.35, 35.0, 1.0},
    {"Sydney, 2024 December 22 3h17m", 2460666.637, -33.87, 151.21, 58.0, 11.0},
    {"Tromso midsummer 2031", 2463039.4, 69.65, 18.96, 10.0, 2.0},
    {"Honolulu 1999 January 1 0h", 2451179.5, 21.31, -157.86, 5.0, -10.0},
};

// How a body is asked for on the screens' side (a request word and an index) beside the engine's
// name for the same body. The index tells apart the bodies that share the word "Alm".
struct Designed {
  const char* word;
  int16 index;
  Body body;
};

// The "Alm" indices do not follow the order from the Sun: Mercury is 6, and 2 is not used here.
// Pluto, index 9, is not in this table; the day summary test checks the fields it leaves.
const Designed kBodies[] = {
    {"Sun", 0, Body::Sun},         {"Moon", 0, Body::Moon},     {"Alm", 1, Body::Venus},
    {"Alm", 3, Body::Mars},        {"Alm", 4, Body::Jupiter},   {"Alm", 5, Body::Saturn},
    {"Alm", 6, Body::Mercury},     {"Alm", 7, Body::Uranus},    {"Alm", 8, Body::Neptune},
};

// The adapter takes its input from the global state and leaves its output in driverResults, while
// the engine takes arguments. The helpers turn one Where into both forms, so the two sides of a
// comparison start from the same numbers.
class adapter_test : public ::testing::Test {
 protected:
  void SetUp() override { resetState(); resetUiSettings(); }
  static void place(const Where& w) {
    state.observerLatitude = w.latitude * kDegree;
    // The state counts longitude positive west, the engine positive east: Paris, 2.35 east, is
    // stored as -2.35 degrees, and observer() keeps +2.35.
    state.observerLongitude = -w.eastLongitude * kDegree;
    state.observerHeight = w.height;
    state.timeZone = w.zone;
    state.julianDay = w.julianDay;
    state.instantDate = julianDayToCalendar(w.julianDay);
    state.instantDate0 = state.instantDate;
    // The date at 0 h is the instant's date without its day fraction: Julian day 2460666.637 is
    // December 22.137, which becomes 22.0. The date is that of the UT instant; the zone is not
    // added.
    state.instantDate0.day = std::floor(state.instantDate.day);
  }
  static Observer observer(const Where& w) {
    return Observer{w.latitude * kDegree, w.eastLongitude * kDegree, w.height};
  }
  // Reads the date and zone that place() wrote, so place() must run first. The cast loses nothing,
  // because the day was already floored.
  static LocalDay day() {
    return LocalDay{state.instantDate0.year, state.instantDate0.month, static_cast<int>(state.instantDate0.day),
                    state.timeZone};
  }
};

// The design's azimuth is from the south; the API's from the north.
double fromSouth(double azimuthFromNorth) { return reduceAngle(azimuthFromNorth - kPi); }

// Compares the rise, transit and set fields left by the latest adapter call with an engine result.
// The Moon has its own set of fields; the Sun, planets and stars share the other. Call it before
// another computation replaces those fields or state.julianCenturies.
void expectRiseFields(const RiseTransitSet& r, bool moon, const std::string& where) {
  const RiseSetDayAngles& a = r.dayAngles;
  const int16 status = moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus;
  // The screens' status is a number: 1 when the body stays above all day, 2 when it stays below,
  // and 0 for every other state.
  const int16 expected = r.state == DayState::AboveAllDay   ? 1
                         : r.state == DayState::BelowAllDay ? 2
                                                            : 0;
  EXPECT_EQ(status, expected) << where;
  // These are exact comparisons: the adapter has to hand over the engine's angles and flags
  // unchanged, not merely close to them.
  EXPECT_EQ(moon ? driverResults.moonRiseTime : driverResults.riseTime, a.rise) << where;
  EXPECT_EQ(moon ? driverResults.moonTransitTime : driverResults.transitTime, a.transit) << where;
  EXPECT_EQ(moon ? driverResults.moonSetTime : driverResults.setTime, a.set) << where;
  EXPECT_EQ(moon ? driverResults.moonNoRiseThisDay : driverResults.noRiseThisDay, a.noRise) << where;
  EXPECT_EQ(moon ? driverResults.moonNoSetThisDay : driverResults.noSetThisDay, a.noSet) << where;
  // The Julian centuries of the local midnight, within a millisecond.
  EXPECT_NEAR(state.julianCenturies, r.dayStart.centuriesUT(), 3e-14) << where;
}

TEST_F(adapter_test, every_body_fills_the_fields_of_the_api_results) {
  for (const Where& w : kCases) {
    for (const Designed& b : kBodies) {
      const std::string where = std::string(w.name) + ", " + bodyName(b.body);
      // Set again for each body, not once for each case, because a computation changes the state:
      // afterwards state.julianCenturies, for one, belongs to the local midnight.
      place(w);
      // The index has to be in the state before the call, since the word "Alm" alone does not say
      // which planet is meant.
      state.bodyIndex = b.index;
      computeEphemeris(ephemerisRequestOf(b.word));
      // Read after the call on purpose: place() does not set deltaT. Using the adapter's value
      // gives both sides the same Terrestrial Time, and the next check ties that value to the
      // engine's own Delta T for the date.
      const Instant instant = Instant::fromUT(w.julianDay, state.deltaT);
      EXPECT_EQ(state.deltaT, Instant::fromUT(w.julianDay).deltaTSeconds()) << where;
      const Place p = computePlace(b.body, instant, observer(w));
      const RiseTransitSet r = computeRiseTransitSet(b.body, day(), observer(w), instant);
      EXPECT_NEAR(driverResults.greenwichSiderealTime, p.greenwichApparentSiderealTime, kMapped) << where;
      // The difference is not reduced to a half turn, so both azimuths must be kept in the same
      // range, not just point the same way.
      EXPECT_NEAR(driverResults.azimuth, fromSouth(p.azimuth), kMapped) << where;
      EXPECT_NEAR(driverResults.altitude, p.altitude, kMapped) << where;
      EXPECT_NEAR(driverResults.apparentAltitude, p.apparentAltitude, kMapped) << where;
      EXPECT_NEAR(driverResults.altitudeParallax, p.altitudeParallax, kMapped) << where;
      // The Moon's results go to fields of their own, with its distance in kilometres; the other
      // bodies share one set, with distances in astronomical units.
      if (b.body == Body::Moon) {
        EXPECT_NEAR(driverResults.moonRightAscension, p.apparentRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.moonDeclination, p.apparentDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.moonMeanRightAscension, p.meanRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.moonMeanDeclination, p.meanDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.moonTopocentricRightAscension, p.topocentricRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.moonTopocentricDeclination, p.topocentricDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.moonDistance, p.distanceKm, kMappedKm) << where;
        EXPECT_NEAR(driverResults.moonParallax, p.horizontalParallax, kMapped) << where;
        EXPECT_NEAR(driverResults.moonSemidiameter, p.semidiameter, kMapped) << where;
        EXPECT_NEAR(driverResults.moonTopocentricSemidiameter, p.topocentricSemidiameter, kMapped) << where;
        EXPECT_NEAR(driverResults.moonApparentLongitude, p.apparentLongitude, kMapped) << where;
        const MoonPhysical m = computeMoonPhysical(instant);
        // These fields hold single precision, so the engine's double is narrowed first. Without
        // the cast the exact comparison would fail on nearly any value: 0.1f widened to double is
        // not 0.1.
        EXPECT_EQ(driverResults.moonPhysicalEphemeris.librationLongitude, static_cast<float>(m.librationLongitude)) << where;
        EXPECT_EQ(driverResults.moonPhysicalEphemeris.axisPositionAngle, static_cast<float>(m.axisPositionAngle)) << where;
        EXPECT_EQ(driverResults.moonPhysicalEphemeris.fractionIlluminated, static_cast<float>(m.fractionIlluminated))
            << where;
        EXPECT_NEAR(driverResults.moonPhysicalEphemeris.phaseAngle, m.phaseAngle, kMapped) << where;
        expectRiseFields(r, true, where);
      } else {
        EXPECT_NEAR(driverResults.apparentRightAscension, p.apparentRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.apparentDeclination, p.apparentDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.meanRightAscension, p.meanRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.meanDeclination, p.meanDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.topocentricRightAscension, p.topocentricRightAscension, kMapped) << where;
        EXPECT_NEAR(driverResults.topocentricDeclination, p.topocentricDeclination, kMapped) << where;
        EXPECT_NEAR(driverResults.geocentricLongitude, p.geocentric.longitude, kMapped) << where;
        EXPECT_NEAR(driverResults.heliocentricDistance, p.heliocentric.distance, kMappedAu) << where;
        EXPECT_NEAR(driverResults.bodyDistance, p.distanceAu, kMappedAu) << where;
        // The field is in arcseconds and the engine's value in radians. A semidiameter of 960"
        // becomes 0.004654 radians, and 1e-15 leaves room only for the rounding of that product.
        EXPECT_NEAR(driverResults.semidiameter * kRadiansPerArcsecond, p.semidiameter, 1e-15) << where;
        // The Sun alone is checked for the equation of time and the orientation of its axis; light
        // time, illuminated fraction and magnitude are checked for the planets.
        if (b.body == Body::Sun) {
          EXPECT_EQ(driverResults.equationOfTime, p.equationOfTime) << where;
          const SunPhysical s = computeSunPhysical(instant);
          EXPECT_EQ(driverResults.solarAxisAngle, s.axisAngle) << where;
          EXPECT_EQ(driverResults.heliographicLatitude, s.heliographicLatitude) << where;
        } else {
          EXPECT_NEAR(driverResults.lightTimeLongitude, p.lightTimeCorrected.longitude, kMapped) << where;
          EXPECT_NEAR(driverResults.illuminatedFraction, p.illuminatedFraction, kMappedAu) << where;
          EXPECT_EQ(driverResults.magnitude, static_cast<float>(p.magnitude)) << where;
        }
        expectRiseFields(r, false, where);
      }
    }
  }
}

TEST_F(adapter_test, star_reduction_fills_the_fields_of_the_api_results) {
  StarRecord sirius;
  sirius.name = "  9Alp CMa";
  // Radians, like the declination: 1.7677953 is 101.287 degrees, or 6h45m, and -0.2917512 is
  // -16.716 degrees.
  sirius.rightAscension = 1.7677953;
  sirius.declination = -0.2917512;
  sirius.properMotionRightAscension = -0.5701f;
  sirius.properMotionDeclination = -1.2231f;
  for (const Where& w : kCases) {
    place(w);
    // Runs for each new instant before the star is reduced; place() alone leaves state.deltaT,
    // used below, as it was.
    computeEphemeris(EphemerisRequest::FrameOnly);
    // The star's places come back in the return value, while its azimuth, altitudes and rise
    // fields are read from driverResults.
    const StarReduction reduced = reduceStarPlace(sirius);
    const Instant instant = Instant::fromUT(w.julianDay, state.deltaT);
    const StarReductionSteps s = reduceStar(sirius, instant, observer(w));
    EXPECT_EQ(reduced.places.apparentRightAscension, s.apparentRightAscension) << w.name;
    EXPECT_EQ(reduced.places.meanDeclination, s.meanDeclination) << w.name;
    // The turn from north to south subtracts and reduces an angle, which may round differently on
    // each side; the altitudes below need no such step and are compared exactly.
    EXPECT_NEAR(driverResults.azimuth, fromSouth(s.azimuth), 1e-12) << w.name;
    EXPECT_EQ(driverResults.altitude, s.altitude) << w.name;
    EXPECT_EQ(driverResults.apparentAltitude, s.apparentAltitude) << w.name;
    // A star reduction leaves 99 as the index, outside the 0 to 9 that the other tests here use
    // for the Sun, Moon and planets.
    EXPECT_EQ(state.bodyIndex, 99) << w.name;
    expectRiseFields(computeStarRiseTransitSet(sirius, day(), observer(w), instant), false, w.name);
  }
}

// The summary the screen and the report draw is the engine's, and the state
// is left as the last "Alm" call leaves it (Pluto's, the last planet).
TEST_F(adapter_test, day_summary_is_the_engines_and_leaves_the_last_planets_fields) {
  for (const Where& w : kCases) {
    place(w);
    // Takes no arguments: day, observer and instant all come from the state. The direct call below
    // gets the same three explicitly.
    const DaySummary s = summarizeStateDay();
    const Instant instant = Instant::fromUT(w.julianDay, state.deltaT);
    const DaySummary direct = computeDaySummary(day(), observer(w), instant);
    EXPECT_EQ(s.sunEvents.dayAngles.rise, direct.sunEvents.dayAngles.rise) << w.name;
    EXPECT_EQ(s.moonEvents.dayAngles.set, direct.moonEvents.dayAngles.set) << w.name;
    // Compared position by position, so the order of the phases counts as well as their instants.
    for (std::size_t i = 0; i < s.phases.size(); ++i) {
      EXPECT_EQ(s.phases[i].instant.julianDayTT(), direct.phases[i].instant.julianDayTT()) << w.name;
      EXPECT_EQ(s.phases[i].phase, direct.phases[i].phase) << w.name;
    }
    for (std::size_t i = 0; i < s.planetEvents.size(); ++i) {
      EXPECT_EQ(s.planetEvents[i].dayAngles.transit, direct.planetEvents[i].dayAngles.transit) << w.name;
    }
    // The last planet of the summary, Pluto, fills the fields last.
    EXPECT_EQ(state.bodyIndex, 9) << w.name;
    EXPECT_NEAR(driverResults.apparentRightAscension, direct.planets.back().apparentRightAscension, kMapped) << w.name;
    // The Sun's and the Moon's own fields must outlast the planets computed after them: here the
    // equation of time is still the Sun's although the shared places are already Pluto's.
    EXPECT_EQ(driverResults.equationOfTime, direct.sun.equationOfTime) << w.name;
    EXPECT_NEAR(driverResults.moonDistance, direct.moon.distanceKm, kMappedKm) << w.name;
    expectRiseFields(direct.planetEvents.back(), false, w.name);
    expectRiseFields(direct.moonEvents, true, w.name);
  }
}

}  // namespace
