// The day's work of the Navigation menu as a user runs it: the noon sight at
// Brest on midsummer day, the latitude line kept for the fix, and the
// sailing from Los Angeles to New York. The reference values are PyEphem's
// (the transit 12:19:42.2 UT, JD 2461578.01368257; Hs 64.7899835 degrees of
// the lower limb at 48.3917 N, 4.4833 W, no dip: bench/peers/pyephem_days_work.py)
// and the Aviation Formulary's worked example (2144 NM on 066 degrees; the
// rhumb line 2164.6 NM on 079.3), as in the engine's tests.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

// The degrees and minutes of "48°23.5'N" in a row after a label; -1 when
// the row does not hold them.
double minutesAfter(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  if (at == std::string::npos) return -1.0;
  int degrees = 0;
  double minutes = 0.0;
  if (std::sscanf(row.c_str() + at + label.size(), " %d\xC2\xB0%lf'", &degrees, &minutes) != 2) return -1.0;
  return degrees * 60.0 + minutes;
}

TEST(days_work_scenario, noon_sight_at_brest_and_its_latitude_line_in_the_fix) {
  ScriptOptions options;
  options.clock = "2027-06-21 10:00:00";
  // Brest as DD.MM to a thousandth of a minute (48°23.502'N, 4°28.998'W),
  // no height; the day's work, the noon sight hove to, taken at the noon's
  // 12:19:42 UT (the clock standing at 10h), Hs 64°47.40' of the lower limb,
  // no index error, eye 0 m, the usual air; F keeps the line, then the fix.
  const ScriptRun run = runScript(
      "<Enter>IPL48.23502<Enter>N4.28998<Enter>H0<Enter><Enter>"
      "ND<Dump>N<Enter><Enter>12.1942<Enter>64.4740<Enter><Enter>0<Enter>L<Enter><Enter><Enter><Dump>F<Esc>NF<Dump>",
      options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  const DumpedScreen& list = run.screens[0];
  EXPECT_NE(list.row(4).find("The day's work"), std::string::npos) << list.text();
  for (const char* tool : {"Noon sight", "Latitude by Polaris", "Compass check, amplitude", "Which star was that",
                           "Sailings and DR"}) {
    EXPECT_TRUE(list.contains(tool)) << tool;
  }
  const DumpedScreen& noon = run.screens[1];
  EXPECT_EQ(noon.row(12), "    Local apparent noon  12:19:42 UT   12:19:42 zone time") << noon.text();
  EXPECT_NE(noon.row(14).find("23\xC2\xB0" "26.2'N"), std::string::npos) << noon.row(14);
  EXPECT_NE(noon.row(14).find("bearing S"), std::string::npos) << noon.row(14);
  EXPECT_NE(noon.row(16).find("at 12:19:42 UT"), std::string::npos) << noon.row(16);
  // The latitude within 0.2' of the true 48°23.502'N (and its letter).
  const double latitude = minutesAfter(noon.row(18), "Latitude");
  EXPECT_NEAR(latitude, 48 * 60 + 23.502, 0.2 + 0.05) << noon.row(18);
  EXPECT_NE(noon.row(18).find("'N"), std::string::npos) << noon.row(18);
  EXPECT_NE(noon.row(25).find("F: keep the latitude line"), std::string::npos) << noon.row(25);
  // The fix screen lists the kept sight from the sight log: the Sun at
  // noon, on the meridian, Zn 180.
  const DumpedScreen& fix = run.screens[2];
  EXPECT_NE(fix.row(7).find("2027-06-21 12:19:42  Sun"), std::string::npos) << fix.text();
  EXPECT_NE(fix.row(7).find("180.0\xC2\xB0"), std::string::npos) << fix.row(7);
}

// A star shot without its name: PyEphem's Vega from 40 N 60 W on 2027
// August 15 at 05h00m UT, Hs 45.3411482 degrees (45°20.469', no dip) on
// 288.4; Vega comes first, Enter takes it, F keeps the sight, and the fix
// screen lists it with an intercept under a tenth of a mile.
TEST(days_work_scenario, an_unnamed_star_is_named_and_its_sight_kept) {
  ScriptOptions options;
  options.clock = "2027-08-15 05:00:00";
  const ScriptRun run = runScript(
      "<Enter>IPL40<Enter>N60<Enter>H0<Enter><Enter>"
      "NDW<Enter>45.20469<Enter><Enter>0<Enter><Enter><Enter>288.4<Enter><Dump><Enter><Dump>F<Esc>NF<Dump>",
      options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_EQ(run.screens[0].row(12).substr(0, 12), "     1 Vega ") << run.screens[0].text();
  EXPECT_NE(run.screens[0].row(9).find("at 05:00:00 UT"), std::string::npos) << run.screens[0].text();
  EXPECT_NE(run.screens[1].row(12).find("Vega: intercept 0.0 NM"), std::string::npos) << run.screens[1].text();
  EXPECT_NE(run.screens[2].row(7).find("Vega"), std::string::npos) << run.screens[2].text();
}

// The row of a command's text output that starts with label; empty when
// none does.
std::string outputRow(const std::string& out, const std::string& label) {
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string row = out.substr(at, end - at);
    if (row.rfind(label, 0) == 0) return row;
    at = end + 1;
  }
  return {};
}

// The latitude written after label in a row, in minutes of arc, its
// hemisphere letter taken for the sign (S negative); nothing found: -1e9.
double latitudeAfter(const std::string& row, const std::string& label) {
  const double minutes = minutesAfter(row, label);
  if (minutes < 0.0) return -1e9;
  return row.find("'S", row.find(label)) != std::string::npos ? -minutes : minutes;
}

// The noon sight and the latitude by Polaris each taken 20 minutes from the
// screen's instant, with their times typed and an air of 30 degrees C and
// 990 hPa: the screens give the latitude of the command-line tools for that
// time and that air (`tolmera noon` reduces at the noon it finds, `tolmera
// polaris --at` at the instant given), show the time on the result line, and
// the sight log keeps the time and the air; Polaris at the screen's own
// instant (Enter) gives another latitude.
TEST(days_work_scenario, noon_and_polaris_sights_are_reduced_at_their_typed_time_and_air) {
  const std::string position = "<Enter>IPL48.23502<Enter>N4.28998<Enter>H0<Enter><Enter>";
  const auto command = [](const std::vector<std::string>& words) {
    std::vector<std::string> argv = {TOLMERA_BINARY};
    argv.insert(argv.end(), words.begin(), words.end());
    const ProcessResult result = runProcess(argv);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  };
  const std::vector<std::string> sightWords = {"--lat", "48d23.502N", "--lon", "4d28.998W", "--ic", "0",
                                               "--eye", "0", "--temperature", "30", "--pressure", "990"};
  const auto withSight = [&](std::vector<std::string> words) {
    words.insert(words.end(), sightWords.begin(), sightWords.end());
    return words;
  };

  // Noon at Brest on 2027-06-21 is at 12:19:42 UT; the clock stands at
  // 11:59:42.
  {
    const TempDirectory data;
    ScriptOptions options;
    options.clock = "2027-06-21 11:59:42";
    options.environment = {"XDG_DATA_HOME=" + data.string()};
    const ScriptRun run = runScript(position +
                                        "ND" "N<Enter><Enter>12.1942<Enter>64.4740<Enter><Enter>0<Enter>L<Enter>"
                                        "30<Enter>990<Enter><Dump>F<Esc>",
                                    options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    const DumpedScreen& noon = run.screens[0];
    EXPECT_NE(noon.row(16).find("at 12:19:42 UT"), std::string::npos) << noon.text();
    const std::string out = command(withSight({"noon", "--date", "2027-06-21", "--hs", "64.4740", "--limb", "lower"}));
    const double expected = latitudeAfter(outputRow(out, "Latitude  "), "Latitude");
    ASSERT_GT(expected, 0.0) << out;
    EXPECT_EQ(latitudeAfter(noon.row(18), "Latitude"), expected) << noon.row(18) << "\n" << out;
    EXPECT_EQ(data.read("tolmera/sights.csv"),
              "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n"
              "2027-06-21T12:19:42Z,Sun,64,47.4,lower,0,0,30,990\n");
  }

  // Polaris at 22:20:00 UT typed, the clock standing at 22:00:00.
  {
    ScriptOptions options;
    options.clock = "2027-06-21 22:00:00";
    const ScriptRun run = runScript(position +
                                        "NDL22.2000<Enter>48.50<Enter><Enter>0<Enter>30<Enter>990<Enter><Dump><Enter>"
                                        "L<Enter>48.50<Enter><Enter>0<Enter>30<Enter>990<Enter><Dump><Enter>",
                                    options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    const DumpedScreen& typed = run.screens[0];
    const DumpedScreen& now = run.screens[1];
    EXPECT_NE(typed.row(9).find("at 22:20:00 UT"), std::string::npos) << typed.text();
    EXPECT_NE(now.row(9).find("at 22:00:00 UT"), std::string::npos) << now.text();
    const std::string at2220 = command(withSight({"polaris", "--at", "2027-06-21T22:20:00Z", "--hs", "48.50"}));
    const std::string at2200 = command(withSight({"polaris", "--at", "2027-06-21T22:00:00Z", "--hs", "48.50"}));
    const double expected = latitudeAfter(outputRow(at2220, "Latitude  "), "Latitude");
    const double expectedNow = latitudeAfter(outputRow(at2200, "Latitude  "), "Latitude");
    ASSERT_GT(expected, 0.0) << at2220;
    // The 20 minutes move the latitude by more than the tenth shown.
    ASSERT_GT(std::fabs(expected - expectedNow), 0.3) << at2220 << at2200;
    EXPECT_EQ(latitudeAfter(typed.row(13), "Latitude"), expected) << typed.text() << at2220;
    EXPECT_EQ(latitudeAfter(now.row(13), "Latitude"), expectedNow) << now.text() << at2200;
  }
}

TEST(days_work_scenario, sailing_from_los_angeles_to_new_york_and_a_dr) {
  const ScriptRun run = runScript(
      "<Enter>IPL33.57<Enter>N118.24<Enter>H0<Enter><Enter>"
      "NDS40.38<Enter>73.47<Enter><Dump><Enter>S<Enter>245<Enter>12<Enter>15<Enter><Dump><Enter><Esc>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& gc = run.screens[0];
  EXPECT_EQ(gc.row(9), "    To 40\xC2\xB0" "38.0'N 73\xC2\xB0" "47.0'W   (a sphere: 1' is 1 NM)") << gc.text();
  EXPECT_EQ(gc.row(11), "    Great circle         2143.7 NM");
  EXPECT_EQ(gc.row(12), "      initial course     065.9\xC2\xB0   final 093.9\xC2\xB0");
  EXPECT_EQ(gc.row(15), "    Rhumb line           2164.6 NM   course 079.3\xC2\xB0");
  // 180 NM on 245 from 33°57'N 118°24'W by Mercator sailing: 32.682145 N
  // 121.653774 W, 32°40.9'N 121°39.2'W (the Mercator DR written out in
  // Python, as bench/peers/pyephem_days_work.py has it).
  const DumpedScreen& dr = run.screens[1];
  EXPECT_NE(dr.row(9).find("180.0 NM on the rhumb line"), std::string::npos) << dr.text();
  EXPECT_EQ(dr.row(11), "    DR                   32\xC2\xB0" "40.9'N 121\xC2\xB0" "39.2'W");
}

// A star observed but not named, from the navigation star grid: "?" asks
// the sextant's questions and the azimuth, lists the candidates (Regulus
// at Brest, 2026-03-20 19:30 UT, 37°10' high on 118°), Enter takes the
// first as the star observed and F keeps its sight for the fix.
TEST(days_work_scenario, unnamed_star_from_the_star_grid_is_identified_and_kept) {
  ScriptOptions options;
  options.clock = "2026-03-20 19:30:00";
  const ScriptRun run = runScript(
      "<Enter>IPL48.23<Enter>N4.29<Enter>H0<Enter><Enter>"
      "NT<Dump>?<Enter>37.115<Enter><Enter>0<Enter><Enter><Enter>118<Enter><Dump><Enter><Dump>F<Esc>NF<Dump>",
      options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 4u);
  EXPECT_NE(run.screens[0].row(4).find("? a star not named"), std::string::npos) << run.screens[0].text();
  const DumpedScreen& candidates = run.screens[1];
  EXPECT_NE(candidates.row(4).find("Which star was that"), std::string::npos) << candidates.text();
  EXPECT_NE(candidates.row(12).find(" 1 Regulus"), std::string::npos) << candidates.text();
  const DumpedScreen& taken = run.screens[2];
  EXPECT_NE(taken.row(12).find("Regulus: intercept"), std::string::npos) << taken.text();
  EXPECT_NE(taken.row(25).find("F: keep the sight for the fix"), std::string::npos) << taken.row(25);
  const DumpedScreen& fix = run.screens[3];
  EXPECT_NE(fix.row(7).find("2026-03-20 19:30:00  Regulus"), std::string::npos) << fix.text();
}

}  // namespace
