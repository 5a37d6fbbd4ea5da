#include "support/state_driver.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "engine/place.h"
#include "engine/planet_files.h"
#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "bodies/sun.h"
#include "support/units.h"
#include "support/ephemeris_words.h"
#include "support/driver_results.h"

namespace {

using namespace test_units;

constexpr double kSentinel = 12345.678;

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    state.observerLatitude = 48.85 * kDegree;
    state.observerLongitude = -2.35 * kDegree;  // 2.35 deg east
    state.observerHeight = 35.0;
  }

  // The instant fields as the entry form leaves them, for a UT Julian day.
  static void setInstant(double julianDay) {
    state.julianDay = julianDay;
    state.instantDate = julianDayToCalendar(julianDay);
    state.instantDate0 = state.instantDate;
    state.instantDate0.day = std::floor(state.instantDate.day);
    state.julianCenturies = toJulianCenturies(julianDay);
  }
  static void request(int16 body, const char* word) {
    state.bodyIndex = body;
    computeEphemeris(ephemerisRequestOf(word));
  }
  static double universalCenturies() { return toJulianCenturies(state.julianDay); }
  static double dynamicalCenturies() { return universalCenturies() + state.deltaT / (86400.0 * 36525.0); }
};

// The Sun's apparent place for 1992 October 13, 0 h TD from the complete
// VSOP87 theory with the full nutation (Meeus, Astronomical Algorithms,
// example 25.b): alpha = 13h13m30.749s, delta = -7deg47'01.74". The instant
// entered is the UT whose dynamical time is 0 h TD.
TEST_F(DriverTest, sun_apparent_place_1992_october_13) {
  const double jde = 2448908.5;
  double jd = jde;
  for (int i = 0; i < 3; ++i) jd = jde - computeDeltaT(toJulianCenturies(jd)) / 86400.0;
  setInstant(jd);
  request(0, "Sun");
  EXPECT_NEAR(state.deltaT, 58.8, 0.2);
  EXPECT_NEAR(dynamicalCenturies() * 36525.0 + 2451545.0, jde, 1e-6);
  const double alpha = (13.0 + 13.0 / 60.0 + 30.749 / 3600.0) * 15.0 * kDegree;
  const double delta = -(7.0 + 47.0 / 60.0 + 1.74 / 3600.0) * kDegree;
  EXPECT_NEAR(driverResults.apparentRightAscension, alpha, 0.02 * kSecondOfTime);
  EXPECT_NEAR(driverResults.apparentDeclination, delta, 0.3 * kArcsecond);
  RecordProperty("alpha_difference_s", std::to_string((driverResults.apparentRightAscension - alpha) / kSecondOfTime));
  RecordProperty("delta_difference_arcsec", std::to_string((driverResults.apparentDeclination - delta) / kArcsecond));
  std::printf("Sun 1992 Oct 13 0h TD: alpha %+.4f s, delta %+.3f arcsec from the published place\n",
              (driverResults.apparentRightAscension - alpha) / kSecondOfTime, (driverResults.apparentDeclination - delta) / kArcsecond);
}

// The equation of time, mean minus apparent solar time: -13m42.6s on 1992
// October 13, 0 h TD (Meeus, Astronomical Algorithms, example 28.a, where
// E = +13m42.6s is apparent minus mean), and near its yearly extremes about
// -16.4 minutes in early November and +14.2 minutes in mid-February (the
// almanacs' 16m25s and 14m13s, within seconds from year to year). Guards the
// sign, the time of day u and the half turn folded away: a slip in any is
// minutes or hours.
TEST_F(DriverTest, equation_of_time) {
  const double jde = 2448908.5;
  double jd = jde;
  for (int i = 0; i < 3; ++i) jd = jde - computeDeltaT(toJulianCenturies(jd)) / 86400.0;
  setInstant(jd);
  request(0, "Sun");
  EXPECT_NEAR(driverResults.equationOfTime, -(13.0 * 60.0 + 42.6) * kSecondOfTime, 0.5 * kSecondOfTime);
  struct Case {
    const char* name;
    double julianDay;  // UT
    double minutes;
  } cases[] = {
      {"1992 November 3, 0 h", 2448929.5, -16.4},
      {"2025 November 3, 18 h", 2460983.25, -16.4},
      {"2025 February 11, 0 h", 2460717.5, 14.2},
      {"2025 February 11, 12 h", 2460718.0, 14.2},
  };
  for (const auto& c : cases) {
    setInstant(c.julianDay);
    request(0, "Sun");
    EXPECT_NEAR(driverResults.equationOfTime, c.minutes * kMinuteOfTime, 0.1 * kMinuteOfTime) << c.name;
  }
}

