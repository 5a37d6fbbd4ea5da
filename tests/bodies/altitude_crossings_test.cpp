#include "bodies/altitude_crossings.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "support/state_driver.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/units.h"
#include "support/ephemeris_words.h"
#include "support/driver_results.h"

namespace {

using namespace test_units;


// A body on a circle of altitude: h(t) = centre + amplitude cos(2 pi (t - t0) / period).
struct Circle {
  double centre, amplitude, t0, period;
  double operator()(double t) const { return centre + amplitude * std::cos(kTwoPi * (t - t0) / period); }
};

struct Expected {
  double instant;
  CrossingDirection direction;
};

struct SyntheticCase {
  const char* name;
  Circle circle;
  double altitude;
  AltitudeWindowState state;
  std::vector<Expected> crossings;
};

// Crossing instants of the circle: cos(2 pi (t - t0) / P) = (h - c) / a.
double offsetOf(const Circle& c, double altitude) {
  return std::acos((altitude - c.centre) / c.amplitude) * c.period / kTwoPi;
}

TEST(AltitudeCrossingsTest, crossings_of_known_curves) {
  // A body that culminates at 0.5 d, 20 degrees above a horizon of -1 degree
  // at its highest; one that just grazes the horizon (up for 7 minutes, less
  // than half the sampling step on either side of its culmination); one that
  // grazes from below at its lower culmination; always above; always below;
  // a Moon-like day of 24.8 h with two settings.
  const Circle high{0.0, 20.0 * kDegree, 0.5, 1.0};
  const Circle graze{-20.0 * kDegree, 19.0002 * kDegree, 0.52, 1.0};
  const Circle lowGraze{19.0 * kDegree, 20.0002 * kDegree, 0.47, 1.0};
  const Circle lunar{0.0, 10.0 * kDegree, 0.3, 24.8 / 24.0};
  const double h = -1.0 * kDegree;
  const double g = offsetOf(graze, h);
  const double lg = 0.5 - offsetOf(lowGraze, h);  // from the minimum
  const double lu = offsetOf(lunar, h);
  const SyntheticCase cases[] = {
      {"rises and sets",
       high,
       h,
       AltitudeWindowState::Crosses,
       {{0.5 - offsetOf(high, h), CrossingDirection::Rising}, {0.5 + offsetOf(high, h), CrossingDirection::Setting}}},
      {"grazes from above",
       graze,
       h,
       AltitudeWindowState::Crosses,
       {{0.52 - g, CrossingDirection::Rising}, {0.52 + g, CrossingDirection::Setting}}},
      {"grazes from below",
       lowGraze,
       h,
       AltitudeWindowState::Crosses,
       {{0.97 - lg, CrossingDirection::Setting}, {0.97 + lg, CrossingDirection::Rising}}},
      {"above all day", Circle{40.0 * kDegree, 20.0 * kDegree, 0.3, 1.0}, h, AltitudeWindowState::AboveAllWindow, {}},
      {"below all day", Circle{-40.0 * kDegree, 20.0 * kDegree, 0.3, 1.0}, h, AltitudeWindowState::BelowAllWindow, {}},
      {"two settings in a lunar day",
       lunar,
       h,
       AltitudeWindowState::Crosses,
       {{0.3 + lu - 24.8 / 24.0, CrossingDirection::Setting},
        {0.3 - lu, CrossingDirection::Rising},
        {0.3 + lu, CrossingDirection::Setting}}},
  };
  for (const SyntheticCase& c : cases) {
    const AltitudeCrossings found = findAltitudeCrossings(c.circle, 0.0, 1.0, c.altitude);
    EXPECT_EQ(found.state, c.state) << c.name;
    std::vector<Expected> expected;
    for (const Expected& e : c.crossings) {
      if (e.instant >= 0.0 && e.instant < 1.0) expected.push_back(e);
    }
    ASSERT_EQ(found.crossings.size(), expected.size()) << c.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(found.crossings[i].instant, expected[i].instant, 1.0 * kSecond) << c.name << " " << i;
      EXPECT_EQ(found.crossings[i].direction, expected[i].direction) << c.name << " " << i;
    }
  }
}

// The grazing case is one that sampling at the step alone misses: no two
// samples an hour apart lie on either side of the altitude.
TEST(AltitudeCrossingsTest, grazing_pair_lies_between_two_samples) {
  const Circle graze{-20.0 * kDegree, 19.0002 * kDegree, 0.52, 1.0};
  const double g = offsetOf(graze, -1.0 * kDegree);
  EXPECT_LT(2.0 * g, 10.0 * kMinute);
  for (int i = 0; i <= 24; ++i) EXPECT_LT(graze(i * kCrossingSearchStep), -1.0 * kDegree) << i;
}

