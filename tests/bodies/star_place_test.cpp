#include "bodies/star_place.h"

#include <cmath>

#include <gtest/gtest.h>

#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "support/state_driver.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/units.h"
#include "support/driver_results.h"

namespace {

using namespace test_units;

constexpr double kStandardAltitude = -0.5667 * kDegree;

double hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kDegree; }
double dms(int sign, double d, double m, double s) { return sign * (d + m / 60.0 + s / 3600.0) * kDegree; }

// The frame of julianDay (Delta T left at 0, so that TT = UT), as the
// reduction takes it.
StarFrame frameAt(double julianDay) {
  const double T = toJulianCenturies(julianDay);
  const Nutation nutation = computeNutation(T);
  return StarFrame{computeMeanObliquity(T), nutation.inLongitude, nutation.inObliquity};
}

// The instant of the state for the adapter's reduction (Delta T 0).
void setInstant(double julianDay, double julianDay0h) {
  state.julianDay = julianDay;
  state.instantDate = julianDayToCalendar(julianDay);
  state.instantDate0 = julianDayToCalendar(julianDay0h);
  state.julianCenturies0h = toJulianCenturies(julianDay0h);
  state.deltaT = 0.0;
}

// The west longitude whose local apparent sidereal time at julianDay is
// theta.
double longitudeForSiderealTime(double julianDay, double theta) {
  const double T = toJulianCenturies(julianDay);
  const double gast = computeMeanSiderealTime(T) + std::cos(computeMeanObliquity(T)) * computeNutation(T).inLongitude;
  return gast - theta;
}

// The star's apparent right ascension at the state's instant.
double lastApparentRightAscension(const StarRecord& star) {
  return reduceStarPlace(star).places.apparentRightAscension;
}

class star_place_test : public testing::Test {
 protected:
  void SetUp() override { resetState(); resetUiSettings(); }
};

// Meeus, Astronomical Algorithms (2nd ed.), examples 21.b and 23.a: theta
// Persei, J2000.0 place 2h44m11.986s +49d13'42.48", proper motions +0.03425 s
// and -0.0895" a year, reduced to 2028 November 13.19 (JD 2462088.69).
// Mean place of date 2h46m11.331s +49d20'54.54"; nutation +15.843" in right
// ascension and +6.218" in declination; aberration +30.045" and +6.697";
// apparent place 2h46m14.390s +49d21'07.45".
StarRecord thetaPersei() {
  StarRecord star;
  star.name = " 13The Per";
  star.rightAscension = hms(2, 44, 11.986);
  star.declination = dms(+1, 49, 13, 42.48);
  star.magnitude = 4.12f;
  star.properMotionRightAscension = static_cast<float>(0.03425 * 15.0);  // arcseconds of the angle
  star.properMotionDeclination = -0.0895f;
  return star;
}