// Venus's apparent place for 1992 December 20, 0 h TD from the complete
// VSOP87 theory (Meeus, Astronomical Algorithms, example 33.a): alpha =
// 21h04m41.454s, delta = -18deg53'16.84". Through the planet chain: the
// heliocentric places of Venus and the Earth, one pass of light time with the
// Earth kept at the instant, nutation and annual aberration. The book also
// applies the FK5 correction (-0.09" in longitude), which the program does
// not; the tolerances take that and the truncation of the shipped series.
// Guards the light-time sign and size (a wrong sign is some 14" off), the
// planet's evaluation time and the order of the series loads.
TEST_F(DriverTest, venus_apparent_place_1992_december_20) {
  const double jde = 2448976.5;
  double jd = jde;
  for (int i = 0; i < 3; ++i) jd = jde - computeDeltaT(toJulianCenturies(jd)) / 86400.0;
  setInstant(jd);
  request(1, "Alm");
  EXPECT_NEAR(dynamicalCenturies() * 36525.0 + 2451545.0, jde, 1e-6);
  // Venus moves east: seen where it was 7.6 minutes earlier, it stands west
  // of its geometric place.
  EXPECT_GT(driverResults.geocentricLongitude, driverResults.lightTimeLongitude);
  const double alpha = (21.0 + 4.0 / 60.0 + 41.454 / 3600.0) * 15.0 * kDegree;
  const double delta = -(18.0 + 53.0 / 60.0 + 16.84 / 3600.0) * kDegree;
  EXPECT_NEAR(driverResults.apparentRightAscension, alpha, 0.02 * kSecondOfTime);
  EXPECT_NEAR(driverResults.apparentDeclination, delta, 0.3 * kArcsecond);
  std::printf("Venus 1992 Dec 20 0h TD: alpha %+.4f s, delta %+.3f arcsec from the published place\n",
              (driverResults.apparentRightAscension - alpha) / kSecondOfTime, (driverResults.apparentDeclination - delta) / kArcsecond);
}

// The Moon through the driver for 1992 April 12, 0 h TD (Meeus, Astronomical
// Algorithms, examples 47.a, 48.a and 53.a): apparent alpha = 134.688470 deg,
// delta = 13.768368 deg, parallax 0.991990 deg, distance 368409.7 km; optical
// librations -1.206 and +4.194 deg, axis 15.08 deg, illuminated fraction
// 0.6786.
TEST_F(DriverTest, moon_apparent_place_1992_april_12) {
  const double jde = 2448724.5;
  double jd = jde;
  for (int i = 0; i < 3; ++i) jd = jde - computeDeltaT(toJulianCenturies(jd)) / 86400.0;
  setInstant(jd);
  request(0, "Moon");
  EXPECT_NEAR(dynamicalCenturies() * 36525.0 + 2451545.0, jde, 1e-6);
  EXPECT_NEAR(driverResults.moonRightAscension, 134.688470 * kDegree, 0.3 * kArcsecond);
  EXPECT_NEAR(driverResults.moonDeclination, 13.768368 * kDegree, 0.3 * kArcsecond);
  EXPECT_NEAR(driverResults.moonParallax, 0.991990 * kDegree, 0.5 * kArcsecond);
  EXPECT_NEAR(driverResults.moonDistance, 368409.7, 0.1);
  const MoonPhysicalEphemeris& e = driverResults.moonPhysicalEphemeris;
  EXPECT_NEAR(e.opticalLibrationLongitude, -1.206 * kDegree, 0.0006 * kDegree);
  EXPECT_NEAR(e.opticalLibrationLatitude, 4.194 * kDegree, 0.0006 * kDegree);
  EXPECT_NEAR(e.axisPositionAngle, 15.08 * kDegree, 0.006 * kDegree);
  EXPECT_NEAR(e.fractionIlluminated, 0.6786, 0.0001);
  std::printf("Moon 1992 Apr 12 0h TD: alpha %+.3f arcsec, delta %+.3f arcsec from the published place\n",
              (driverResults.moonRightAscension - 134.688470 * kDegree) / kArcsecond,
              (driverResults.moonDeclination - 13.768368 * kDegree) / kArcsecond);
}

