// Runs the driver for the Sun, the Moon and the four planets at every
// latitude from -89 to +89 degrees on the solstices and equinoxes of 2000 to
// 2030: every call returns, and the rise, transit and set times are within
// range or the status says the body stays up or down all day.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/driver.h"
#include "engine/state.h"

namespace {

// One test per year, so that the years run side by side under ctest -j. A
// sanitizer build runs many times slower: there the sweep takes every fourth
// latitude of every fifth year.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLatitudeStep = 4;
constexpr int kYearStep = 5;
#else
constexpr int kLatitudeStep = 1;
constexpr int kYearStep = 1;
#endif
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2030;

struct Body {
  int16 index;
  const char* word;
};

void expectTimesInRange(int16 status, float rise, float transit, float set, const std::string& where) {
  ASSERT_TRUE(status == kRisesAndSets || status == kAboveHorizonAllDay || status == kBelowHorizonAllDay)
      << where << " status " << status;
  const float day = static_cast<float>(kTwoPi);
  ASSERT_TRUE(std::isfinite(transit)) << where;
  // A corrected transit may end a little outside the day; never far.
  ASSERT_GT(transit, -0.1f * day) << where;
  ASSERT_LT(transit, 1.1f * day) << where;
  if (status == kRisesAndSets) {
    ASSERT_TRUE(rise >= 0.0f && rise <= day) << where << " rise " << rise;
    ASSERT_TRUE(set >= 0.0f && set <= day) << where << " set " << set;
  }
}

class DriverSweepTest : public ::testing::TestWithParam<int> {};

TEST_P(DriverSweepTest, every_latitude_on_solstices_and_equinoxes) {
  resetState();
  const int year = GetParam();
  const Body bodies[] = {{0, "Sun"}, {0, "Moon"}, {1, "Alm"}, {3, "Alm"}, {4, "Alm"}, {5, "Alm"}};
  const int months[] = {3, 6, 9, 12};
  const double days[] = {20.0, 21.0, 22.0, 21.0};
  int calls = 0;
  int statusCount[3] = {0, 0, 0};
  {
    for (int q = 0; q < 4; ++q) {
      CalendarDate date{static_cast<int16>(year), static_cast<int16>(months[q]), days[q] + 0.5};
      for (int latitude = -89; latitude <= 89; latitude += kLatitudeStep) {
        for (const Body& body : bodies) {
          state.observerLatitude = latitude * kRadiansPerDegree;
          state.observerLongitude = 0.3;
          state.observerHeight = 10.0;
          state.timeZone = 1.0;
          state.instantDate = date;
          state.instantDate0 = date;
          state.instantDate0.day = std::floor(date.day);
          state.julianDay = calendarToJulianDay(date);
          state.bodyIndex = body.index;
          state.modeWord = body.word;
          computeEphemeris();
          ++calls;
          const std::string where = std::to_string(year) + "-" + std::to_string(months[q]) + " lat " +
                                    std::to_string(latitude) + " " + body.word + " " +
                                    std::to_string(body.index);
          if (std::string(body.word) == "Moon") {
            expectTimesInRange(state.moonRiseSetStatus, state.moonRiseTime, state.moonTransitTime,
                               state.moonSetTime, where);
            ++statusCount[state.moonRiseSetStatus];
          } else {
            expectTimesInRange(state.riseSetStatus, state.riseTime, state.transitTime, state.setTime, where);
            ++statusCount[state.riseSetStatus];
          }
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  EXPECT_EQ(calls, 4 * (178 / kLatitudeStep + 1) * 6);
  // Polar days and nights do occur in the sweep.
  EXPECT_GT(statusCount[kAboveHorizonAllDay], 0);
  EXPECT_GT(statusCount[kBelowHorizonAllDay], 0);
  EXPECT_GT(statusCount[kRisesAndSets], statusCount[kAboveHorizonAllDay]);
}

INSTANTIATE_TEST_SUITE_P(Years, DriverSweepTest, ::testing::Range(kFirstYear, kLastYear + 1, kYearStep),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace

namespace {

// The poles themselves and dates far from the present (where the series are
// extrapolated): still every call returns with a status of 0, 1 or 2.
TEST(driver_sweep_test, poles_and_distant_dates) {
  resetState();
  const Body bodies[] = {{0, "Sun"}, {0, "Moon"}, {3, "Alm"}, {5, "Alm"}};
  const int years[] = {-3000, -500, 0, 1000, 1582, 1900, 2100, 3000, 6000};
  const double latitudes[] = {-90.0, -66.56, 0.0, 66.56, 90.0};
  for (int year : years) {
    for (int month = 1; month <= 12; month += 3) {
      for (double latitude : latitudes) {
        for (const Body& body : bodies) {
          const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month), 15.25};
          state.observerLatitude = latitude * kRadiansPerDegree;
          state.observerLongitude = -1.0;
          state.timeZone = -3.0;
          state.instantDate = date;
          state.instantDate0 = date;
          state.instantDate0.day = 15.0;
          state.julianDay = calendarToJulianDay(date);
          state.bodyIndex = body.index;
          state.modeWord = body.word;
          computeEphemeris();
          const std::string where = std::to_string(year) + "-" + std::to_string(month) + " lat " +
                                    std::to_string(latitude) + " " + body.word;
          if (std::string(body.word) == "Moon") {
            expectTimesInRange(state.moonRiseSetStatus, state.moonRiseTime, state.moonTransitTime,
                               state.moonSetTime, where);
          } else {
            expectTimesInRange(state.riseSetStatus, state.riseTime, state.transitTime, state.setTime, where);
          }
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace
