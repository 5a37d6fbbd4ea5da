// The tides screen drawn from a state set by hand, with short labels so that
// the five arguments share row 12: each label is followed at once by its
// value in "###.#####°", with no line end between them.
#include "screens/tides_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/angles.h"
#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "platform/screen.h"
#include "support/screen_rows.h"
#include "support/ui_text.h"
#include "tests/ui/format_test_support.h"

namespace {

using format_test::expected;

std::string row(int n) { return test_screen::screenRow(n); }

class TidesScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    resetUiSettings();
    screen::reset();
    setUiText(UiString::TidesTitle, "Tide arguments");
    setUiText(UiString::SummaryAt, " at ");
    setUiText(UiString::TidesMoonLongitudeLabel, "s=");
    setUiText(UiString::TidesSunLongitudeLabel, "h=");
    setUiText(UiString::TidesNodeLabel, "N'=");
    setUiText(UiString::TidesLunarPerigeeLabel, "p=");
    setUiText(UiString::TidesSolarPerigeeLabel, "p1=");
    uiSettings.monthNames[3] = "Mar";
    instant_.date = CalendarDate{2026, 3, 20.0 + (18 * 3600 + 30 * 60 + 15) / 86400.0};
    tides_.moonMeanLongitude = 123.456789 * kRadiansPerDegree;
    // h: the Sun's mean longitude of Meeus, Astronomical Algorithms, example
    // 25.a, 1992 October 13.0 TD, L0 = 201.80720 deg (its true longitude,
    // 199.9 deg, is not what the screen shows).
    tides_.sunMeanLongitude = 201.80720 * kRadiansPerDegree;
    tides_.moonNodeLongitude = 0.0;
    tides_.lunarPerigee = 359.999994 * kRadiansPerDegree;
    tides_.perihelionLongitude = 102.93735 * kRadiansPerDegree;
  }
  CalendarInstant instant_;  // what the screen shows of the session's instant
  TideArguments tides_;
  void TearDown() override {
    resetUiSettings();
    screen::reset();
  }
};

TEST_F(TidesScreen, instant_and_arguments_in_their_places) {
  // Every row full of X first: rows 3 to 23 are cleared, the others kept.
  for (int r = 1; r <= 25; ++r) {
    screen::locate(r, 1);
    screen::print(std::string(80, 'X'));
  }
  drawTidesScreen(::TidesScreen{instant_, tides_});
  EXPECT_EQ(row(1), std::string(80, 'X'));
  EXPECT_EQ(row(2), std::string(80, 'X'));
  EXPECT_NE(row(5).find("Tide arguments"), std::string::npos);
  // Column 14: date, " at ", hours minutes seconds.
  EXPECT_EQ(row(7), std::string(13, ' ') + "Mar 20, 2026  at 18h 30m 15s" + std::string(39, ' '));
  // The node 0 gives 2 pi - 0, reduced to 0; 359.999994 rounds up in the
  // last place; the solar perigee is the perihelion plus 180 degrees.
  const std::string arguments = expected(
      "s=123.45679°h=201.80720°N'=␣␣0.00000°p=359.99999°p1=282.93735°");
  EXPECT_EQ(row(12), arguments + std::string(80 - 62, ' '));
  for (int r : {3, 4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
    EXPECT_EQ(row(r), std::string(80, ' ')) << r;
  }
  EXPECT_EQ(row(24), std::string(80, 'X'));
  EXPECT_EQ(row(25), std::string(80, 'X'));
}

TEST_F(TidesScreen, the_node_is_negated_and_reduced) {
  struct Case {
    double node;            // radians
    const char* shown;      // the third value
  };
  const Case cases[] = {
      {0.0, "␣␣0.00000°"},
      {kTwoPi, "␣␣0.00000°"},
      {kHalfPi, "270.00000°"},
      {3.0 * kHalfPi, "␣90.00000°"},
      {-kHalfPi, "␣90.00000°"},           // the nutation's node is not reduced
      {kTwoPi + kHalfPi, "270.00000°"},
  };
  for (const Case& c : cases) {
    tides_.moonNodeLongitude = c.node;
    drawTidesScreen(::TidesScreen{instant_, tides_});
    // s=, its value, h=, its value, N'=: the third value from column 28.
    EXPECT_EQ(cp437::toUtf8(screen::rowText(12).substr(27, 10)), expected(c.shown))
        << c.node;
  }
}

}  // namespace