// The bodies are computed at the dynamical time of the instant, sidereal time
// at its Universal Time: the Moon through the driver is the Moon at UT + Delta
// T, some 0.6' from where it stood at the UT read as TD.
TEST_F(DriverTest, bodies_on_dynamical_time_sidereal_time_on_ut) {
  setInstant(2460676.5 + 0.3);  // 2025 January 1, 7h12m UT
  request(0, "Moon");
  const double T = dynamicalCenturies();
  EXPECT_NEAR(state.deltaT, 69.0, 1.0);
  const MoonPosition atTd = computeMoonPosition(T);
  const MoonPosition atUt = computeMoonPosition(universalCenturies());
  EXPECT_EQ(driverResults.moonDistance, atTd.distance);
  EXPECT_EQ(driverResults.moonLatitude, atTd.latitude);
  const Nutation n = computeNutation(T);
  EXPECT_NEAR(driverResults.moonApparentLongitude, atTd.longitude + n.inLongitude, 1e-15);
  EXPECT_GT(std::fabs(atTd.longitude - atUt.longitude), 0.4 * kMinuteOfArc);
  EXPECT_EQ(driverResults.greenwichSiderealTime, computeMeanSiderealTime(universalCenturies()) +
                                             std::cos(computeMeanObliquity(T)) * n.inLongitude);

  // The Sun: geometric place from the Earth at TD.
  request(0, "Sun");
  const SphericalPosition sun =
      computeSunFromEarth(evaluatePlanetSeries(PlanetFileCheck().series(2), dynamicalCenturies()));
  EXPECT_NEAR(driverResults.geocentricLongitude, sun.longitude, 1e-12);
  EXPECT_NEAR(driverResults.geocentricDistance, sun.distance, 1e-12);
}

// "Moon" wins over a planet index: the Moon is computed and the planet's
// fields stay as they were.
TEST_F(DriverTest, moon_word_wins_over_planet_index) {
  setInstant(2460676.8);
  driverResults.lightTimeDistance = kSentinel;
  driverResults.magnitude = 3.5f;
  driverResults.semidiameter = 7.25f;
  request(3, "Moon");
  EXPECT_GT(driverResults.moonDistance, 356000.0);
  EXPECT_LT(driverResults.moonDistance, 407000.0);
  EXPECT_EQ(driverResults.lightTimeDistance, kSentinel);
  EXPECT_EQ(driverResults.magnitude, 3.5f);
  EXPECT_EQ(driverResults.semidiameter, 7.25f);
  // The Moon request leaves the Sun's distance in bodyDistance.
  EXPECT_NEAR(driverResults.bodyDistance, 0.983, 0.001);
}

// "StarNew" refreshes the time and frame fields and nothing else.
TEST_F(DriverTest, star_new_refreshes_only_time_and_frame) {
  setInstant(2460676.8);
  driverResults.apparentRightAscension = kSentinel;
  driverResults.moonDistance = kSentinel;
  driverResults.altitude = kSentinel;
  driverResults.riseTime = 1.5f;
  driverResults.moonRiseTime = 2.5f;
  driverResults.equationOfTime = kSentinel;
  request(4, "StarNew");
  const double T = dynamicalCenturies();
  EXPECT_EQ(driverResults.greenwichSiderealTime, computeMeanSiderealTime(universalCenturies()) +
                                             std::cos(computeMeanObliquity(T)) * computeNutation(T).inLongitude);
  EXPECT_EQ(driverResults.apparentRightAscension, kSentinel);
  EXPECT_EQ(driverResults.moonDistance, kSentinel);
  EXPECT_EQ(driverResults.altitude, kSentinel);
  EXPECT_EQ(driverResults.riseTime, 1.5f);
  EXPECT_EQ(driverResults.moonRiseTime, 2.5f);
  EXPECT_EQ(driverResults.equationOfTime, kSentinel);
  // With no rise-and-set search the centuries stay those of the instant.
  EXPECT_EQ(state.julianCenturies, universalCenturies());
}

