// The fix from several sights. The sights of a known position are built
// with the engine itself: at each sight's instant and the ship's true
// position then, the body's computed altitude is turned back into the
// sextant altitude that a navigator would read (the limb, refraction for
// the air of the sight, dip and index correction undone). From a DR 20 NM
// off, the iteration must come back to the true position within 0.1 NM, at
// anchor and with a run between the sights.
#include "engine/fix_from_sights.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "engine/fix_assessment.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kNauticalMileTolerance = 0.1;

SightBody bodyNamed(const std::string& name) {
  const std::optional<SightBody> body = findSightBody(name);
  EXPECT_TRUE(body.has_value()) << name;
  return body.value_or(SightBody{});
}

// The sextant altitude of a body seen from a position: the topocentric
// altitude of the centre, the limb, then the apparent altitude Ha such that
// Ha - R(Ha) is that altitude, then dip and index correction put back.
Sight sightFrom(const std::string& name, double julianDayUT, double latitude, double longitude, Limb limb,
                double indexCorrectionMinutes, double eyeMetres, double temperatureC, double pressureHpa) {
  Sight sight;
  sight.body = bodyNamed(name);
  sight.instant = Instant::fromUT(julianDayUT);
  sight.limb = limb;
  sight.indexCorrection = indexCorrectionMinutes * kMinuteOfArc;
  sight.heightOfEyeMetres = eyeMetres;
  sight.temperatureC = temperatureC;
  sight.pressureHpa = pressureHpa;
  const BodyAtPosition at = locateBody(sight.body, sight.instant, Observer{latitude, longitude, 0.0});
  double limbAltitude = at.altitude;
  if (limb == Limb::Lower) limbAltitude -= at.semidiameter;
  if (limb == Limb::Upper) limbAltitude += at.semidiameter;
  double apparent = limbAltitude;
  for (int i = 0; i < 20; ++i) apparent = limbAltitude + refractionForAir(apparent, temperatureC, pressureHpa);
  sight.sextantAltitude = apparent + dipOfHorizon(eyeMetres) - sight.indexCorrection;
  return sight;
}

struct PlannedSight {
  const char* body;
  double minutesBeforeLast;  // of time
  Limb limb;
  double indexCorrectionMinutes;
};

struct FixCase {
  const char* name;
  double latitudeDegrees, longitudeDegrees;  // true position at the last sight, east positive
  double lastSightJulianDayUT;
  double courseDegrees, speedKnots;
  std::vector<PlannedSight> sights;
};

const FixCase kFixCases[] = {
    // Evening twilight in the North Atlantic, 2026 March 21 (at 45 N 30 W
    // civil twilight ends at 20h43m UT, nautical at 21h18m): three stars
    // within five minutes, at anchor.
    {"three stars at anchor", 45.0, -30.0, 2461120.5 + 20.9 / 24.0, 0.0, 0.0,
     {{"Sirius", 5.0, Limb::Centre, 1.2}, {"Procyon", 2.5, Limb::Centre, 1.2}, {"Regulus", 0.0, Limb::Centre, 1.2}}},
    // The same stars a quarter of an hour apart while running 15 knots
    // north-east.
    {"three stars with a run", 45.0, -30.0, 2461120.5 + 20.9 / 24.0, 45.0, 15.0,
     {{"Sirius", 30.0, Limb::Centre, -0.8}, {"Procyon", 15.0, Limb::Centre, -0.8}, {"Regulus", 0.0, Limb::Centre, -0.8}}},
    // A running fix by day off Brest: the Sun's lower limb in the morning,
    // then its upper limb near noon, three hours at 10 knots on 200 degrees.
    {"Sun, Sun with a run", 47.5, -6.0, 2461120.5 + 12.0 / 24.0, 200.0, 10.0,
     {{"Sun", 180.0, Limb::Lower, 2.0}, {"Sun", 0.0, Limb::Upper, 2.0}}},
    // The Sun and the Moon in the afternoon of 2026 March 26 with Venus, at
    // anchor in the southern hemisphere.
    {"Sun, Moon, Venus at anchor", -33.9, 18.4, 2461125.5 + 15.0 / 24.0, 0.0, 0.0,
     {{"Sun", 10.0, Limb::Lower, 0.0}, {"Moon", 5.0, Limb::Lower, 0.0}, {"Venus", 0.0, Limb::Centre, 0.0}}},
};