// An instant at the end of the window belongs to the next; a window of
// other lengths and origins (Julian days) works the same.
TEST(AltitudeCrossingsTest, window_ends_and_origin) {
  const double start = 2461120.5;
  const Circle high{0.0, 20.0 * kDegree, start + 0.75, 1.0};
  // Sets at exactly start + 1.0 (quarter period after the culmination, at the
  // centre altitude): left to the next window.
  const AltitudeCrossings found = findAltitudeCrossings(high, start, start + 1.0, 0.0);
  ASSERT_EQ(found.crossings.size(), 1u);
  EXPECT_NEAR(found.crossings[0].instant, start + 0.5, 1.0 * kSecond);
  EXPECT_EQ(found.crossings[0].direction, CrossingDirection::Rising);
  // A window of 10 hours at a 10-minute step.
  const AltitudeCrossings part = findAltitudeCrossings(high, start + 0.3, start + 0.7, 0.0, 10.0 * kMinute);
  ASSERT_EQ(part.crossings.size(), 1u);
  EXPECT_NEAR(part.crossings[0].instant, start + 0.5, 1.0 * kSecond);
  // An empty window: a state, no crossing.
  EXPECT_EQ(findAltitudeCrossings(high, start, start, 0.0).crossings.size(), 0u);
}

// The Moon's risings and settings of the day through the driver, against
// PyEphem 4.1.4 (bench/peers/pyephem_rise_set.py, run 2026-12-25): the
// topocentric upper limb on the horizon at -0.5667 deg, no refraction, which
// is tolmera's geocentric 0.7275 parallax - 0.5667 deg. Longitude 0 and zone
// 0 unless stated; the local day from base (Julian day UT). Days chosen where
// the Moon is near circumpolar or never rises, and where the three-point
// method was off by hours or gave the wrong state.
struct MoonPeerCase {
  const char* name;
  double latitude, eastLongitude, zone;  // degrees, degrees, hours
  double base;                            // local midnight, JD UT
  int16 status;
  std::vector<double> rises, sets;       // JD UT
};

TEST(AltitudeCrossingsTest, moon_rise_and_set_near_circumpolar_against_pyephem) {
  const MoonPeerCase cases[] = {
      {"64N, was 14 h off", 64.0, 0.0, 0.0, 2461317.5, kRisesAndSets, {2461318.386031218}, {2461318.217669145}},
      {"68N, was 2.7 h off", 68.0, 0.0, 0.0, 2461305.5, kRisesAndSets, {2461306.2777360785}, {2461306.4866568064}},
      {"72N, was above all day", 72.0, 0.0, 0.0, 2461073.5, kRisesAndSets, {2461074.130287773},
       {2461073.9538394706}},
      {"68N, was below all day", 68.0, 0.0, 0.0, 2461059.5, kRisesAndSets, {2461059.989027602},
       {2461060.088100896}},
      {"64N, below all day", 64.0, 0.0, 0.0, 2461054.5, kBelowHorizonAllDay, {}, {}},
      {"68N, above all day", 68.0, 0.0, 0.0, 2461067.5, kAboveHorizonAllDay, {}, {}},
      {"72N, two risings", 72.0, 0.0, 0.0, 2461200.5, kRisesAndSets, {2461200.522440968, 2461201.4986522724},
       {2461201.0662323446}},
      {"68N, two settings", 68.0, 0.0, 0.0, 2461188.5, kRisesAndSets, {2461189.328224769},
       {2461188.521734645, 2461189.4950081385}},
      {"64N, rises only", 64.0, 0.0, 0.0, 2461221.5, kRisesAndSets, {2461222.497469894}, {}},
      {"72N, sets only", 72.0, 0.0, 0.0, 2461264.5, kRisesAndSets, {}, {2461265.406639003}},
      {"35S 150E zone +10, 2006 June 18, no rising", -35.0, 150.0, 10.0, 2453904.0833333335, kRisesAndSets, {},
       {2453904.5782041694}},
      {"35S 150E zone +10, 2006 June 19, rising at 00:00:02", -35.0, 150.0, 10.0, 2453905.0833333335,
       kRisesAndSets, {2453905.0833513075}, {2453905.5973447007}},
  };
  for (const MoonPeerCase& c : cases) {
    resetState();
    resetUiSettings();
    state.observerLatitude = c.latitude * kDegree;
    state.observerLongitude = -c.eastLongitude * kDegree;
    state.timeZone = c.zone;
    // The instant: 12 h UT of the local date.
    state.julianDay = c.base + c.zone / 24.0 + 0.5;
    state.instantDate = julianDayToCalendar(state.julianDay);
    state.instantDate0 = state.instantDate;
    state.instantDate0.day = std::floor(state.instantDate.day);
    state.bodyIndex = 0;
    computeEphemeris(EphemerisRequest::Moon);
    EXPECT_EQ(driverResults.moonRiseSetStatus, c.status) << c.name;
    std::vector<double> rises, sets;
    if (driverResults.moonRiseSetStatus == kRisesAndSets) {
      if (!driverResults.moonNoRiseThisDay) rises.push_back(driverResults.moonRiseTime);
      if (driverResults.moonTwoRisesThisDay) rises.push_back(driverResults.moonSecondRiseTime);
      if (!driverResults.moonNoSetThisDay) sets.push_back(driverResults.moonSetTime);
      if (driverResults.moonTwoSetsThisDay) sets.push_back(driverResults.moonSecondSetTime);
    }
    ASSERT_EQ(rises.size(), c.rises.size()) << c.name;
    ASSERT_EQ(sets.size(), c.sets.size()) << c.name;
    for (std::size_t i = 0; i < rises.size(); ++i) {
      EXPECT_NEAR(c.base + rises[i] / kTwoPi, c.rises[i], 1.0 * kMinute) << c.name;
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
      EXPECT_NEAR(c.base + sets[i] / kTwoPi, c.sets[i], 1.0 * kMinute) << c.name;
    }
  }
}

}  // namespace

