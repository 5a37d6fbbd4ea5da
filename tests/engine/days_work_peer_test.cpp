// The noon sight, the latitude by Polaris, the Sun's azimuth of the compass
// check and the identification of a star, against PyEphem.
//
// Every reference value below was printed by bench/peers/pyephem_days_work.py
// (PyEphem 4.1.4, Debian's python3-ephem) from data/SDATA.DAT: the Sun's
// transit (Observer.next_transit), PyEphem's topocentric airless altitudes and
// azimuths (pressure 0, height 0), and from them the sextant altitude Hs a
// navigator at the true position would read with no index error and no dip
// (the script's docstring says how). Julian days are of UT.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "engine/compass_check.h"
#include "engine/instant.h"
#include "engine/noon_sight.h"
#include "engine/observer.h"
#include "engine/polaris_latitude.h"
#include "engine/star_identification.h"
#include "support/units.h"

namespace {

using namespace test_units;

SightBody body(const char* name) {
  const std::optional<SightBody> found = findSightBody(name);
  EXPECT_TRUE(found.has_value()) << name;
  return found.value_or(SightBody{});
}

Sight sightOf(const char* name, double julianDayUT, double hsDegrees, Limb limb) {
  Sight sight;
  sight.body = body(name);
  sight.instant = Instant::fromUT(julianDayUT);
  sight.sextantAltitude = hsDegrees * kDegree;
  sight.limb = limb;
  return sight;
}

struct NoonCase {
  const char* what;
  double latitude, longitude;   // the true position, degrees (east positive)
  double transitUT;             // PyEphem's transit
  double hsLowerLimb;           // degrees
  bool sunBearsNorth;
};

const NoonCase kNoonCases[] = {
    {"Brest at midsummer, the Sun south", 48.3917, -4.4833, 2461578.01368257, 64.7899835, false},
    {"10 N in June, the Sun north of the zenith", 10.0, -150.0, 2461578.41795636, 76.3042771, true},
    {"34 S in December, the Sun north of the zenith", -33.9, 18.4, 2461754.94539346, 79.0949270, true},
    {"5 S at the equinox, the Sun north", -5.0, 100.0, 2461484.72750663, 84.9796626, true},
    {"60 N in September, the Sun south", 60.0, 25.0, 2461658.92853424, 34.6953898, false},
};

// The transit at a fixed position (no motion) within 10 s of PyEphem's,
// started from six hours before it; the latitude from the meridian altitude
// within 0.2' of the true one, the DR 20' and 40' away from it (north and
// south), the Sun's side found from the DR.
TEST(days_work_peer_test, noon_time_and_latitude_against_pyephem) {
  for (const NoonCase& c : kNoonCases) {
    SCOPED_TRACE(c.what);
    const NoonTime atTruth =
        localApparentNoon(Instant::fromUT(c.transitUT - 0.25),
                          Observer{c.latitude * kDegree, c.longitude * kDegree, 0.0}, ShipMotion{});
    EXPECT_NEAR(atTruth.instant.julianDayUT(), c.transitUT, 10.0 * kSecond);
    EXPECT_EQ(atTruth.sunBearsNorth, c.sunBearsNorth);
    for (double drOffsetMinutes : {20.0, -40.0}) {
      const double drLatitude = c.latitude * kDegree + drOffsetMinutes * kMinuteOfArc;
      const NoonTime noon = localApparentNoon(Instant::fromUT(c.transitUT - 0.1),
                                             Observer{drLatitude, c.longitude * kDegree, 0.0}, ShipMotion{});
      const NoonLatitude found =
          latitudeFromMeridianAltitude(noon, sightOf("Sun", noon.instant.julianDayUT(), c.hsLowerLimb, Limb::Lower));
      EXPECT_NEAR(found.latitude, c.latitude * kDegree, 0.2 * kMinuteOfArc) << "DR off " << drOffsetMinutes << "'";
      EXPECT_EQ(found.sunBearsNorth, c.sunBearsNorth);
      EXPECT_FALSE(found.ambiguous);
    }
  }
}

// A ship running east meets the Sun earlier than one hove to, one running
// west later. 20 knots due east at 45 N gains 20 / cos 45 = 28.3' of
// longitude an hour, 0.0314 h of time an hour run: the hour angle turns
// 1.0314 times as fast, and noon 4 h off comes 4 h x 0.0314 / 1.0314 =
// 7.3 min earlier.
TEST(days_work_peer_test, noon_of_a_moving_ship_comes_earlier_running_east) {
  const double start = 2461578.01368257 - 4.0 * kHour;
  const double lat = 45.0 * kDegree;
  const double lon = -4.4833 * kDegree;
  const Instant from = Instant::fromUT(start);
  const Observer dr{lat, lon, 0.0};
  const NoonTime still = localApparentNoon(from, dr, ShipMotion{});
  const NoonTime east = localApparentNoon(from, dr, ShipMotion{90.0 * kDegree, 20.0});
  const NoonTime west = localApparentNoon(from, dr, ShipMotion{270.0 * kDegree, 20.0});
  const double gainedHours = 20.0 / 60.0 / std::cos(lat) / 15.0;  // hours of time gained per hour run
  const double expectedShift = (still.instant.julianDayUT() - start) * gainedHours / (1.0 + gainedHours);
  EXPECT_NEAR(still.instant.julianDayUT() - east.instant.julianDayUT(), expectedShift, 2.0 * kSecond);
  EXPECT_GT(west.instant.julianDayUT(), still.instant.julianDayUT());
  // The ship's longitude at noon is the one the Sun crossed.
  EXPECT_NEAR(east.longitude - lon, (east.instant.julianDayUT() - start) / kHour * 20.0 / 60.0 / std::cos(lat) * kDegree,
              0.05 * kMinuteOfArc);
}

struct PolarisCase {
  double julianDayUT, latitude, longitude, hs;
};

// PyEphem's Polaris (the catalogue record of SDATA.DAT reduced by PyEphem)
// seen from 5, 30 and 60 N: the latitude back within 0.3', with and without
// a DR latitude 1 degree off.
TEST(days_work_peer_test, latitude_by_polaris_against_pyephem) {
  const PolarisCase cases[] = {
      {2461447.41666667, 5.0, -30.0, 5.6605807},
      {2461590.97916667, 30.0, 140.0, 29.4100730},
      {2461710.59375000, 60.0, -70.0, 60.4541192},
      {2461510.62500000, 30.0, 0.0, 29.4529432},
  };
  for (const PolarisCase& c : cases) {
    SCOPED_TRACE(c.latitude);
    const Sight sight = sightOf("Polaris", c.julianDayUT, c.hs, Limb::Centre);
    for (std::optional<double> dr : {std::optional<double>(), std::optional<double>((c.latitude + 1.0) * kDegree)}) {
      const PolarisLatitude found = latitudeByPolaris(sight, c.longitude * kDegree, dr);
      ASSERT_TRUE(found.found);
      EXPECT_NEAR(found.latitude, c.latitude * kDegree, 0.3 * kMinuteOfArc);
      // Polaris stands within about a degree of north.
      EXPECT_LT(std::fabs(reduceAngleSigned(found.azimuth)), 2.0 * kDegree);
    }
  }
  // An altitude no latitude gives at that hour angle: none.
  Sight impossible = sightOf("Polaris", 2461447.41666667, 95.0, Limb::Centre);
  EXPECT_FALSE(latitudeByPolaris(impossible, -30.0 * kDegree).found);
}

// The Sun's true azimuth of the compass check within 0.1 degree of PyEphem's.
TEST(days_work_peer_test, sun_azimuth_against_pyephem) {
  struct Case {
    double julianDayUT, latitude, longitude, zn;
  };
  const Case cases[] = {
      {2461577.75000000, 48.3917, -4.4833, 70.548184},
      {2461755.18750000, -33.9, 18.4, 251.762002},
      {2461466.38194444, 10.0, -150.0, 137.758850},
      {2461578.45833333, 65.0, 20.0, 4.160237},
  };
  const SightBody sun = body("Sun");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zn);
    // A compass reading 3 degrees less than Zn: 3 degrees east; with 5 W of
    // variation, 8 degrees east of deviation.
    const double bearing = (c.zn - 3.0) * kDegree;
    const CompassError e =
        checkCompass(sun, Instant::fromUT(c.julianDayUT), Observer{c.latitude * kDegree, c.longitude * kDegree, 0.0},
                     bearing, -5.0 * kDegree);
    EXPECT_NEAR(e.trueAzimuth, c.zn * kDegree, 0.1 * kDegree);
    EXPECT_NEAR(e.error, 3.0 * kDegree, 0.1 * kDegree);
    ASSERT_TRUE(e.deviation.has_value());
    EXPECT_NEAR(*e.deviation, 8.0 * kDegree, 0.1 * kDegree);
  }
}

