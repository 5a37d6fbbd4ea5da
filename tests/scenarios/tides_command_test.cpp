// The tides command of the real shell, run in this process on the scripted
// backend with the shipped strings and the clock pinned: menu 4 item 3 shows
// the five arguments of the instant on rows 12 to 16. Each value is checked
// against the published polynomials, evaluated here at the instant in
// dynamical time, and the layout against the rows and columns of the screen:
// label 45 fills columns 1 to 56 of row 12, each following label is 70 wide
// and so starts with 14 blanks at column 67 and goes on at column 1 of the
// next row, and every value takes columns 57 to 66 ("###.#####" and the
// degree sign).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "engine/instant.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/clock.h"
#include "platform/datafiles.h"
#include "core/failure.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "shell/shell.h"
#include "ui/shell_state.h"
#include "support/temp_directory.h"
#include "support/driver_results.h"

namespace {

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees
constexpr double kSecondsPerCentury = 86400.0 * 36525.0;
// The program's series and the published polynomials below agree to a few
// hundredths of an arcsecond over these dates; the screen rounds to 0.036".
constexpr double kArgumentTolerance = 0.5 * kArcsecond;

const char kPastTitle[] = "<Enter>";
// Menu 4 (three steps right of menu 1), its third item.
const char kTidesCommand[] = "<Right><Right><Right><Enter><Down><Down><Enter>";

double reduceDegrees(double x) { return x - 360.0 * std::floor(x / 360.0); }

// Angular distance of two longitudes in degrees, across 0/360.
double separation(double a, double b) { return std::fabs(reduceDegrees(a - b + 180.0) - 180.0); }

// The published polynomials, T in Julian centuries of dynamical time from
// J2000.0, degrees.
// Meeus, Astronomical Algorithms (2nd ed.), 47.1: the Moon's mean longitude.
double moonMeanLongitude(double T) {
  return reduceDegrees(218.3164477 + 481267.88123421 * T - 0.0015786 * T * T + T * T * T / 538841.0 -
                       T * T * T * T / 65194000.0);
}
// Meeus 25.2: the Sun's geometric mean longitude, mean equinox of date: the
// h of harmonic tide work.
double sunMeanLongitude(double T) { return reduceDegrees(280.46646 + 36000.76983 * T + 0.0003032 * T * T); }
// Meeus 25.2 to 25.4: the Sun's geometric longitude, mean equinox of date.
double sunLongitude(double T) {
  const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * std::numbers::pi / 180.0;
  const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                   (0.019993 - 0.000101 * T) * std::sin(2.0 * M) + 0.000289 * std::sin(3.0 * M);
  return reduceDegrees(L0 + C);
}
// Meeus 22 (the nutation's Omega): the longitude of the Moon's mean ascending
// node.
double moonNode(double T) {
  return reduceDegrees(125.04452 - 1934.136261 * T + 0.0020708 * T * T + T * T * T / 450000.0);
}
// Chapront-Touze and Chapront, Lunar Tables and Programs (1991): the mean
// longitude of the lunar perigee.
double lunarPerigee(double T) {
  return reduceDegrees(83.3532465 + 4069.0137287 * T - 0.0103200 * T * T - T * T * T / 80053.0 +
                       T * T * T * T / 18999000.0);
}
// Meeus 23 (with the aberration): the longitude of the Earth's perihelion;
// the solar perigee is half a turn from it.
double solarPerigee(double T) { return reduceDegrees(102.93735 + 1.71946 * T + 0.00046 * T * T + 180.0); }

// The polynomials reproduce Meeus's worked examples, so that the values the
// screen is held to are the published ones.
TEST(tides_command, the_reference_polynomials_give_the_published_worked_values) {
  EXPECT_NEAR(moonMeanLongitude(-0.077221081451), 134.290182, 0.000001);  // example 47.a
  EXPECT_NEAR(moonNode(-0.127296372348), 11.2531, 0.0001);                // example 22.a
  EXPECT_NEAR(sunLongitude(-0.072183436), 199.90988, 0.00001);            // example 25.a
  EXPECT_NEAR(sunMeanLongitude(-0.072183436), 201.80720, 0.00001);        // example 25.a
}

class TidesCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::make_unique<TempDirectory>(true);
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
  }
  void TearDown() override {
    installScriptedKeys("");
    installFailureHandler(nullptr);
    unpinClock();
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    directory_.reset();
  }

  // Runs the shell at the instant on the keys; the script running out ends
  // it.
  void run(const std::string& clock, const std::string& script) {
    ClockReading reading;
    ASSERT_TRUE(parseClockText(clock, reading));
    pinClock(reading);
    installScriptedKeys(kPastTitle + script);
    try {
      runShell();
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 0);
    }
  }

  std::unique_ptr<TempDirectory> directory_;
};