TEST(fix_from_sights_test, known_position_from_a_dr_20_miles_off) {
  resetState();
  resetUiSettings();
  for (const FixCase& c : kFixCases) {
    SCOPED_TRACE(c.name);
    const double latitude = c.latitudeDegrees * kDegree;
    const double longitude = c.longitudeDegrees * kDegree;
    const RunBetweenSights run{c.courseDegrees * kDegree, c.speedKnots};
    std::vector<Sight> sights;
    for (const PlannedSight& planned : c.sights) {
      double shipLatitude = latitude;
      double shipLongitude = longitude;
      moveAlongCourse(shipLatitude, shipLongitude, run.course + kPi, run.speedKnots * planned.minutesBeforeLast / 60.0);
      sights.push_back(sightFrom(planned.body, c.lastSightJulianDayUT - planned.minutesBeforeLast / 1440.0,
                                 shipLatitude, shipLongitude, planned.limb, planned.indexCorrectionMinutes, 3.5, 18.0,
                                 1024.0));
    }
    for (double drBearing : {45.0, 225.0}) {
      double drLatitude = latitude;
      double drLongitude = longitude;
      moveAlongCourse(drLatitude, drLongitude, drBearing * kDegree, 20.0);
      const FixFromSights result = computeFixFromSights(sights, Observer{drLatitude, drLongitude, 0.0}, run);
      ASSERT_TRUE(result.fix.found);
      EXPECT_TRUE(result.converged);
      EXPECT_LT(distanceNm(result.fix.latitude, result.fix.longitude, latitude, longitude), kNauticalMileTolerance)
          << "DR on " << drBearing << ": fix " << result.fix.latitude / kDegree << ", "
          << result.fix.longitude / kDegree;
      if (sights.size() >= 3) {
        ASSERT_TRUE(result.fix.errorNm.has_value());
        EXPECT_LT(*result.fix.errorNm, kNauticalMileTolerance);
      } else {
        EXPECT_FALSE(result.fix.errorNm.has_value());
      }
      // The intercepts of the last round are those of sights taken where
      // the ship was: all but nil.
      for (const ReducedSight& r : result.reductions) EXPECT_LT(std::fabs(r.interceptNm), kNauticalMileTolerance);
    }
  }
}

// A log of years at anchor: 20 000 sights of Sirius, Procyon and Regulus
// taken at 45 N 30 W a sidereal day apart (so each star stands about where
// it stood the evening before), over 18 years and in a shuffled order. From
// a DR 20 NM off the checked fix ends at the place within 0.1 NM, as the
// latest round alone gives it, and names the crossing that measuring every
// pair of its lines names.
TEST(fix_from_sights_test, a_log_of_twenty_thousand_sights_of_many_days) {
  resetState();
  resetUiSettings();
  const double latitude = 45.0 * kDegree;
  const double longitude = -30.0 * kDegree;
  const double last = 2461120.5 + 20.9 / 24.0;
  const double siderealDay = 0.99726957;  // days of UT
  const std::pair<const char*, double> round[] = {{"Sirius", 5.0}, {"Procyon", 2.5}, {"Regulus", 0.0}};
  std::vector<Sight> sights;
  for (int day = 0; static_cast<int>(sights.size()) < 20000; ++day) {
    for (const auto& [name, minutesBefore] : round) {
      const double when = last - day * siderealDay - minutesBefore / 1440.0;
      sights.push_back(sightFrom(name, when, latitude, longitude, Limb::Centre, 0.5, 3.0, 10.0, 1010.0));
    }
  }
  const std::vector<Sight> latest(sights.begin(), sights.begin() + 3);
  std::shuffle(sights.begin(), sights.end(), std::mt19937(17));

  double drLatitude = latitude;
  double drLongitude = longitude;
  moveAlongCourse(drLatitude, drLongitude, 135.0 * kDegree, 20.0);
  const Observer dr{drLatitude, drLongitude, 0.0};
  const RunBetweenSights anchor{0.0, 0.0};
  const CheckedFix many = checkFixFromSights(sights, dr, anchor);
  ASSERT_TRUE(many.found);
  const CheckedFix few = checkFixFromSights(latest, dr, anchor);
  ASSERT_TRUE(few.found);
  EXPECT_LT(distanceNm(many.latitude, many.longitude, latitude, longitude), kNauticalMileTolerance);
  EXPECT_LT(distanceNm(few.latitude, few.longitude, latitude, longitude), kNauticalMileTolerance);
  EXPECT_LE(many.iterations, 5);

  std::vector<double> azimuths;
  for (const CheckedSight& sight : many.sights) azimuths.push_back(sight.fromDeadReckoning.azimuth);
  const WidestCrossing everyPair = widestCrossingOfEveryPair(azimuths);
  EXPECT_EQ(many.crossing.first, everyPair.first);
  EXPECT_EQ(many.crossing.second, everyPair.second);
  EXPECT_EQ(many.crossing.degrees, everyPair.degrees);
}

