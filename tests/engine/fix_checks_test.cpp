// The checks of a fix as figures: each warning's kind, the sight it names
// and its value and limit, and the reason a round gives no fix. The sights
// are those bench/peers/pyephem_sights.py made with PyEphem 4.1.4 for a ship
// at anchor at 45°12'N 30°36'W (index correction +1.5', eye 3 m, 10 C and
// 1010 hPa), as tests/almanac/fix_peer_test.cpp reads them; the figures a
// check is about are PyEphem's where it gives them
// (bench/peers/pyephem_fix_checks.py).
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "engine/fix_assessment.h"
#include "engine/fix_from_sights.h"
#include "engine/sight_observation.h"
#include "support/program_state.h"

namespace {

constexpr double kDegree = kRadiansPerDegree;
constexpr double kShipLatitude = 45.2 * kDegree;
constexpr double kShipLongitude = -30.6 * kDegree;
// The DR of pyephem_sights.py: 20 NM from the ship on 210 degrees.
const Observer kDeadReckoning{44.911325 * kDegree, -30.835932 * kDegree, 0.0};
const RunBetweenSights kAtAnchor{0.0, 0.0};

// A sight as the log gives it: body, 2027-03-DD hh:mm:ss UT, Hs.
Sight logged(const char* name, int day, int hour, int minute, int hsDegrees, double hsMinutes,
             Limb limb = Limb::Centre) {
  Sight sight;
  const std::optional<SightBody> body = findSightBody(name);
  EXPECT_TRUE(body.has_value()) << name;
  sight.body = body.value_or(SightBody{});
  sight.instant = Instant::fromCalendarUT(2027, 3, day, hour, minute, 0.0);
  sight.sextantAltitude = (hsDegrees + hsMinutes / 60.0) * kDegree;
  sight.limb = limb;
  sight.indexCorrection = 1.5 / 60.0 * kDegree;
  sight.heightOfEyeMetres = 3.0;
  sight.temperatureC = 10.0;
  sight.pressureHpa = 1010.0;
  return sight;
}

std::vector<Sight> morningStars() {
  return {logged("Vega", 16, 7, 5, 66, 52.609), logged("Arcturus", 16, 7, 7, 50, 41.105),
          logged("Altair", 16, 7, 9, 35, 23.796)};
}

std::vector<const FixWarning*> warningsOf(const CheckedFix& fix, FixWarning::Kind kind) {
  std::vector<const FixWarning*> found;
  for (const FixWarning& w : fix.warnings) {
    if (w.kind == kind) found.push_back(&w);
  }
  return found;
}

class fix_checks_test : public ::testing::Test {
 protected:
  void SetUp() override { resetState(); }
};

// Good sights from a DR 250 NM due north of the ship: the fix is the
// ship's position, each intercept over 30 NM is said with its figure
// (PyEphem: +43.80, +132.38, +115.96 NM toward), and the fix's distance
// from the DR with the 200 NM limit. Nothing else is wrong.
TEST_F(fix_checks_test, a_dr_far_out_gives_its_intercepts_and_its_distance) {
  const Observer farNorth{kShipLatitude + 250.0 / 60.0 * kDegree, kShipLongitude, 0.0};
  const CheckedFix fix = checkFixFromSights(morningStars(), farNorth, kAtAnchor);
  ASSERT_TRUE(fix.found);
  EXPECT_FALSE(fix.noFixReason.has_value());
  const double peerIntercepts[] = {43.80, 132.38, 115.96};
  const std::vector<const FixWarning*> intercepts = warningsOf(fix, FixWarning::Kind::LargeIntercept);
  ASSERT_EQ(intercepts.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(intercepts[i]->sight, std::optional<std::size_t>(i));
    EXPECT_NEAR(intercepts[i]->value, peerIntercepts[i], 0.1);
    EXPECT_EQ(intercepts[i]->limit, kLargestInterceptNm);
  }
  const std::vector<const FixWarning*> far = warningsOf(fix, FixWarning::Kind::FarFromDr);
  ASSERT_EQ(far.size(), 1u);
  EXPECT_FALSE(far[0]->sight.has_value());
  EXPECT_NEAR(far[0]->value, 250.0, 0.2);
  EXPECT_EQ(far[0]->limit, kLargestRunFromDrNm);
  EXPECT_EQ(fix.warnings.size(), 4u);
}

// Two Sun sights 40 minutes apart (Zn 123.8 and 133.3, PyEphem) cross at
// 9.5 degrees: a fix, with the poor cut naming the two lines.
TEST_F(fix_checks_test, a_poor_cut_gives_the_crossing_and_both_lines) {
  const std::vector<Sight> sights = {logged("Sun", 15, 11, 0, 26, 17.304, Limb::Lower),
                                     logged("Sun", 15, 11, 40, 31, 46.503, Limb::Lower)};
  const CheckedFix fix = checkFixFromSights(sights, kDeadReckoning, kAtAnchor);
  ASSERT_TRUE(fix.found);
  ASSERT_EQ(fix.warnings.size(), 1u);
  const FixWarning& cut = fix.warnings[0];
  EXPECT_EQ(cut.kind, FixWarning::Kind::PoorCut);
  EXPECT_NEAR(cut.value, 9.5, 0.1);
  EXPECT_EQ(cut.limit, kPoorCutDegrees);
  EXPECT_EQ(cut.sight, std::optional<std::size_t>(1));
  EXPECT_EQ(cut.otherSight, std::optional<std::size_t>(0));
}

// A star below the horizon at its time (Sirius written for Arcturus): its
// Hc at the DR is said (PyEphem: -51.124 degrees), and its intercept.
TEST_F(fix_checks_test, a_body_below_the_horizon_gives_its_altitude) {
  std::vector<Sight> sights = morningStars();
  sights[1] = logged("Sirius", 16, 7, 7, 50, 41.105);
  const CheckedFix fix = checkFixFromSights(sights, kDeadReckoning, kAtAnchor);
  const std::vector<const FixWarning*> below = warningsOf(fix, FixWarning::Kind::BelowHorizon);
  ASSERT_EQ(below.size(), 1u);
  EXPECT_EQ(below[0]->sight, std::optional<std::size_t>(1));
  EXPECT_NEAR(below[0]->value, -51.124 * kDegree, 0.002 * kDegree);
  const std::vector<const FixWarning*> intercepts = warningsOf(fix, FixWarning::Kind::LargeIntercept);
  ASSERT_FALSE(intercepts.empty());
  EXPECT_EQ(intercepts[0]->sight, std::optional<std::size_t>(1));
}

// One of four stars 12' wrong (Hamal's Hs): the lines no longer meet, and
// the residuals over 3 NM are said with their figures, which are those of
// the fix's table. At a least-squares fix the residuals, weighed by the
// lines' directions, sum to nothing.
TEST_F(fix_checks_test, a_wrong_sight_gives_the_residuals_over_the_limit) {
  const std::vector<Sight> sights = {logged("Sirius", 15, 20, 50, 27, 50.469), logged("Regulus", 15, 20, 53, 31, 50.992),
                                     logged("Hamal", 15, 20, 57, 34, 15.348), logged("Kochab", 15, 21, 1, 34, 54.895)};
  const CheckedFix fix = checkFixFromSights(sights, kDeadReckoning, kAtAnchor);
  ASSERT_TRUE(fix.found);
  double east = 0.0, north = 0.0;
  for (const CheckedSight& c : fix.sights) {
    ASSERT_TRUE(c.residualNm.has_value());
    east += *c.residualNm * std::sin(c.fromDeadReckoning.azimuth);
    north += *c.residualNm * std::cos(c.fromDeadReckoning.azimuth);
  }
  EXPECT_NEAR(east, 0.0, 0.1);
  EXPECT_NEAR(north, 0.0, 0.1);
  const std::vector<const FixWarning*> residuals = warningsOf(fix, FixWarning::Kind::LargeResidual);
  ASSERT_FALSE(residuals.empty());
  bool hamal = false;
  for (const FixWarning* w : residuals) {
    ASSERT_TRUE(w->sight.has_value());
    EXPECT_EQ(w->value, *fix.sights[*w->sight].residualNm);
    EXPECT_GT(std::fabs(w->value), kLargestResidualNm);
    EXPECT_EQ(w->limit, kLargestResidualNm);
    hamal = hamal || *w->sight == 2;
  }
  EXPECT_TRUE(hamal);
}

// No fix, and why: two sights of one star a minute apart cross at a
// fraction of a degree (Sirius moves some 0.2 degrees of azimuth in a
// minute); a fix is over a pole when the lines meet past it.
TEST_F(fix_checks_test, the_reasons_for_no_fix) {
  const std::vector<Sight> parallel = {logged("Sirius", 15, 19, 20, 40, 0.0), logged("Sirius", 15, 19, 21, 40, 5.0)};
  const CheckedFix nearlyParallel = checkFixFromSights(parallel, kDeadReckoning, kAtAnchor);
  EXPECT_FALSE(nearlyParallel.found);
  ASSERT_TRUE(nearlyParallel.noFixReason.has_value());
  EXPECT_EQ(nearlyParallel.noFixReason->kind, NoFixReason::Kind::NearlyParallel);
  EXPECT_LT(nearlyParallel.noFixReason->crossingDegrees, 0.5);
  EXPECT_EQ(nearlyParallel.noFixReason->neededDegrees, kSmallestCrossingDegrees);

  // The round of five bodies of 2027-03-15 from a DR at 10 N 170 E, half a
  // world from where they were taken.
  const std::vector<Sight> round = {logged("Sun", 15, 18, 42, 12, 30.5, Limb::Lower),
                                    logged("Sirius", 15, 19, 20, 40, 0.0), logged("Betelgeuse", 15, 19, 25, 52, 10.0),
                                    logged("Venus", 15, 19, 30, 8, 5.0), logged("Moon", 15, 19, 35, 44, 12.3, Limb::Upper)};
  const CheckedFix overPole =
      checkFixFromSights(round, Observer{10.0 * kDegree, 170.0 * kDegree, 0.0}, kAtAnchor);
  EXPECT_FALSE(overPole.found);
  ASSERT_TRUE(overPole.noFixReason.has_value());
  EXPECT_EQ(overPole.noFixReason->kind, NoFixReason::Kind::BeyondPole);
  EXPECT_GT(std::fabs(overPole.noFixReason->latitude), kPi / 2.0);
}

}  // namespace
