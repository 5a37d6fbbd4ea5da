// The summary screen on days when a body does not rise or does not set
// within the local day: the Moon about once a month each, the Sun near the
// polar circle around the solstice. The missing time shows as the dash text;
// the other two times and a neighbouring normal day stay right.
//
// Reference values: PyEphem 4.1.4 (Debian python3-ephem), observer at height
// 0 with pressure 0 (no refraction of its own) and horizon -0:34; the Sun and
// the Moon by the upper limb (PyEphem's default, the Moon topocentric),
// which matches the standard altitudes used here. Times are minutes after
// local midnight; "next rising/transit/setting" searched from that midnight,
// an event at or after the next midnight counted as none.
//   Greenwich (51.4769 N, 0 E, zone 0)
//     2024-01-03 Moon: no rise, transit 321.50, set 686.35
//     2024-02-01 Moon: no rise, transit 277.19, set 593.54
//     2024-01-17 Moon: rise 646.56, transit 1052.98, no set
//     2024-02-15 Moon: rise 561.44, transit 1026.70, no set
//     2024-01-10 Moon: rise 470.14, transit 667.87, set 866.43
//   Sydney (33.8688 S, 151.2093 E, zone +10)
//     2024-01-05 Moon: no rise, transit 379.47, set 777.37
//     2024-02-05 Moon: no rise, transit 439.44, set 893.34
//     2024-01-19 Moon: rise 801.84, transit 1125.15, no set
//     2024-02-18 Moon: rise 871.99, transit 1160.70, no set
//     2024-01-10 Moon: rise 175.04, transit 636.44, set 1099.29
//   66 N, 25 E (zone +2), near the polar circle
//     2024-06-10 Sun: rise 46.07, transit 739.56, no set (it set at 23:52 on
//       June 9 and sets next at 00:01 on June 11)
//     2024-06-09 Sun: rise 52.27, transit 739.36, set 1432.59
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scripted_backend.h"
#include "ui/formatting.h"
#include "screens/summary_screen.h"
#include "summary_support.h"

namespace {

using summary_test::minutesAt;
using summary_test::screenText;

constexpr double kMinute = 1.0;
constexpr double kTolerance = 2.0 * kMinute;
constexpr double kNone = -1.0;  // the event does not happen that day

// Column offsets in the Sun's and the Moon's rise lines, from column 5.
constexpr std::size_t kRiseAt = 13;
constexpr std::size_t kTransitAt = 31;
constexpr std::size_t kSetAt = 45;
constexpr int kSunRow = 8;
constexpr int kMoonRow = 10;

struct ReferenceDay {
  const char* place;
  double latitude, longitudeEast, zone;  // degrees, hours
  int year, month, day;
  int row;  // kSunRow or kMoonRow
  double rise, transit, set;  // minutes after local midnight, or kNone
};

const ReferenceDay kDays[] = {
    {"Greenwich", 51.4769, 0.0, 0.0, 2024, 1, 3, kMoonRow, kNone, 321.50, 686.35},
    {"Greenwich", 51.4769, 0.0, 0.0, 2024, 2, 1, kMoonRow, kNone, 277.19, 593.54},
    {"Greenwich", 51.4769, 0.0, 0.0, 2024, 1, 17, kMoonRow, 646.56, 1052.98, kNone},
    {"Greenwich", 51.4769, 0.0, 0.0, 2024, 2, 15, kMoonRow, 561.44, 1026.70, kNone},
    {"Greenwich", 51.4769, 0.0, 0.0, 2024, 1, 10, kMoonRow, 470.14, 667.87, 866.43},
    {"Sydney", -33.8688, 151.2093, 10.0, 2024, 1, 5, kMoonRow, kNone, 379.47, 777.37},
    {"Sydney", -33.8688, 151.2093, 10.0, 2024, 2, 5, kMoonRow, kNone, 439.44, 893.34},
    {"Sydney", -33.8688, 151.2093, 10.0, 2024, 1, 19, kMoonRow, 801.84, 1125.15, kNone},
    {"Sydney", -33.8688, 151.2093, 10.0, 2024, 2, 18, kMoonRow, 871.99, 1160.70, kNone},
    {"Sydney", -33.8688, 151.2093, 10.0, 2024, 1, 10, kMoonRow, 175.04, 636.44, 1099.29},
    {"66 N 25 E", 66.0, 25.0, 2.0, 2024, 6, 10, kSunRow, 46.07, 739.56, kNone},
    {"66 N 25 E", 66.0, 25.0, 2.0, 2024, 6, 9, kSunRow, 52.27, 739.36, 1432.59},
};

class summary_missing_event_test : public ::testing::Test {
 protected:
  void SetUp() override {
    summary_test::prepareProgram(Language::English);
    installScriptedKeys("");
  }
  void TearDown() override { unpinClock(); }
};

void expectTime(const std::string& line, std::size_t at, double expected, const std::string& what) {
  if (expected == kNone) {
    EXPECT_EQ(line.substr(at, 6), kNoEventTime) << what << ": " << line;
  } else {
    const int shown = minutesAt(line, at);
    ASSERT_GE(shown, 0) << what << ": " << line;
    EXPECT_NEAR(shown, expected, kTolerance) << what << ": " << line;
  }
}

TEST_F(summary_missing_event_test, dash_in_place_of_a_missing_rise_or_set) {
  for (const ReferenceDay& d : kDays) {
    const Session session = summary_test::sessionAt(d.latitude, d.longitudeEast, d.zone,
                                                    ClockReading{d.year, d.month, d.day, 12, 0, 0});
    summary_test::showSummary(session);
    const std::string line = screenText(d.row, 5);
    const std::string where = std::string(d.place) + " " + std::to_string(d.year) + "-" +
                              std::to_string(d.month) + "-" + std::to_string(d.day);
    ASSERT_GT(line.size(), kSetAt + 5) << where << ": " << line;
    expectTime(line, kRiseAt, d.rise, where + " rise");
    expectTime(line, kTransitAt, d.transit, where + " transit");
    expectTime(line, kSetAt, d.set, where + " set");
    // The dash keeps the columns: the line is as long as one with all times.
    EXPECT_EQ(line.size(), kSetAt + 6) << where << ": " << line;
  }
}

}  // namespace