namespace {

// At the poles the Sun's altitude is its declination: above the horizon all
// day at the pole of the summer half of the year, below at the other, and
// the same just off the pole, and just beyond it, where a typed 90 degrees
// can land (cos latitude then changes sign, which swapped the states).
TEST(AltitudeCrossingsTest, sun_all_day_states_at_and_near_the_poles) {
  struct Case {
    double latitude;  // degrees
    double julianDay;  // 12 h UT
    int16 status;
  };
  const double june = 2461213.0;     // 2026 June 21
  const double december = 2461396.0;  // 2026 December 21
  const Case cases[] = {
      {90.0, june, kAboveHorizonAllDay},      {90.0, december, kBelowHorizonAllDay},
      {-90.0, june, kBelowHorizonAllDay},     {-90.0, december, kAboveHorizonAllDay},
      {89.99, june, kAboveHorizonAllDay},     {-89.99, december, kAboveHorizonAllDay},
      {-89.99, june, kBelowHorizonAllDay},    {89.99, december, kBelowHorizonAllDay},
      {90.000000000001, june, kAboveHorizonAllDay}, {-90.000000000001, june, kBelowHorizonAllDay},
  };
  for (const Case& c : cases) {
    resetState();
    resetUiSettings();
    state.observerLatitude = c.latitude * kDegree;
    state.julianDay = c.julianDay;
    state.instantDate = julianDayToCalendar(c.julianDay);
    state.instantDate0 = state.instantDate;
    state.instantDate0.day = std::floor(state.instantDate.day);
    state.bodyIndex = 0;
    computeEphemeris(EphemerisRequest::Body);
    EXPECT_EQ(driverResults.riseSetStatus, c.status) << c.latitude << " " << c.julianDay;
  }
}

// The Moon and a planet at the poles: their altitude there is their
// declination (less the Moon's parallax share), which stays on one side of
// the horizon all day when it is more than a few degrees from 0: above all
// day at the pole of its sign, below at the other (PyEphem 4.1.4,
// bench/peers/pyephem_rise_set.py at 89.9 N and S, gives the same states:
// on December 21 the Moon above at 89.9 N and below at 89.9 S, Venus below
// at 89.9 N and above at 89.9 S; on June 21 Venus above at 89.9 N).
TEST(AltitudeCrossingsTest, moon_and_planet_all_day_states_at_the_poles) {
  struct Case {
    const char* word;
    int16 body;
    double julianDay;  // 12 h UT; the declination then, degrees, in the name
    const char* name;
  };
  const Case cases[] = {
      {"Moon", 0, 2461396.0, "Moon 2026 December 21, declination about +26"},
      {"Alm", 1, 2461213.0, "Venus 2026 June 21, declination about +19"},
      {"Alm", 1, 2461396.0, "Venus 2026 December 21, declination about -22"},
  };
  for (const Case& c : cases) {
    for (double latitude : {90.0, -90.0, 90.000000000001}) {
      resetState();
      resetUiSettings();
      state.observerLatitude = latitude * kDegree;
      state.julianDay = c.julianDay;
      state.instantDate = julianDayToCalendar(c.julianDay);
      state.instantDate0 = state.instantDate;
      state.instantDate0.day = std::floor(state.instantDate.day);
      state.bodyIndex = c.body;
      computeEphemeris(ephemerisRequestOf(c.word));
      const bool moon = std::string(c.word) == "Moon";
      const double declination = moon ? driverResults.moonDeclination : driverResults.apparentDeclination;
      ASSERT_GT(std::fabs(declination), 5.0 * kDegree) << c.name;
      const int16 expected = (declination > 0.0) == (latitude > 0.0) ? kAboveHorizonAllDay : kBelowHorizonAllDay;
      EXPECT_EQ(moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus, expected) << c.name << " at " << latitude;
    }
  }
}

}  // namespace