// The value in columns 57 to 66 of a row: the number, then the degree sign.
double valueOnRow(int row) {
  const std::string text = screen::rowText(row);
  EXPECT_EQ(static_cast<unsigned char>(text[65]), 0xF8) << "row " << row;
  EXPECT_EQ(text.find_first_not_of(' ', 66), std::string::npos) << "row " << row;
  return std::stod(text.substr(56, 9));
}

struct Instant {
  const char* clock;
  double julianDay;  // of the clock's UT instant, worked out by hand
};

const Instant kInstants[] = {
    {"2026-03-20 12:00:00", 2461120.0},  // 9575 days after J2000.0
    {"2000-01-01 12:00:00", 2451545.0},
    {"1987-04-10 06:00:00", 2446895.75},  // Meeus example 22.a's day at 6 h
};

TEST_F(TidesCommand, the_five_arguments_are_those_of_the_instant) {
  for (const Instant& instant : kInstants) {
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    // Stale values as an earlier Moon request could have left them.
    driverResults.moonMeanLongitude = 1.0;
    driverResults.moonPerigeeLongitude = 2.0;
    run(instant.clock, kTidesCommand);
    SCOPED_TRACE(instant.clock);
    ASSERT_EQ(shellSession().instant.at.julianDayUT(), instant.julianDay);
    const double deltaT = ::Instant::fromUT(instant.julianDay).deltaTSeconds();
    const double T = (instant.julianDay - 2451545.0) / 36525.0 + deltaT / kSecondsPerCentury;
    EXPECT_GT(deltaT, 50.0);  // dynamical time runs about a minute ahead
    EXPECT_LT(deltaT, 75.0);

    EXPECT_LE(separation(valueOnRow(12), moonMeanLongitude(T)), kArgumentTolerance);
    // The Sun's mean longitude, a mean element like the others: its true
    // longitude lies up to 1.9 degrees away (the equation of the centre).
    EXPECT_LE(separation(valueOnRow(13), sunMeanLongitude(T)), kArgumentTolerance);
    EXPECT_LE(separation(valueOnRow(14), reduceDegrees(360.0 - moonNode(T))), kArgumentTolerance);
    EXPECT_LE(separation(valueOnRow(15), lunarPerigee(T)), kArgumentTolerance);
    EXPECT_LE(separation(valueOnRow(16), solarPerigee(T)), kArgumentTolerance);
  }
}

// Meeus's example 25.a: on 1992 Oct 13.0 TD the Sun's mean longitude is
// 201.80720 degrees (its true longitude 199.90988). The clock stands at 0 h
// UT, so the instant computed is Delta T later; the mean Sun moves
// 0.98564736 degrees a day.
TEST_F(TidesCommand, the_suns_mean_longitude_is_the_published_one) {
  run("1992-10-13 00:00:00", kTidesCommand);
  constexpr double kExampleJulianEphemerisDay = 2448908.5;
  const double days =
      (shellSession().instant.at.julianDayUT() - kExampleJulianEphemerisDay) + ::Instant::fromUT(shellSession().instant.at.julianDayUT()).deltaTSeconds() / 86400.0;
  const double expected = 201.80720 + 0.98564736 * days;
  EXPECT_LE(separation(valueOnRow(13), expected), 1.0 * kArcsecond);
}

TEST_F(TidesCommand, labels_flow_one_argument_to_a_row) {
  run("2026-03-20 12:00:00", kTidesCommand);
  const auto& text = uiSettings.uiStrings;
  ASSERT_EQ(text[45].size(), 56u);
  EXPECT_EQ(screen::rowText(12).substr(0, 56), text[45]);
  const int labels[] = {43, 76, 41, 42};
  for (int i = 0; i < 4; ++i) {
    const std::string& label = text[static_cast<std::size_t>(labels[i])];
    ASSERT_EQ(label.size(), 70u) << labels[i];
    EXPECT_EQ(screen::rowText(12 + i).substr(66), label.substr(0, 14)) << labels[i];
    EXPECT_EQ(screen::rowText(13 + i).substr(0, 56), label.substr(14)) << labels[i];
  }
  // Row 7 from column 14: the date, " at ", the time to the second.
  EXPECT_EQ(screen::rowText(7), std::string(13, ' ') + "Mar 20, 2026  at 12h  0m  0s" + std::string(39, ' '));
  // The title on row 5, the rest of the work area blank.
  EXPECT_NE(screen::rowText(5).find(text[174]), std::string::npos);
  for (int row : {3, 4, 6, 8, 9, 10, 11, 17, 18, 19, 20, 21, 22, 23}) {
    EXPECT_EQ(screen::rowText(row), std::string(80, ' ')) << row;
  }
}

}  // namespace