// The Sun: heliocentric fields zero, light-time fields untouched; a planet
// fills both.
TEST_F(DriverTest, sun_heliocentric_zero_and_light_time_untouched) {
  setInstant(2460676.8);
  driverResults.heliocentricLongitude = driverResults.heliocentricLatitude = driverResults.heliocentricDistance = kSentinel;
  driverResults.lightTimeLongitude = driverResults.lightTimeLatitude = driverResults.lightTimeDistance = kSentinel;
  request(0, "Sun");
  EXPECT_EQ(driverResults.heliocentricLongitude, 0.0);
  EXPECT_EQ(driverResults.heliocentricLatitude, 0.0);
  EXPECT_EQ(driverResults.heliocentricDistance, 0.0);
  EXPECT_EQ(driverResults.lightTimeLongitude, kSentinel);
  EXPECT_EQ(driverResults.lightTimeLatitude, kSentinel);
  EXPECT_EQ(driverResults.lightTimeDistance, kSentinel);
  request(4, "Alm");
  EXPECT_NEAR(driverResults.heliocentricDistance, 5.0, 0.5);  // Jupiter
  EXPECT_NE(driverResults.lightTimeDistance, kSentinel);
  // Light time: the planet is seen where it was Delta / c earlier.
  EXPECT_NEAR(driverResults.lightTimeDistance, driverResults.geocentricDistance, 1e-3);
}

// Below -50' the Sun's apparent altitude is its true altitude; above, the
// refraction (about 29' at the horizon) is added.
TEST_F(DriverTest, sun_refraction_only_above_standard_altitude) {
  constexpr double kStandard = -50.0 * kMinuteOfArc;
  bool sawBelow = false, sawJustAbove = false;
  for (int minute = 0; minute < 24 * 60; minute += 2) {
    setInstant(2460676.5 + minute / 1440.0);
    request(0, "Sun");
    if (driverResults.altitude < kStandard) {
      EXPECT_EQ(driverResults.apparentAltitude, driverResults.altitude);
      sawBelow = true;
    } else if (driverResults.altitude < 0.0) {
      const double refraction = driverResults.apparentAltitude - driverResults.altitude;
      EXPECT_GT(refraction, 28.0 * kMinuteOfArc);
      EXPECT_LT(refraction, 40.0 * kMinuteOfArc);
      sawJustAbove = true;
    }
  }
  EXPECT_TRUE(sawBelow);
  EXPECT_TRUE(sawJustAbove);
}

// The driver opens no screen: a planet's request with "Alm" (the summary's)
// and without a word fill the same fields, the caller showing what it
// wants of them.
TEST_F(DriverTest, a_planet_with_alm_or_without_a_word_gives_the_same_fields) {
  setInstant(2460676.8);
  request(3, "Alm");
  const DriverResults alm = driverResults;
  request(0, "Sun");
  request(3, "");
  EXPECT_EQ(driverResults.apparentRightAscension, alm.apparentRightAscension);
  EXPECT_EQ(driverResults.apparentDeclination, alm.apparentDeclination);
  EXPECT_EQ(driverResults.altitude, alm.altitude);
  EXPECT_EQ(driverResults.magnitude, alm.magnitude);
  EXPECT_EQ(driverResults.riseTime, alm.riseTime);
  EXPECT_EQ(driverResults.setTime, alm.setTime);
}