TEST_F(star_place_test, published_apparent_place_of_theta_persei) {
  const StarPlaces p =
      computeStarPlaces(thetaPersei(), toJulianCenturies(2462088.69), frameAt(2462088.69));
  EXPECT_NEAR(p.meanRightAscension, hms(2, 46, 11.331), 1.0 * kArcsecond);
  EXPECT_NEAR(p.meanDeclination, dms(+1, 49, 20, 54.54), 1.0 * kArcsecond);
  EXPECT_NEAR(p.apparentRightAscension, hms(2, 46, 14.390), 1.0 * kArcsecond);
  EXPECT_NEAR(p.apparentDeclination, dms(+1, 49, 21, 7.45), 1.0 * kArcsecond);
  // The two corrections on their own, as the star screen shows them.
  EXPECT_NEAR(p.nutatedRightAscension - p.meanRightAscension, 15.843 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(p.nutatedDeclination - p.meanDeclination, 6.218 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(p.apparentRightAscension - p.nutatedRightAscension, 30.045 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(p.apparentDeclination - p.nutatedDeclination, 6.697 * kArcsecond, 0.05 * kArcsecond);
}

TEST_F(star_place_test, at_j2000_only_nutation_and_aberration_move_the_star) {
  StarRecord star = thetaPersei();
  star.properMotionRightAscension = 3.4415f;  // fast, as Polaris's
  const StarPlaces p = computeStarPlaces(star, 0.0, frameAt(2451545.0));
  EXPECT_NEAR(p.meanRightAscension, star.rightAscension, 1e-6 * kArcsecond);
  EXPECT_NEAR(p.meanDeclination, star.declination, 1e-6 * kArcsecond);
  // Nutation is at most about 20" and aberration about 20.5" / cos(delta).
  EXPECT_GT(std::fabs(p.apparentRightAscension - p.meanRightAscension), 1.0 * kArcsecond);
  EXPECT_LT(std::fabs(p.nutatedDeclination - p.meanDeclination), 20.0 * kArcsecond);
  EXPECT_LT(std::fabs(p.apparentDeclination - p.nutatedDeclination), 21.0 * kArcsecond);
}

TEST_F(star_place_test, reduction_fills_the_shared_fields_and_returns_the_star) {
  setInstant(2462088.69, 2462088.5);
  state.observerLatitude = 40.0 * kDegree;
  const StarRecord star = thetaPersei();
  // The star on the meridian, north of the zenith by 9.35 degrees.
  state.observerLongitude = longitudeForSiderealTime(2462088.69, lastApparentRightAscension(star));
  const StarReduction last = reduceStarPlace(star);
  EXPECT_EQ(state.bodyIndex, 99);
  EXPECT_EQ(last.star.name, star.name);
  EXPECT_NEAR(last.places.apparentRightAscension, hms(2, 46, 14.390), 1.0 * kArcsecond);
  // Upper culmination north of the zenith: azimuth 180 degrees from the
  // south, altitude 90 - (delta - phi).
  EXPECT_NEAR(driverResults.azimuth, kPi, 1.0 * kArcsecond);
  EXPECT_NEAR(driverResults.altitude, kPi / 2.0 - (dms(+1, 49, 21, 7.45) - state.observerLatitude), 1.0 * kArcsecond);
  EXPECT_DOUBLE_EQ(driverResults.apparentAltitude, driverResults.altitude + computeRefraction(driverResults.altitude));
}

TEST_F(star_place_test, no_refraction_at_or_below_the_standard_altitude) {
  setInstant(2462088.69, 2462088.5);
  const StarRecord star = thetaPersei();
  // At lower culmination (below the pole) the altitude is phi - (90 - delta):
  // the observer's latitude sets the altitude.
  const double delta = dms(+1, 49, 21, 7.45);
  state.observerLongitude = longitudeForSiderealTime(2462088.69, lastApparentRightAscension(star) + kPi);
  const struct {
    const char* label;
    double altitude;
    bool refracted;
  } cases[] = {{"well above", 10.0 * kDegree, true},
               {"just above", -0.5 * kDegree, true},
               {"just below", -0.6 * kDegree, false},
               {"far below", -20.0 * kDegree, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    state.observerLatitude = c.altitude + (kPi / 2.0 - delta);
    reduceStarPlace(star);
    EXPECT_NEAR(driverResults.altitude, c.altitude, 2.0 * kArcsecond);
    if (c.refracted) {
      EXPECT_GT(driverResults.apparentAltitude - driverResults.altitude, 4.0 * kMinuteOfArc);
    } else {
      EXPECT_EQ(driverResults.apparentAltitude, driverResults.altitude);
    }
  }
}

// Mean sidereal time at Greenwich, Meeus (12.4), radians; an independent
// formula for checking the rise and set times.
double greenwichMeanSiderealTime(double julianDay) {
  const double T = (julianDay - 2451545.0) / 36525.0;
  const double degrees = 280.46061837 + 360.98564736629 * (julianDay - 2451545.0) + 0.000387933 * T * T -
                         T * T * T / 38710000.0;
  return reduceAngle(degrees * kDegree);
}

TEST_F(star_place_test, rising_transit_and_setting_of_a_star) {
  // Sirius from 50 degrees north, 5 degrees west, 2026 January 15, zone 0.
  const double jd0h = 2461055.5;
  setInstant(jd0h + 0.5, jd0h);
  state.observerLatitude = 50.0 * kDegree;
  state.observerLongitude = 5.0 * kDegree;
  state.timeZone = 0.0;
  StarRecord sirius;
  sirius.name = "  9Alp CMa";
  sirius.rightAscension = hms(6, 45, 8.92);
  sirius.declination = dms(-1, 16, 42, 58.0);
  sirius.properMotionRightAscension = -0.5701f;
  sirius.properMotionDeclination = -1.2231f;
  const StarPlaces p = reduceStarPlace(sirius).places;
  ASSERT_EQ(driverResults.riseSetStatus, kRisesAndSets);
  const double base = jd0h;  // local midnight in zone 0
  const auto hourAngle = [&](float timeOfDay) {
    const double jd = base + timeOfDay / kTwoPi;
    return reduceAngleSigned(greenwichMeanSiderealTime(jd) - state.observerLongitude - p.apparentRightAscension);
  };
  const auto altitudeAt = [&](float timeOfDay) {
    const double H = hourAngle(timeOfDay);
    return std::asin(std::sin(state.observerLatitude) * std::sin(p.apparentDeclination) +
                     std::cos(state.observerLatitude) * std::cos(p.apparentDeclination) * std::cos(H));
  };
  EXPECT_NEAR(hourAngle(driverResults.transitTime), 0.0, 2.0 * kSecondOfTime);
  EXPECT_NEAR(altitudeAt(driverResults.riseTime), kStandardAltitude, 1.0 * kMinuteOfArc);
  EXPECT_NEAR(altitudeAt(driverResults.setTime), kStandardAltitude, 1.0 * kMinuteOfArc);
  EXPECT_LT(hourAngle(driverResults.riseTime), 0.0);  // east of the meridian
  EXPECT_GT(hourAngle(driverResults.setTime), 0.0);
}

TEST_F(star_place_test, circumpolar_and_never_rising_stars) {
  setInstant(2461055.5, 2461055.5);
  state.observerLatitude = 60.0 * kDegree;
  struct Case {
    const char* name;
    double declination;
    int16 status;
  };
  const Case cases[] = {
      {"  1Alp UMi", dms(+1, 89, 15, 50.8), kAboveHorizonAllDay},
      {"   Alp Car", dms(-1, 52, 41, 44.4), kBelowHorizonAllDay},
      {"  9Alp CMa", dms(-1, 16, 42, 58.0), kRisesAndSets},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarRecord star;
    star.name = c.name;
    star.rightAscension = hms(2, 31, 49.09);
    star.declination = c.declination;
    reduceStarPlace(star);
    EXPECT_EQ(driverResults.riseSetStatus, c.status);
  }
}

}  // namespace
