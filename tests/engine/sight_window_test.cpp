// The window of a fix: the sights of the hours that end at the latest one,
// a sight exactly the window's length older kept (times are logged to the
// second), one a second older left out; no window keeps every sight.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sight_window.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// Sights at the given offsets (days) from 2027 March 15, 20 h UT, as the
// log reads them: each instant from its Julian day.
std::vector<Sight> sightsAt(const std::vector<double>& offsets) {
  std::vector<Sight> sights;
  for (double offset : offsets) {
    Sight sight;
    sight.instant = Instant::fromUT(2461480.5 + 20.0 / 24.0 + offset);
    sights.push_back(sight);
  }
  return sights;
}

TEST(sight_window_test, the_hours_up_to_the_latest_sight) {
  struct Case {
    const char* what;
    std::vector<double> offsets;  // days; not in time order
    double hours;
    std::vector<std::size_t> kept;
  };
  const Case cases[] = {
      {"twelve hours: the sight 12 h older kept, 12 h 1 s left out",
       {-0.5 - kSecond, -0.25, 0.0, -0.5},
       12.0,
       {1, 2, 3}},
      {"the latest sight logged first", {0.0, -2.0, -0.1}, 12.0, {0, 2}},
      {"a running fix over three hours", {-0.125, -0.0625, 0.0}, 3.0, {0, 1, 2}},
      {"0 hours: every sight, a year old too", {-365.0, -1.0, 0.0}, 0.0, {0, 1, 2}},
      {"no hours given (NaN): every sight", {-30.0, 0.0}, std::numeric_limits<double>::quiet_NaN(), {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Sight> sights = sightsAt(c.offsets);
    const SightWindow window = selectSightWindow(sights, c.hours);
    EXPECT_EQ(window.indices, c.kept);
    EXPECT_EQ(window.sights.size(), c.kept.size());
    EXPECT_EQ(window.leftOut, sights.size() - c.kept.size());
    const Instant start = sightWindowStart(sights, c.hours);
    for (std::size_t i = 0; i < sights.size(); ++i) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
      EXPECT_EQ(inWindow(sights[i].instant, start), kept) << "sight " << i;
    }
  }
  EXPECT_TRUE(selectSightWindow({}, 12.0).sights.empty());
  // No sights: an instant before any, which every sight is in.
  EXPECT_TRUE(inWindow(Instant::fromUT(0.0), sightWindowStart({}, 12.0)));
}

}  // namespace
