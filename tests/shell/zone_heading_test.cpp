// The time-zone heading: the label, "+" for a zone not below -0.0001 h, and
// the zone in hours and minutes through the time formatter.
#include <string>

#include <gtest/gtest.h>

#include "engine/state.h"
#include "platform/screen.h"
#include "ui/windows.h"

namespace {

TEST(zone_heading_test, shows_the_zone_in_hours_and_minutes) {
  struct Case {
    double zone;  // hours
    const char* shown;
  };
  const Case cases[] = {
      {0.0, "Local times, zone UT + 0h  0m"},
      {5.5, "Local times, zone UT + 5h 30m"},
      {-5.5, "Local times, zone UT - 5h 30m"},
      {-0.00005, "Local times, zone UT + 0h  0m"},  // above -0.0001 h: "+"
      {12.75, "Local times, zone UT +12h 45m"},
      {-10.0, "Local times, zone UT -10h  0m"},
  };
  for (const auto& c : cases) {
    resetState();
    screen::reset();
    state.normalBackground = 1;
    state.uiStrings[191] = "Local times, zone UT ";
    state.timeZone = c.zone;
    std::string z = "Z";
    showHeading(z, 4);
    const std::string row = screen::rowText(4);
    const std::string expected = c.shown;
    EXPECT_EQ(row.substr(16, expected.size() + 1), expected + " ") << c.zone;
    EXPECT_EQ(row.find_first_not_of(' ', 16 + expected.size()), std::string::npos) << c.zone;
    EXPECT_EQ(screen::rowText(5), std::string(80, ' '));
    EXPECT_EQ(z, "Z");
  }
}

}  // namespace