// The least-squares crossing by itself, on lines from one assumed position:
// 5' toward 000 and 3' toward 090 meet 5 NM north and 3 NM east; a third
// line 2 NM off that point gives the error; parallel and reciprocal lines,
// and a single line, give no fix.
TEST(fix_from_sights_test, crossing_of_lines_by_least_squares) {
  const double apLatitude = 40.0 * kDegree;
  const double apLongitude = -70.0 * kDegree;
  const Instant t = Instant::fromUT(2461120.5);
  const RunBetweenSights anchor{0.0, 0.0};
  const Fix two = fixFromLines({{apLatitude, apLongitude, 0.0, 5.0, t}, {apLatitude, apLongitude, kHalfPi, 3.0, t}},
                               anchor);
  ASSERT_TRUE(two.found);
  EXPECT_NEAR(two.latitude, apLatitude + 5.0 * kMinuteOfArc, 1e-9);
  EXPECT_NEAR(two.longitude, apLongitude + 3.0 * kMinuteOfArc / std::cos(apLatitude), 1e-9);
  EXPECT_FALSE(two.errorNm.has_value());

  // Three lines toward 000, 120 and 240, each of intercept 0 but the last
  // moved 3 NM: the normal matrix is 1.5 times the unit matrix, so the fix
  // moves 3 / 1.5 = 2 NM toward 240, and every line is then 1 NM from it.
  const Fix three = fixFromLines({{apLatitude, apLongitude, 0.0, 0.0, t},
                                  {apLatitude, apLongitude, 120.0 * kDegree, 0.0, t},
                                  {apLatitude, apLongitude, 240.0 * kDegree, 3.0, t}},
                                 anchor);
  ASSERT_TRUE(three.found);
  ASSERT_TRUE(three.errorNm.has_value());
  EXPECT_NEAR(*three.errorNm, 1.0, 1e-9);
  EXPECT_NEAR(distanceNm(three.latitude, three.longitude, apLatitude, apLongitude), 2.0, 1e-3);

  // A line advanced by a run: the morning line toward 090, advanced 30 NM
  // on 000, then a noon line toward 180 at the same assumed position.
  const Fix running = fixFromLines({{apLatitude, apLongitude, kHalfPi, 0.0, t},
                                    {apLatitude + 30.0 * kMinuteOfArc, apLongitude, kPi, 0.0, t.plusDays(3.0 / 24.0)}},
                                   RunBetweenSights{0.0, 10.0});
  ASSERT_TRUE(running.found);
  EXPECT_NEAR(running.latitude, apLatitude + 30.0 * kMinuteOfArc, 1e-9);
  EXPECT_NEAR(running.longitude, apLongitude, 1e-6);

  for (double second : {0.0, 1.0, 180.0, 181.0}) {
    SCOPED_TRACE(second);
    const Fix parallel =
        fixFromLines({{apLatitude, apLongitude, 0.0, 0.0, t}, {apLatitude, apLongitude, second * kDegree, 4.0, t}},
                     anchor);
    EXPECT_FALSE(parallel.found);
    // The reason as figures: the lines' widest crossing (the azimuths 0 and
    // 181 cross at 1 degree) and the 2 degrees a fix needs.
    ASSERT_TRUE(parallel.problem.has_value());
    EXPECT_EQ(parallel.problem->kind, NoFixReason::Kind::NearlyParallel);
    EXPECT_NEAR(parallel.problem->crossingDegrees, std::fmod(second, 180.0), 1e-9);
    EXPECT_EQ(parallel.problem->neededDegrees, 2.0);
  }
  const Fix single = fixFromLines({{apLatitude, apLongitude, 0.0, 0.0, t}}, anchor);
  EXPECT_FALSE(single.found);
  ASSERT_TRUE(single.problem.has_value());
  EXPECT_EQ(single.problem->kind, NoFixReason::Kind::TooFewSights);
}

// Names match without case, blanks or punctuation; the Earth and unknown
// names match nothing.
TEST(fix_from_sights_test, body_names) {
  EXPECT_EQ(bodyNamed("sun").kind, SightBody::Kind::Sun);
  EXPECT_EQ(bodyNamed("MOON").kind, SightBody::Kind::Moon);
  EXPECT_EQ(bodyNamed("Jupiter").planet, Body::Jupiter);
  EXPECT_EQ(bodyNamed("rigil kent").name, "Rigil Kent.");
  EXPECT_EQ(bodyNamed("Kaus-Aust").name, "Kaus Aust.");
  EXPECT_EQ(bodyNamed("ALDEBARAN").kind, SightBody::Kind::Star);
  for (const char* name : {"Earth", "Vulcan", "", "..."}) EXPECT_FALSE(findSightBody(name).has_value()) << name;
}

// Bennett's refraction at 10 degrees C and 1010 hPa: 28.754' at an apparent
// altitude of 0 deg 30' (Meeus, Astronomical Algorithms, example 16.a), about
// 34.5' at the horizon and 1.0' at 45 degrees (the nautical almanac's star
// column); a cold, heavy air refracts more, by the factor of the additional
// refraction table.
TEST(fix_from_sights_test, refraction_for_the_air) {
  EXPECT_NEAR(refractionForAir(0.5 * kDegree, 10.0, 1010.0), 28.754 * kMinuteOfArc, 0.001 * kMinuteOfArc);
  EXPECT_NEAR(refractionForAir(45.0 * kDegree, 10.0, 1010.0), 1.0 * kMinuteOfArc, 0.05 * kMinuteOfArc);
  EXPECT_NEAR(refractionForAir(0.0, 10.0, 1010.0), 34.5 * kMinuteOfArc, 0.1 * kMinuteOfArc);
  EXPECT_NEAR(refractionForAir(10.0 * kDegree, -10.0, 1040.0) / refractionForAir(10.0 * kDegree, 10.0, 1010.0),
              (1040.0 / 1010.0) * (283.0 / 263.0), 1e-12);
  EXPECT_EQ(refractionForAir(-2.0 * kDegree, 10.0, 1010.0), 0.0);
}

}  // namespace
