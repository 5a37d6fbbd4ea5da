// The engine's functions (engine/*.h) against published worked examples,
// one table per concept, through the typed requests alone: no shared state
// is set or read.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "core/frames.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/moon_phases.h"
#include "engine/moon_physical.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/sight_reduction.h"
#include "engine/star_reduction.h"
#include "support/units.h"

namespace {

using namespace test_units;

// The sight reduction's single-precision degrees: a float's step at 90
// degrees is 0.0005'.
constexpr double kSinglePrecisionNm = 0.001;

double hms(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kDegree; }
double dms(int sign, double d, double m, double s) { return sign * (d + m / 60.0 + s / 3600.0) * kDegree; }

// The geocentric apparent place (true equator and equinox of date) of a body
// at an instant of TT: Meeus, Astronomical Algorithms (2nd ed.).
struct PlaceExample {
  const char* name;
  Body body;
  double julianDayTT;
  double rightAscension, declination;  // radians
  double toleranceRightAscension, toleranceDeclination;
};

TEST(engine_api_test, apparent_places_of_published_examples) {
  const PlaceExample examples[] = {
      // Example 25.b (complete VSOP87): the Sun 1992 October 13, 0 h TD.
      {"Sun", Body::Sun, 2448908.5, hms(13, 13, 30.749), dms(-1, 7, 47, 1.74), 0.02 * kSecondOfTime,
       0.3 * kArcsecond},
      // Example 33.a: Venus 1992 December 20, 0 h TD.
      {"Venus", Body::Venus, 2448976.5, hms(21, 4, 41.454), dms(-1, 18, 53, 16.84), 0.02 * kSecondOfTime,
       0.3 * kArcsecond},
      // Example 47.a: the Moon 1992 April 12, 0 h TD (apparent place).
      {"Moon", Body::Moon, 2448724.5, 134.688470 * kDegree, 13.768368 * kDegree, 0.3 * kArcsecond,
       0.3 * kArcsecond},
  };
  for (const PlaceExample& e : examples) {
    SCOPED_TRACE(e.name);
    const Instant instant = Instant::fromTT(e.julianDayTT);
    EXPECT_EQ(instant.scale(), TimeScale::TT);
    EXPECT_NEAR(instant.julianDayTT(), e.julianDayTT, 1e-9);
    const Place p = computePlace(e.body, instant, Observer{});
    EXPECT_EQ(p.body, e.body);
    EXPECT_NEAR(p.apparentRightAscension, e.rightAscension, e.toleranceRightAscension);
    EXPECT_NEAR(p.apparentDeclination, e.declination, e.toleranceDeclination);
    // The almanac's GHA is the apparent sidereal time less the right ascension.
    EXPECT_NEAR(reduceAngleSigned(p.greenwichHourAngle -
                                  (p.greenwichApparentSiderealTime - p.apparentRightAscension)),
                0.0, 1e-12);
  }
}

// The Moon's distance and parallax (example 47.a) and its physical
// ephemeris (48.a, 53.a) for the same instant.
TEST(engine_api_test, moon_distance_and_physical_ephemeris_1992_april_12) {
  const Instant instant = Instant::fromTT(2448724.5);
  const Place p = computePlace(Body::Moon, instant, Observer{});
  EXPECT_NEAR(p.distanceKm, 368409.7, 0.1);
  EXPECT_NEAR(p.horizontalParallax, 0.991990 * kDegree, 0.5 * kArcsecond);
  const MoonPhysical m = computeMoonPhysical(instant);
  const struct {
    const char* name;
    double value, expected, tolerance;
  } cases[] = {
      {"optical l'", m.opticalLibrationLongitude, -1.206 * kDegree, 0.0006 * kDegree},
      {"optical b'", m.opticalLibrationLatitude, 4.194 * kDegree, 0.0006 * kDegree},
      {"axis P", m.axisPositionAngle, 15.08 * kDegree, 0.006 * kDegree},
      {"fraction k", m.fractionIlluminated, 0.6786, 0.0001},
      {"bright limb chi", m.brightLimbAngle, 285.0 * kDegree, 0.06 * kDegree},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
  // Between first quarter (April 10) and full moon (April 17): some 8 to 9
  // days since the new moon of April 3.
  EXPECT_GT(m.ageDays, 8.0);
  EXPECT_LT(m.ageDays, 9.5);
}

// Example 23.a: theta Persei reduced to 2028 November 13.19 TD, step by step.
TEST(engine_api_test, star_reduction_of_theta_persei) {
  StarRecord star;
  star.name = " 13The Per";
  star.rightAscension = hms(2, 44, 11.986);
  star.declination = dms(+1, 49, 13, 42.48);
  star.properMotionRightAscension = static_cast<float>(0.03425 * 15.0);
  star.properMotionDeclination = -0.0895f;
  // The design counts the star's motion in UT centuries: the instant is given
  // in UT with Delta T 0, so that both scales read the example's TD.
  const StarReductionSteps s = reduceStar(star, Instant::fromUT(2462088.69, 0.0), Observer{});
  EXPECT_NEAR(s.meanRightAscension, hms(2, 46, 11.331), 1.0 * kArcsecond);
  EXPECT_NEAR(s.meanDeclination, dms(+1, 49, 20, 54.54), 1.0 * kArcsecond);
  EXPECT_NEAR(s.nutatedRightAscension - s.meanRightAscension, 15.843 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(s.nutatedDeclination - s.meanDeclination, 6.218 * kArcsecond, 0.05 * kArcsecond);
  EXPECT_NEAR(s.apparentRightAscension, hms(2, 46, 14.390), 1.0 * kArcsecond);
  EXPECT_NEAR(s.apparentDeclination, dms(+1, 49, 21, 7.45), 1.0 * kArcsecond);
  EXPECT_NEAR(s.siderealHourAngle, kTwoPi - s.apparentRightAscension, 1e-12);
}

// Example 15.a: Venus at Boston (71deg05' W, 42deg20' N), 1988 March 20:
// rises 12h25m, transits 19h41m, sets 2h55m UT. The book tabulates the
// place at 0 h TD; the engine tabulates it at the local midnight of the day
// in the zone, here UT, within a minute of the book.
TEST(engine_api_test, rising_transit_setting_of_venus_at_boston) {
  const Observer boston{42.3333 * kDegree, -71.0833 * kDegree, 0.0};
  const RiseTransitSet r = computeRiseTransitSet(Body::Venus, LocalDay{1988, 3, 20, 0.0}, boston);
  ASSERT_EQ(r.state, DayState::RisesAndSets);
  const double day = 2447240.5;
  ASSERT_TRUE(r.rising.has_value() && r.transit.has_value() && r.setting.has_value());
  EXPECT_NEAR(r.rising->julianDayUT(), day + (12.0 + 25.0 / 60.0) / 24.0, 1.0 * kMinute);
  EXPECT_NEAR(r.transit->julianDayUT(), day + (19.0 + 41.0 / 60.0) / 24.0, 1.0 * kMinute);
  EXPECT_NEAR(r.setting->julianDayUT(), day + (2.0 + 55.0 / 60.0) / 24.0, 1.0 * kMinute);
  ASSERT_EQ(r.risings.size(), 1u);
  EXPECT_EQ(r.risings[0].julianDayUT(), r.rising->julianDayUT());
  EXPECT_EQ(r.dayStart.julianDayUT(), day);
}

// The day's states: the Sun above all day at midsummer north of the polar
// circle and below all day at midwinter; a Moon day without a rising.
TEST(engine_api_test, day_states) {
  const Observer tromso{69.65 * kDegree, 18.96 * kDegree, 0.0};
  EXPECT_EQ(computeRiseTransitSet(Body::Sun, LocalDay{2026, 6, 21, 2.0}, tromso).state, DayState::AboveAllDay);
  const RiseTransitSet winter = computeRiseTransitSet(Body::Sun, LocalDay{2026, 12, 21, 1.0}, tromso);
  EXPECT_EQ(winter.state, DayState::BelowAllDay);
  EXPECT_TRUE(winter.risings.empty() && winter.settings.empty());
  EXPECT_TRUE(winter.transit.has_value());
  // Over a month at Paris the Moon misses one rising (its day is 50 minutes
  // longer than the solar day) and rises on the other days.
  const Observer paris{48.85 * kDegree, 2.35 * kDegree, 0.0};
  int withoutRising = 0;
  for (int d = 1; d <= 30; ++d) {
    const RiseTransitSet m = computeRiseTransitSet(Body::Moon, LocalDay{2026, 4, d, 2.0}, paris);
    ASSERT_EQ(m.state, DayState::RisesAndSets) << d;
    if (!m.rising.has_value()) ++withoutRising;
  }
  EXPECT_EQ(withoutRising, 1);
}

// Example 49.a: the new moon of 1977 February 18, 3h37m42s TD; and the
// phases of 2000 January as published to the minute in UT: last quarter
// 28th 07:57, full moon 21st 04:40.
TEST(engine_api_test, phases_after_an_instant) {
  const std::vector<PhaseEvent> e = moonPhasesAfter(Instant::fromTT(2443192.0), 1);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].phase, MoonPhase::New);
  EXPECT_NEAR(e[0].instant.julianDayTT(), 2443192.65118, 0.5 / 86400.0 * 60.0);

  const std::vector<PhaseEvent> january = moonPhasesAfter(Instant::fromCalendarUT(2000, 1, 15, 0, 0, 0.0), 2);
  ASSERT_EQ(january.size(), 2u);
  EXPECT_EQ(january[0].phase, MoonPhase::Full);
  EXPECT_NEAR(january[0].instant.julianDayUT(), Instant::fromCalendarUT(2000, 1, 21, 4, 40, 0.0).julianDayUT(),
              1.0 * kMinute);
  EXPECT_EQ(january[1].phase, MoonPhase::LastQuarter);
  EXPECT_NEAR(january[1].instant.julianDayUT(), Instant::fromCalendarUT(2000, 1, 28, 7, 57, 0.0).julianDayUT(),
              1.0 * kMinute);
  EXPECT_STREQ(moonPhaseName(MoonPhase::Full), "Full Moon");
}

// The instant carries its scale: UT and TT a Delta T apart, the table's
// Delta T in 2000 within 0.3 s of the observed 63.83 s (IERS).
TEST(engine_api_test, instant_scales) {
  const Instant ut = Instant::fromCalendarUT(2000, 1, 1, 12, 0, 0.0);
  EXPECT_EQ(ut.scale(), TimeScale::UT);
  EXPECT_DOUBLE_EQ(ut.julianDayUT(), 2451545.0);
  EXPECT_NEAR(ut.deltaTSeconds(), 63.83, 0.3);
  EXPECT_NEAR((ut.julianDayTT() - ut.julianDayUT()) * 86400.0, ut.deltaTSeconds(), 1e-4);
  EXPECT_NEAR(ut.centuriesUT(), 0.0, 1e-15);
  const Instant tt = Instant::fromTT(ut.julianDayTT());
  EXPECT_NEAR(tt.julianDayUT(), ut.julianDayUT(), 1e-8);
  EXPECT_NEAR(tt.centuriesTT(), ut.centuriesTT(), 1e-14);
}

// The bodies' names, and which of them are planets.
TEST(engine_api_test, body_names) {
  const struct {
    Body body;
    const char* name;
    bool planet;
  } cases[] = {{Body::Sun, "Sun", false},         {Body::Moon, "Moon", false},      {Body::Venus, "Venus", true},
               {Body::Mars, "Mars", true},        {Body::Jupiter, "Jupiter", true}, {Body::Saturn, "Saturn", true},
               {Body::Mercury, "Mercury", true},  {Body::Uranus, "Uranus", true},   {Body::Neptune, "Neptune", true},
               {Body::Pluto, "Pluto", true}};
  for (const auto& c : cases) {
    EXPECT_STREQ(bodyName(c.body), c.name);
    EXPECT_EQ(isPlanet(c.body), c.planet) << c.name;
  }
}

// The hour angle and the horizon of Meeus's example 13.b: Venus from the US
// Naval Observatory (38 deg 55' 17" N, 77 deg 03' 56" W) at 1987 April 10,
// 19:21:00 UT, apparent place alpha 23h09m16.641s, delta -6 deg 43' 11.61",
// apparent sidereal time at Greenwich 8h34m56.853s: local hour angle
// 64.352133 deg, azimuth 68.0337 deg from the south (248.0337 from the
// north), altitude 15.1249 deg (the sidereal time: his example 12.b with the
// nutation). And the parallax of his example 40.a: Mars
// at 0.37276 AU, 23.592".
TEST(engine_api_test, hour_angle_azimuth_and_parallax_of_published_examples) {
  const double alpha = hms(23, 9, 16.641);
  const double delta = dms(-1, 6, 43, 11.61);
  const double westLongitude = dms(1, 77, 3, 56);
  const double latitude = dms(1, 38, 55, 17);
  const double siderealTime = hms(8, 34, 56.853);
  // The engine's sidereal time at the instant (its Delta T and nutation):
  // the hour angle of right ascension 0.
  const Instant instant = Instant::fromCalendarUT(1987, 4, 10, 19, 21, 0.0);
  EXPECT_NEAR(greenwichHourAngle(instant, 0.0), siderealTime, 0.005 * kSecondOfTime);
  // The published figures are rounded from a computation whose hour angle
  // differs from the rounded inputs' by 0.5": the tolerances hold that.
  const double tolerance = 0.0002 * kDegree;
  EXPECT_NEAR(hourAngle(siderealTime - westLongitude, alpha), 64.352133 * kDegree, tolerance);
  EXPECT_NEAR(greenwichHourAngle(instant, alpha), 64.352133 * kDegree + westLongitude, tolerance);
  const HorizontalPosition h = equatorialToHorizontal(alpha, delta, siderealTime - westLongitude, latitude);
  EXPECT_NEAR(h.azimuth, 68.0337 * kDegree, tolerance);
  EXPECT_NEAR(azimuthCountedFromNorth(h.azimuth), 248.0337 * kDegree, tolerance);
  EXPECT_NEAR(h.altitude, 15.1249 * kDegree, tolerance);
  // Both sides of the turn: from the south 0 is north 180, 270 (east) is 90.
  EXPECT_NEAR(azimuthCountedFromNorth(0.0), kPi, 1e-15);
  EXPECT_NEAR(azimuthCountedFromNorth(1.5 * kPi), 0.5 * kPi, 1e-15);
  // Hour angles on both sides of the sidereal time stay in 0..2 pi.
  EXPECT_NEAR(hourAngle(0.1, 0.2), kTwoPi - 0.1, 1e-15);
  EXPECT_NEAR(hourAngle(6.2, 0.1), 6.1, 1e-15);
  EXPECT_NEAR(horizontalParallax(0.37276), 23.592 * kArcsecond, 0.001 * kArcsecond);
  EXPECT_NEAR(horizontalParallax(1.0), 8.794 * kArcsecond, 1e-6 * kArcsecond);
}

// A sight taken where the body stands: the sextant altitude that the
// corrections turn into Hc gives an intercept of zero, and one a minute of
// arc higher is one nautical mile toward the body. Hs, the index correction
// and the dip are summed in single precision in degrees (as the sight
// reduction screen sums them): within a thousandth of a mile.
TEST(engine_api_test, sight_reduction_intercept) {
  const Instant instant = Instant::fromCalendarUT(2026, 3, 20, 12, 0, 0.0);
  const Observer assumed{45.0 * kDegree, -10.0 * kDegree, 0.0};
  const Place sun = computePlace(Body::Sun, instant, assumed);
  // Refraction (radians) at an apparent altitude (radians): Bennett's
  // formula, 1 / tan(h + 7.31 / (h + 4.4)) minutes of arc, h in degrees
  // (Meeus, Astronomical Algorithms, 16.4), times the air's factor.
  const auto refraction = [](double apparent, double airFactor) {
    const double h = apparent / kDegree;
    return airFactor / std::tan((h + 7.31 / (h + 4.4)) * kDegree) / 60.0 * kDegree;
  };
  SightInput input;
  input.heightOfEyeMetres = 4.0;
  input.limb = SightInput::Lower;
  const double dip = -0.0296 * kDegree * 2.0;
  // The apparent altitude whose refraction and semidiameter bring it to Hc.
  double apparent = sun.altitude - sun.topocentricSemidiameter;
  for (int k = 0; k < 8; ++k) apparent = sun.altitude - sun.topocentricSemidiameter + refraction(apparent, 1.0);
  input.sextantAltitude = apparent - dip;
  const SightResult r = reduceSight(Body::Sun, instant, assumed, input);
  EXPECT_NEAR(r.interceptNm, 0.0, kSinglePrecisionNm);
  EXPECT_NEAR(r.dip, dip, 1e-8 * kDegree);
  EXPECT_NEAR(r.azimuth, sun.azimuth, 1e-12);
  // A minute of arc higher: a mile toward, less the minute's change of refraction.
  input.sextantAltitude += 1.0 / 60.0 * kDegree;
  const double higher = apparent + 1.0 / 60.0 * kDegree;
  const double lessRefraction = (refraction(apparent, 1.0) - refraction(higher, 1.0)) / kDegree * 60.0;
  EXPECT_NEAR(reduceSight(Body::Sun, instant, assumed, input).interceptNm, 1.0 + lessRefraction, kSinglePrecisionNm);
  // A cold, heavy air (-10 degrees C, 1040 hPa) refracts 1.108 times more:
  // the intercept falls by the added refraction.
  input.temperatureC = -10.0;
  input.pressureHpa = 1040.0;
  const double factor = (1040.0 / 1010.0) * (283.0 / 263.0);
  const double added = (refraction(higher, factor) - refraction(higher, 1.0)) / kDegree * 60.0;
  EXPECT_NEAR(reduceSight(Body::Sun, instant, assumed, input).interceptNm, 1.0 + lessRefraction - added,
              kSinglePrecisionNm);
}

// The corrections of a Sun sight (2026 March 20, 12 h UT, from 45 N 10 W,
// lower limb) against the published tables: the dip of the Nautical
// Almanac, 1.76' x sqrt(height of eye in metres); the standard refraction
// (10 degrees C, 1010 hPa) of the Explanatory Supplement, 58.294" tan z -
// 0.0668" tan^3 z at the apparent zenith distance z; the Sun's semidiameter
// of the almanac's daily page, 16.1'. Hs is built from those figures so that
// Ho is Hc + 2.0': the engine's reduction gives 2.0 miles toward, within what
// the tables' rounding and its own dip (1.776') and refraction (Saemundsson's
// at the computed altitude) leave.
TEST(engine_api_test, sight_reduction_against_published_tables) {
  const Instant instant = Instant::fromCalendarUT(2026, 3, 20, 12, 0, 0.0);
  const Observer assumed{45.0 * kDegree, -10.0 * kDegree, 0.0};
  const Place sun = computePlace(Body::Sun, instant, assumed);
  EXPECT_NEAR(sun.topocentricSemidiameter / kMinuteOfArc, 16.1, 0.05);
  struct Case {
    double heightOfEyeMetres;
    double indexCorrectionMinutes;
    double publishedDipMinutes;  // the almanac's dip table
  };
  const Case cases[] = {{0.0, 0.0, 0.0}, {4.0, -1.5, 3.5}, {10.0, 2.0, 5.6}, {25.0, 0.0, 8.8}};
  for (const Case& c : cases) {
    const double hc = sun.altitude;
    // The refraction of the apparent altitude Ho - SD, near Hc + R.
    const double z = kPi / 2.0 - (hc + 2.0 * kMinuteOfArc + (sun.apparentAltitude - sun.altitude));
    const double refraction = (58.294 * std::tan(z) - 0.0668 * std::pow(std::tan(z), 3)) * kArcsecond;
    SightInput input;
    input.heightOfEyeMetres = c.heightOfEyeMetres;
    input.indexCorrection = c.indexCorrectionMinutes * kMinuteOfArc;
    input.limb = SightInput::Lower;
    input.sextantAltitude = hc + 2.0 * kMinuteOfArc + c.publishedDipMinutes * kMinuteOfArc + refraction -
                            16.1 * kMinuteOfArc - input.indexCorrection;
    const SightResult r = reduceSight(Body::Sun, instant, assumed, input);
    EXPECT_NEAR(r.dipMinutes, c.publishedDipMinutes, 0.1) << c.heightOfEyeMetres;
    EXPECT_NEAR(-r.dip / kMinuteOfArc, c.publishedDipMinutes, 0.1) << c.heightOfEyeMetres;
    EXPECT_NEAR(r.refraction / kMinuteOfArc, refraction / kMinuteOfArc, 0.05) << c.heightOfEyeMetres;
    EXPECT_NEAR(r.semidiameter / kMinuteOfArc, 16.1, 0.05) << c.heightOfEyeMetres;
    // The Sun's parallax in altitude, the almanac's 8.8" x cos Hc: a
    // correction of Ho, and Hc the geocentric altitude.
    EXPECT_NEAR(r.parallax / kArcsecond, 8.8 * std::cos(hc), 0.2) << c.heightOfEyeMetres;
    EXPECT_NEAR(r.computedAltitude, hc + sun.altitudeParallax, 1e-12);
    EXPECT_NEAR(r.interceptNm, 2.0, 0.2) << c.heightOfEyeMetres;
    EXPECT_NEAR(r.azimuth, sun.azimuth, 1e-12);
    // The upper limb: the semidiameter taken off, Ho a whole diameter lower.
    input.limb = SightInput::Upper;
    const SightResult upper = reduceSight(Body::Sun, instant, assumed, input);
    EXPECT_NEAR(r.interceptNm - upper.interceptNm, 2.0 * 16.1, 0.1) << c.heightOfEyeMetres;
  }
}

}  // namespace
