// The plan of a round of sights: what it lists and how it picks three stars.
#include "engine/sight_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"

namespace {

PlanEntry star(const std::string& name, double altitudeDegrees, double azimuthDegrees, double magnitude) {
  PlanEntry e;
  e.body.kind = SightBody::Kind::Star;
  e.body.name = name;
  e.altitude = altitudeDegrees * kRadiansPerDegree;
  e.azimuth = azimuthDegrees * kRadiansPerDegree;
  e.magnitude = magnitude;
  return e;
}

std::vector<std::string> names(const std::vector<PlanEntry>& entries, const std::vector<std::size_t>& chosen) {
  std::vector<std::string> out;
  for (std::size_t i : chosen) out.push_back(entries[i].body.name);
  return out;
}

TEST(sight_plan_test, three_stars_well_spread_then_bright) {
  struct Case {
    const char* what;
    std::vector<PlanEntry> entries;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the brightest of the well-spread sets",
       {star("A", 30, 10, 2.0), star("B", 30, 130, 2.0), star("C", 30, 250, 2.0), star("D", 40, 20, 0.1),
        star("E", 40, 140, 0.2), star("F", 40, 260, 0.3)},
       {"D", "E", "F"}},
      {"a bright star out of the height band is left out",
       {star("A", 30, 10, 2.0), star("B", 30, 130, 2.0), star("C", 30, 250, 2.0), star("Low", 12, 20, -1.5),
        star("High", 70, 140, -1.0)},
       {"A", "B", "C"}},
      {"no well-spread set: the smallest largest gap",
       {star("A", 30, 0, 1.0), star("B", 30, 40, 1.0), star("C", 30, 80, 1.0), star("D", 30, 220, 3.0)},
       {"A", "C", "D"}},
      {"two stars only: none", {star("A", 30, 0, 1.0), star("B", 30, 120, 1.0)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names(c.entries, suggestThreeStars(c.entries)), c.expected);
  }
  // Planets are listed but never suggested.
  std::vector<PlanEntry> withPlanet = {star("A", 30, 10, 2.0), star("B", 30, 130, 2.0), star("C", 30, 250, 2.0),
                                       star("Venus", 30, 20, -4.0)};
  withPlanet.back().body.kind = SightBody::Kind::Planet;
  EXPECT_EQ(names(withPlanet, suggestThreeStars(withPlanet)), (std::vector<std::string>{"A", "B", "C"}));
}

// Evening nautical twilight at 45 N 30 W, 2026 March 21, 20h54m UT: every
// listed body between 10 and 75 degrees, in the order of azimuth, and three
// suggested stars between 15 and 65 degrees whose gaps lie within 30 degrees
// of 120. The twilight of the local day: civil ends 20h43m, nautical 21h18m
// UT (within a minute of the peer values of twilight_peer_test).
TEST(sight_plan_test, evening_twilight_in_the_north_atlantic) {
  resetState();
  resetUiSettings();
  const double at = 2461120.5 + 20.9 / 24.0;
  const double longitude = -30.0 * kRadiansPerDegree;
  const double midnight = 2461120.5 + 2.0 / 24.0;
  const SightPlan plan = computeSightPlan(Instant::fromUT(at), Observer{45.0 * kRadiansPerDegree, longitude, 0.0},
                                          Instant::fromUT(midnight));
  ASSERT_GE(plan.usable.size(), 10u);
  for (std::size_t i = 0; i < plan.usable.size(); ++i) {
    const PlanEntry& e = plan.usable[i];
    EXPECT_GE(e.altitude, 10.0 * kRadiansPerDegree) << e.body.name;
    EXPECT_LE(e.altitude, 75.0 * kRadiansPerDegree) << e.body.name;
    if (i > 0) {
      EXPECT_LE(plan.usable[i - 1].azimuth, e.azimuth);
    }
  }
  ASSERT_EQ(plan.suggested.size(), 3u);
  std::vector<double> zn;
  for (std::size_t s : plan.suggested) {
    EXPECT_EQ(plan.usable[s].body.kind, SightBody::Kind::Star);
    EXPECT_GE(plan.usable[s].altitude, 15.0 * kRadiansPerDegree);
    EXPECT_LE(plan.usable[s].altitude, 65.0 * kRadiansPerDegree);
    zn.push_back(plan.usable[s].azimuth * kDegreesPerRadian);
  }
  std::sort(zn.begin(), zn.end());
  for (double gap : {zn[1] - zn[0], zn[2] - zn[1], 360.0 - (zn[2] - zn[0])}) EXPECT_NEAR(gap, 120.0, 30.0);
  ASSERT_TRUE(plan.twilight.civil.ends.has_value());
  ASSERT_TRUE(plan.twilight.nautical.ends.has_value());
  EXPECT_NEAR(plan.twilight.civil.ends->julianDayUT(), 2461120.5 + (20.0 + 43.0 / 60.0) / 24.0, 1.0 / 1440.0);
  EXPECT_NEAR(plan.twilight.nautical.ends->julianDayUT(), 2461120.5 + (21.0 + 17.5 / 60.0) / 24.0, 1.0 / 1440.0);
}

}  // namespace