// The amplitude at the celestial horizon against sin A = sin dec / cos lat
// (the navigator's amplitude formula), within 0.05 degree; the visible
// sighting has the centre a little higher, so it comes after the celestial
// rising and before the celestial setting.
TEST(days_work_peer_test, amplitude_against_the_formula) {
  EXPECT_NEAR(*amplitudeFormula(20.0 * kDegree, 40.0 * kDegree), std::asin(std::sin(20.0 * kDegree) / std::cos(40.0 * kDegree)),
              1e-12);
  EXPECT_FALSE(amplitudeFormula(23.0 * kDegree, 70.0 * kDegree).has_value());
  struct Case {
    int year, month, day;
    double latitude, longitude;
  };
  for (const Case& c : {Case{2027, 6, 21, 48.3917, -4.4833}, Case{2027, 12, 15, -33.9, 18.4},
                        Case{2027, 3, 20, 10.0, -150.0}}) {
    SCOPED_TRACE(c.latitude);
    LocalDay day{c.year, c.month, c.day, std::round(c.longitude / 15.0)};
    const DayAmplitudes amplitudes = sunAmplitudes(day, Observer{c.latitude * kDegree, c.longitude * kDegree, 0.0}, 0.0);
    int celestial = 0;
    for (const SunAmplitude& a : amplitudes.events) {
      if (a.horizon != AmplitudeHorizon::Celestial) continue;
      ++celestial;
      const std::optional<double> formula = amplitudeFormula(a.declination, c.latitude * kDegree);
      ASSERT_TRUE(formula.has_value());
      EXPECT_NEAR(a.amplitude, *formula, 0.05 * kDegree) << (a.rising ? "rising" : "setting");
    }
    EXPECT_EQ(celestial, 2);
    ASSERT_EQ(amplitudes.events.size(), 4u);
    // In time order: celestial rising, visible rising, visible setting,
    // celestial setting (the visible sighting has the centre a few minutes
    // of arc above the celestial horizon).
    EXPECT_EQ(amplitudes.events[0].horizon, AmplitudeHorizon::Celestial);
    EXPECT_EQ(amplitudes.events[1].horizon, AmplitudeHorizon::Visible);
    EXPECT_EQ(amplitudes.events[2].horizon, AmplitudeHorizon::Visible);
    EXPECT_EQ(amplitudes.events[3].horizon, AmplitudeHorizon::Celestial);
  }
}

// identify: the star an Hs and Zn were made from (PyEphem's place of it)
// comes first, with the DR 30' from the true position.
TEST(days_work_peer_test, identify_returns_the_star_observed_first) {
  struct Case {
    const char* name;
    double julianDayUT, latitude, longitude, hs, zn;
  };
  const Case cases[] = {
      {"Vega", 2461632.70833333, 40.0, -60.0, 45.3411482, 288.364849},
      {"Arcturus", 2461632.52083333, 40.0, -60.0, 37.5890275, 263.791823},
      {"Acrux", 2461526.87500000, -35.0, 150.0, 51.4516664, 150.521578},
  };
  const std::vector<SightBody> candidates = identificationCandidates();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sight sight;
    sight.instant = Instant::fromUT(c.julianDayUT);
    sight.sextantAltitude = c.hs * kDegree;
    const std::vector<IdentifiedBody> found = identifyBody(
        sight, c.zn * kDegree, Observer{(c.latitude + 0.5) * kDegree, (c.longitude - 0.5) * kDegree, 0.0}, candidates);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().body.name, c.name);
    EXPECT_LT(found.front().separation, 1.0 * kDegree);
    for (const IdentifiedBody& b : found) {
      EXPECT_LE(std::fabs(b.observedAltitude - b.computedAltitude), 2.0 * kDegree);
      EXPECT_LE(std::fabs(reduceAngleSigned(b.azimuth - c.zn * kDegree)), 5.0 * kDegree);
    }
  }
  // Straight down at the sea: nothing near.
  Sight nothing;
  nothing.instant = Instant::fromUT(2461632.70833333);
  nothing.sextantAltitude = 3.0 * kDegree;
  EXPECT_TRUE(identifyBody(nothing, 1.0 * kDegree, Observer{40.0 * kDegree, -60.0 * kDegree, 0.0}, candidates).empty());
}

}  // namespace