// The rise-and-set search leaves its base instant in julianCenturies; the
// next driver call starts again from the instant.
TEST_F(DriverTest, julian_centuries_restored_by_the_next_call) {
  state.timeZone = -5.0;
  setInstant(2460676.5 + 0.7);
  request(0, "Sun");
  const double base = computeRiseSetBaseInstant(state.julianCenturies0h, state.timeZone);
  EXPECT_EQ(state.julianCenturies, base);
  EXPECT_NE(state.julianCenturies, universalCenturies());
  request(0, "StarNew");
  EXPECT_EQ(state.julianCenturies, universalCenturies());
}

// At longitude 0 the local sidereal time is the Greenwich one, which the
// driver leaves in the state.
TEST_F(DriverTest, greenwich_observer_has_equal_sidereal_times) {
  state.observerLongitude = 0.0;
  setInstant(2460676.8);
  request(0, "Aries");
  const Place sun = computePlace(Body::Sun, Instant::fromUT(2460676.8), Observer{state.observerLatitude, 0.0, 35.0});
  EXPECT_EQ(sun.localApparentSiderealTime, sun.greenwichApparentSiderealTime);
  EXPECT_NEAR(driverResults.greenwichSiderealTime, sun.greenwichApparentSiderealTime, 1e-9);
}

// "Aries" and "Tides" skip the solar disc; "Sun" computes it.
TEST_F(DriverTest, solar_disc_only_for_the_sun_request) {
  setInstant(2460676.8);
  driverResults.solarAxisAngle = kSentinel;
  request(0, "Tides");
  EXPECT_EQ(driverResults.solarAxisAngle, kSentinel);
  request(0, "Aries");
  EXPECT_EQ(driverResults.solarAxisAngle, kSentinel);
  request(0, "Sun");
  // Early January: P is about +2 degrees, B0 about -3 degrees.
  EXPECT_NEAR(driverResults.solarAxisAngle, 2.0 * kDegree, 1.5 * kDegree);
  EXPECT_NEAR(driverResults.heliographicLatitude, -3.0 * kDegree, 1.0 * kDegree);
}

}  // namespace

// Transits fall on the entered date in the local zone, east or west of
// Greenwich. Reference times computed independently with PyEphem 4.1.4
// (no refraction; transits do not depend on the horizon), local zone time.
struct LocalDayCase {
  const char* place;
  double latitudeDegrees, eastLongitudeDegrees, zone;
  double julianDay;  // the entered UT instant
  int16 body;        // 0 with "Moon" for the Moon
  double transitHours;
};

TEST_F(DriverTest, transits_fall_on_the_entered_local_day) {
  const double dec22 = 2460666.5;  // 2024 December 22, 0 h UT
  const double jun21 = 2460482.5;  // 2024 June 21, 0 h UT
  const LocalDayCase cases[] = {
      {"Sydney", -33.8667, 151.2, 10.0, dec22 + 0.5, 0, 5.0 + 9.93 / 60},
      {"Sydney", -33.8667, 151.2, 10.0, dec22 + 0.5, 3, 2.0 + 24.02 / 60},
      {"Sydney", -33.8667, 151.2, 10.0, dec22 + 0.5, 4, 22.0 + 41.20 / 60},
      {"New York", 40.7, -74.0, -5.0, dec22 + 0.5, 0, 5.0 + 35.47 / 60},
      {"New York", 40.7, -74.0, -5.0, dec22 + 0.5, 4, 22.0 + 39.20 / 60},
      {"Tokyo", 35.6833, 139.7667, 9.0, jun21 + 0.1, 0, 23.0 + 17.36 / 60},
      {"Tokyo", 35.6833, 139.7667, 9.0, jun21 + 0.1, 3, 8.0 + 8.90 / 60},
  };
  for (const auto& c : cases) {
    state.observerLatitude = c.latitudeDegrees * kDegree;
    state.observerLongitude = -c.eastLongitudeDegrees * kDegree;
    state.timeZone = c.zone;
    setInstant(c.julianDay);
    double transit;
    if (c.body == 0) {
      request(0, "Moon");
      transit = driverResults.moonTransitTime;
    } else {
      request(c.body, "Alm");
      transit = driverResults.transitTime;
    }
    const double hours = transit / kTwoPi * 24.0;
    EXPECT_NEAR(hours, c.transitHours, 2.0 / 60) << c.place << " body " << c.body;
  }
}
