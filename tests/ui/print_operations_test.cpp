#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "format_test_support.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/ui_strings.h"

namespace {

using format_test::captured;
using format_test::expected;

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kRadiansPerHour = 0.2617993877991494;  // pi / 12

class print_operations_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    const char* months[] = {"NIL", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m <= 12; ++m) uiSettings.monthNames[static_cast<std::size_t>(m)] = months[m];
  }
};

TEST_F(print_operations_test, print_date) {
  struct Case {
    CalendarDate date;
    const char* result;
  };
  const Case cases[] = {
      {{2001, 1, 5.3}, "Jan␣05,␣2001␣"},
      {{2001, 3, 9.99}, "Mar␣09,␣2001␣"},
      {{2001, 3, 10.0}, "Mar␣10,␣2001␣"},
      {{2024, 12, 31.999}, "Dec␣31,␣2024␣"},
      // Year 0 is 1 BC, year -500 501 BC (as the help says of -584).
      {{0, 1, 1.0}, "Jan␣01,␣␣␣␣␣1BC"},
      {{-500, 6, 15.5}, "Jun␣15,␣␣␣501BC"},
      {{-4712, 1, 1.5}, "Jan␣01,␣␣4713BC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captured([&] { printDate(c.date); }), expected(c.result)) << c.result;
  }
}

TEST_F(print_operations_test, print_date_uses_the_month_names_of_the_language) {
  uiSettings.monthNames[2] = "f\x82v";  // code page 437 e acute
  EXPECT_EQ(captured([] { printDate({1999, 2, 7.0}); }), "fév 07, 1999 ");
}

// In French the day comes first, as the French write dates.
TEST_F(print_operations_test, print_date_in_french_order) {
  readMonthNames(Language::French);
  uiSettings.language = Language::French;
  struct Case {
    CalendarDate date;
    const char* result;
  };
  const Case cases[] = {
      {{2026, 3, 20.5}, "20 mars 2026"},
      {{2024, 12, 3.0}, "03 déc. 2024"},
      {{2024, 8, 15.0}, "15 août 2024"},
      {{-584, 5, 28.0}, "28 mai -584"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captured([&] { printDate(c.date); }), c.result) << c.result;
  }
}

TEST_F(print_operations_test, print_degrees_minutes) {
  struct Case {
    double angle;  // radians
    const char* picture;
    SignSlot slot;
    const char* result;
  };
  constexpr SignSlot kBlank = SignSlot::Blank;
  constexpr SignSlot kSouth = SignSlot::SouthLetter;
  const double thirtyDegrees = 0.5235987755982988;
  const Case cases[] = {
      {51.4772 * kRadiansPerDegree, "##.###", kBlank, "␣␣51°28.632'"},
      {-23.44 * kRadiansPerDegree, "##.#", kSouth, "S␣23°26.4'"},
      {-23.44 * kRadiansPerDegree, "##.#", kBlank, "␣␣23°26.4'"},
      {23.44 * kRadiansPerDegree, "##.#", kSouth, "␣␣23°26.4'"},
      // Minutes that the picture shows under 10 keep two digits: 9.6 is
      // 09.600 at three decimals, and 9.96 rounds to 10.0 at one.
      {(10 + 9.6 / 60) * kRadiansPerDegree, "##.###", kBlank, "␣␣10°09.600'"},
      {(10 + 9.4 / 60) * kRadiansPerDegree, "##.###", kBlank, "␣␣10°09.400'"},
      {(48 + 9.6 / 60) * kRadiansPerDegree, "##.###", kBlank, "␣␣48°09.600'"},
      {(134 + 9.66 / 60) * kRadiansPerDegree, "##.#", kBlank, "␣134°09.7'"},
      {(134 + 9.96 / 60) * kRadiansPerDegree, "##.#", kBlank, "␣134°10.0'"},
      {(134 + 9.94 / 60) * kRadiansPerDegree, "##.#", kBlank, "␣134°09.9'"},
      // 29.999999999999996 degrees before the addend.
      {thirtyDegrees, "##.###", kBlank, "␣␣30°00.000'"},
      {-thirtyDegrees, "##.###", kBlank, "␣␣30°00.000'"},
      {-thirtyDegrees, "##.###", kSouth, "S␣30°00.000'"},
      {0.0, "##.#", kSouth, "␣␣␣0°00.0'"},
      // Minutes that round to 60 carry into the degrees.
      {10.99999 * kRadiansPerDegree, "##.#", kBlank, "␣␣11°00.0'"},
      {(179 + 59.9996 / 60) * kRadiansPerDegree, "##.###", kBlank, "␣180°00.000'"},
      {(89 + 59.99996 / 60) * kRadiansPerDegree, "##.###", kBlank, "␣␣90°00.000'"},
      {(41 + 59.96 / 60) * kRadiansPerDegree, "##.#", kBlank, "␣␣42°00.0'"},
      {-(41 + 59.96 / 60) * kRadiansPerDegree, "##.#", kSouth, "S␣42°00.0'"},
      {(41 + 59.94 / 60) * kRadiansPerDegree, "##.#", kBlank, "␣␣41°59.9'"},
  };
  for (const auto& c : cases) {
    const double angle = c.angle;
    EXPECT_EQ(captured([&] { printDegreesMinutes(angle, c.picture, c.slot); }), expected(c.result)) << c.result;
  }
}

TEST_F(print_operations_test, print_angle_dms) {
  struct Case {
    double degrees;
    int level;
    const char* result;
  };
  const Case cases[] = {
      {23.4392911, 6, "␣23°26'21.45\""},
      {-0.5, 4, "␣-0°30'␣0\""},
      {-12.5, 2, "-12°30'"},
      {-12.5, 4, "-12°30'␣0\""},
      {1.23456789, 7, "␣␣1°14'␣4.444\""},
      {1.23456789, 5, "␣␣1°14'␣4.4\""},
      {1.23456789, 4, "␣␣1°14'␣4\""},
      // Carries: the half unit reaches the minutes and the degrees.
      {59.9999, 4, "␣60°␣0'␣0\""},
      {10.99999999, 6, "␣11°␣0'␣0.00\""},
      {29.9999, 2, "␣30°␣0'"},
      {0.0, 4, "␣␣0°␣0'␣0\""},
      {359.5, 2, "359°30'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captured([&] { printAngleDms(c.degrees * kRadiansPerDegree, c.level); }), expected(c.result))
        << c.degrees << " level " << c.level;
  }
}

// A declination: the letter of its hemisphere, then its size as
// printAngleDms writes it; a south one that rounds to zero keeps its S.
TEST_F(print_operations_test, print_declination_dms) {
  struct Case {
    double degrees;
    int level;
    const char* result;
  };
  const Case cases[] = {
      {23.4392911, 6, "N␣23°26'21.45\""},
      {-16.7161, 6, "S␣16°42'57.96\""},
      {-0.04547, 5, "S␣␣0°␣2'43.7\""},
      {-0.00001, 4, "S␣␣0°␣0'␣0\""},
      {0.0, 4, "N␣␣0°␣0'␣0\""},
      {-89.99999, 4, "S␣90°␣0'␣0\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captured([&] { printDeclinationDms(c.degrees * kRadiansPerDegree, c.level); }), expected(c.result))
        << c.degrees << " level " << c.level;
  }
}

TEST_F(print_operations_test, print_hour_minute) {
  struct Case {
    double hours;
    const char* result;
  };
  const Case cases[] = {
      {5.5, "05h30m"},
      {0.0, "00h00m"},
      {12.25, "12h15m"},
      {9.0 + 5.0 / 60, "09h05m"},
      {23.999, "24h00m"},  // the minutes carry; hours are not reduced to 24
      {9.9999, "10h00m"},
      {-1.5, "-01h30m"},
      {-0.01, "-00h01m"},
  };
  for (const auto& c : cases) {
    const float time = static_cast<float>(c.hours * kRadiansPerHour);
    EXPECT_EQ(captured([&] { printHourMinute(time); }), expected(c.result)) << c.hours;
  }
}

// Rise, transit and set times of the day: never 24h00m (an event in the
// day's last half minute shows as 23h59m), the dashes for a day without
// the event, and a second time after a space.
TEST_F(print_operations_test, print_rise_set_times) {
  struct Case {
    double hours;
    bool none;
    bool two;
    double second;
    const char* result;
  };
  const Case cases[] = {
      {23.0 + 59.75 / 60, false, false, 0.0, "23h59m"},
      {23.0 + 59.4 / 60, false, false, 0.0, "23h59m"},
      {23.999, false, true, 23.9999, "23h59m 23h59m"},
      {0.2 / 60, false, true, 23.5, "00h00m 23h30m"},
      {6.5, true, true, 23.5, "--h--m"},
      {12.25, false, false, 0.0, "12h15m"},
  };
  for (const auto& c : cases) {
    const auto time = static_cast<float>(c.hours * kRadiansPerHour);
    const auto second = static_cast<float>(c.second * kRadiansPerHour);
    EXPECT_EQ(captured([&] { printRiseSetTimes(time, c.none, c.two, second); }), expected(c.result)) << c.hours;
  }
}

TEST_F(print_operations_test, print_time_hms) {
  struct Case {
    double hours;
    int level;
    const char* result;
  };
  const Case cases[] = {
      {14.5125, 4, "14h␣30m␣45s"},
      {-1.25, 2, "-␣1h␣15m␣"},
      {-0.5, 4, "-␣0h␣30m␣␣0s"},
      {5.5, 2, "␣5h␣30m␣"},
      {0.0, 2, "␣0h␣␣0m␣"},
      {1 + 2.0 / 60 + 3.456 / 3600, 6, "␣1h␣␣2m␣␣3.46s"},
      {1 + 2.0 / 60 + 3.4567 / 3600, 7, "␣1h␣␣2m␣␣3.457s"},
      {1 + 2.0 / 60 + 3.44 / 3600, 5, "␣1h␣␣2m␣␣3.4s"},
      // After a carry the seconds show zero, never a negative value.
      {0.99999999, 6, "␣1h␣␣0m␣␣0.00s"},
      {23.99999, 4, "24h␣␣0m␣␣0s"},
      // Overflow of the hour field.
      {1234.0, 2, "%1234h␣␣0m␣"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(captured([&] { printTimeHms(c.hours * kRadiansPerHour, c.level); }), expected(c.result))
        << c.hours << " level " << c.level;
  }
  // Values between -1e-18 and 0 count as positive.
  EXPECT_EQ(captured([] { printTimeHms(-1e-19, 2); }), expected("␣0h␣␣0m␣"));
}

// A zone is shown to the second when it has seconds, else to the minute
// (5.3045 typed: 5 h 30 min 45 s; it would round to "5h 31m").
TEST_F(print_operations_test, zone_shown_to_the_second_when_it_has_seconds) {
  struct Case {
    double hours;
    const char* result;
  };
  const Case cases[] = {
      {5.0 + 30.0 / 60 + 45.0 / 3600, "\u2423" "5h\u242330m\u242345s"},
      {-(5.0 + 30.0 / 60 + 45.0 / 3600), "-\u2423" "5h\u242330m\u242345s"},
      {5.5, "\u2423" "5h\u242330m\u2423"},
      {-3.5, "-\u2423" "3h\u242330m\u2423"},
      {0.0, "\u2423" "0h\u2423\u2423" "0m\u2423"},
      {12.75, "12h\u242345m\u2423"},
      // Less than half a second off a whole minute: to the minute.
      {5.5 + 0.4 / 3600, "\u2423" "5h\u242330m\u2423"},
      {5.5 + 0.6 / 3600, "\u2423" "5h\u242330m\u2423\u2423" "1s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(captured([&] { printTimeHms(c.hours * kRadiansPerHour, zoneLevel(c.hours)); }), expected(c.result))
        << c.hours;
  }
}

TEST_F(print_operations_test, half_unit_table) {
  const auto table = halfUnitTable();
  const double units[] = {2, 20, 120, 1200, 7200, 72000, 720000, 7200000};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(table[static_cast<std::size_t>(i)], 1.0 / units[i]) << i;
}

TEST_F(print_operations_test, output_goes_to_the_screen_cursor_by_default) {
  screen::reset();
  screen::locate(5, 10);
  printTimeHms(14.5125 * kRadiansPerHour, 4);
  EXPECT_EQ(screen::rowText(5).substr(9, 11), "14h 30m 45s");
  EXPECT_EQ(screen::cursorColumn(), 21);
  // A sink chosen for the call takes the text instead; the screen is kept.
  std::string line;
  {
    TextOutput printer([&line](const std::string& s) { line += s; });
    printHourMinute(static_cast<float>(5.5 * kRadiansPerHour));
  }
  EXPECT_EQ(line, "05h30m");
  EXPECT_EQ(screen::cursorColumn(), 21);
}

}  // namespace
