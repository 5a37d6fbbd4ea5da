// The events of a whole year (2027, every standard latitude, every seventh
// day) against those the almanac gave before the Sun's three altitudes and
// the 31 latitudes shared their search:
// tests/fixtures/almanac/events_2027.txt, the events CSV of
//   tolmera almanac --from 2027-01-01 --days 365 --format csv --table events
// (commit 58f6009) reduced to "MMDD latitude event hh:mm:ss" or
// "MMDD latitude event state", one line for each time or state. The same
// states, the same number of times, each within a second (the fixture is
// rounded to the second).
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_compute.h"

namespace {

constexpr double kSecondInHours = 1.0 / 3600.0;

using Key = std::tuple<int, int, std::string>;  // MMDD, latitude, event

TEST(almanac_events_year, the_events_of_2027_are_unchanged_within_a_second) {
  std::ifstream in(TOLMERA_TEST_FIXTURES "/almanac/events_2027.txt");
  ASSERT_TRUE(in.good());
  std::map<Key, std::vector<std::string>> expected;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int date = 0, latitude = 0;
    std::string event, value;
    words >> date >> latitude >> event >> value;
    expected[{date, latitude, event}].push_back(value);
  }
  ASSERT_GT(expected.size(), 10000u);

  const std::vector<AlmanacDay> days = computeAlmanacDays(AlmanacDate{2027, 1, 1}, 365);
  std::size_t compared = 0;
  for (std::size_t d = 0; d < days.size(); d += 7) {
    const AlmanacDay& day = days[d];
    for (const LatitudeEvents& row : day.events) {
      for (int e = 0; e < kAlmanacEventCount; ++e) {
        const std::string name = almanacEventName(static_cast<AlmanacEvent>(e));
        const Key key{day.month * 100 + day.day, static_cast<int>(row.latitude), name};
        SCOPED_TRACE(std::to_string(day.month) + "-" + std::to_string(day.day) + " " +
                     std::to_string(row.latitude) + " " + name);
        const auto found = expected.find(key);
        ASSERT_NE(found, expected.end());
        const std::vector<std::string>& values = found->second;
        const EventTime& event = row.events[static_cast<std::size_t>(e)];
        if (event.state != EventState::Times) {
          ASSERT_EQ(values.size(), 1u);
          EXPECT_EQ(values[0], eventStateName(event.state));
        } else {
          ASSERT_EQ(values.size(), event.hours.size());
          for (std::size_t i = 0; i < values.size(); ++i) {
            int h = 0, m = 0, s = 0;
            ASSERT_EQ(std::sscanf(values[i].c_str(), "%d:%d:%d", &h, &m, &s), 3) << values[i];
            EXPECT_NEAR(event.hours[i], h + m / 60.0 + s / 3600.0, 1.0 * kSecondInHours) << values[i];
          }
        }
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, expected.size());
}

}  // namespace
