// The body screens through the real program and its menus: menus 2 and 3
// items 1 to 3, the planet step of item 5 with its notice for the bodies the
// driver does not compute, and one whole sight by key script. The clock is
// pinned at 2026-03-20 12:00:00 UTC; without a configuration file the
// observer stands at 0° N, 0° W, height 0, zone 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "run_script.h"

namespace {

// Title screen away, then the menu bar on menu 1.
const std::string kStart = "<Enter>";
// From the bar of the menu shown last: open menu m (1..6) counted from
// menu `from`, and choose item i.
std::string choose(int from, int menu, int item) {
  std::string keys;
  for (int m = from; m < menu; ++m) keys += "<Right>";
  for (int m = from; m > menu; --m) keys += "<Left>";
  keys += "<Enter>";
  for (int i = 1; i < item; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

bool rowHas(const DumpedScreen& s, int r, const std::string& text) {
  return s.row(r).find(text) != std::string::npos;
}

TEST(body_screens_run_test, menus_2_and_3_open_the_body_screens) {
  // The bar comes back on the menu last used; the sight questions of the
  // navigation screens are answered with Enter (the time now) and Enter (no
  // sight).
  const std::string keys = kStart + choose(1, 2, 1) + "<Enter><Enter><Dump>" + choose(2, 2, 2) + "<Enter><Enter><Dump>" +
                           choose(2, 2, 3) + "<Dump>" + choose(2, 3, 1) + "<Dump>" + choose(3, 3, 2) + "<Dump>" +
                           choose(3, 3, 3) + "<Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 6u);
  const DumpedScreen& sun = run.screens[0];
  EXPECT_EQ(sun.row(3), std::string(31, ' ') + "Ephemeris: Sun");
  EXPECT_TRUE(rowHas(sun, 4, "Display: Navigation")) << sun.text();
  EXPECT_EQ(sun.row(11).substr(0, 8), "    GHA ");
  EXPECT_TRUE(rowHas(sun, 11, "Dec            S  0°02.7'")) << sun.row(11);  // a day before the equinox
  EXPECT_EQ(sun.row(17), "    Sextant altitude Hs (DD.MM, Enter = no sight):");
  EXPECT_EQ(sun.row(25), "         Arrows or letter: choose   Enter: open   Esc: close");
  const DumpedScreen& moon = run.screens[1];
  EXPECT_TRUE(rowHas(moon, 3, "Ephemeris: Moon"));
  EXPECT_EQ(moon.row(15).substr(0, 20), "    Hc (geocentric) ");
  EXPECT_TRUE(rowHas(run.screens[2], 4, "First point of Aries"));
  EXPECT_TRUE(rowHas(run.screens[2], 10, "GHA Aries"));
  const DumpedScreen& sunAstronomy = run.screens[3];
  EXPECT_TRUE(rowHas(sunAstronomy, 4, "Display: Astronomy"));
  EXPECT_EQ(sunAstronomy.row(10).substr(0, 19), "Physical ephemeris:");
  EXPECT_EQ(sunAstronomy.row(17).rfind("Apparent diameter ", 0), 0u) << sunAstronomy.row(17);
  const DumpedScreen& moonAstronomy = run.screens[4];
  EXPECT_EQ(moonAstronomy.row(9).substr(0, 24), "    Apparent ecliptic   ");
  EXPECT_TRUE(rowHas(run.screens[5], 4, "First point of Aries"));
}

TEST(body_screens_run_test, planet_step_shows_the_computed_planets_and_a_notice_for_the_others) {
  // Menu 2 item 5: Venus (entry 1), then Earth (entry 2), then Esc on the
  // list; menu 3 item 5: Mars (entry 3) under the planet names.
  const std::string keys = kStart + choose(1, 2, 5) + "<Enter>" + "<Enter><Enter><Dump>" + choose(2, 2, 5) + "<Down><Enter>" +
                           "<Dump><Enter>" + choose(2, 2, 5) + "<Esc><Dump><Enter>" + choose(2, 3, 5) +
                           "<Down><Down><Enter><Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 4u);
  const DumpedScreen& venus = run.screens[0];
  EXPECT_EQ(venus.row(3), std::string(30, ' ') + "Ephemeris: Venus");
  EXPECT_TRUE(rowHas(venus, 22, "Magnitude  -3.9")) << venus.row(22);
  EXPECT_TRUE(rowHas(run.screens[1], 12, "Not available in this version")) << run.screens[1].text();
  EXPECT_TRUE(rowHas(run.screens[2], 12, "Not available in this version")) << run.screens[2].text();
  const DumpedScreen& mars = run.screens[3];
  EXPECT_TRUE(rowHas(mars, 3, "Ephemeris: Mars")) << mars.text();
  EXPECT_TRUE(rowHas(mars, 4, "Display: Astronomy"));
  // Each line names its frame: the ecliptic places are geometric, of the
  // mean ecliptic and equinox of date (VSOP87D, no nutation); the apparent
  // place is of the true equator; the mean place of the mean equator.
  EXPECT_TRUE(rowHas(mars, 9, "Astronomy: places of date, mean or true as each line says")) << mars.row(9);
  const char* const labels[] = {"Heliocentric mean ecl.  l = ", "Geocentric mean ecl.    l = ",
                                "Light-time, mean ecl.   l = ", "Apparent, true equator  \xCE\xB1 = ",
                                "Mean equator of date    \xCE\xB1 = ", "Topocentric apparent    \xCE\xB1 = "};
  for (int i = 0; i < 6; ++i) {
    const std::string label = labels[i];
    EXPECT_EQ(mars.row(10 + i).substr(0, label.size()), label) << i;
  }
}

TEST(body_screens_run_test, a_sun_sight_through_the_keyboard) {
  // Hs 88°05.0', index error 2.0' off the arc, 9 m, lower limb. With the
  // published semidiameter 16.06' and the refraction at 88°, 0.02':
  // Ho = 88°05.0' + 2.0' - 5.33' - 0.02' + 16.06' = 88°17.7'; Hc is
  // 88°08.4' (row 13): intercept 9.3' toward the body, Zn 91°24.1' as row 12
  // shows it. Every correction of Ho is on the rows: the semidiameter, and
  // the parallax in altitude (8.8" x cos 88°, 0.3"), added to Ho as to
  // the geocentric Hc the reduction takes (row 13 shows the altitude seen
  // from the observer).
  const std::string keys = kStart + choose(1, 2, 1) + "<Enter>88.05<Enter>2<Enter>F<Enter>9<Enter>L<Enter><Enter><Enter><Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& s = run.screens[0];
  EXPECT_EQ(s.row(13).rfind("    Hc (computed)    88°08.4'", 0), 0u) << s.row(13);
  EXPECT_EQ(s.row(12).rfind("    Zn (true az.)    91°24.1'", 0), 0u) << s.row(12);
  EXPECT_EQ(s.row(17), "    Hs =   88°05.0'   index error  +2.0'   refraction -0°00.0'   SD +0°16.1'");
  EXPECT_EQ(s.row(18), "    Height of eye    9.0 m    dip -0°05.3'   parallax in altitude    0°00.0'");
  EXPECT_EQ(s.row(19), "    Observed altitude Ho   88°17.7'");
  EXPECT_EQ(s.row(20), "");
  EXPECT_EQ(s.row(21), "    Intercept   9.3 NM   Zn   91°24.1' toward the body  at 12:00:00 UT");
}

TEST(body_screens_run_test, a_sun_sight_with_wrong_answers_first) {
  // The sight above, each answer first typed wrong: Hs 95 (beyond the
  // zenith) and 88.75 (75 minutes), an index error typed with its sign, a
  // letter to the arc question, a height with its unit, a limb letter not
  // offered. Each is refused on its row, and the sight comes out the same.
  const std::string keys = kStart + choose(1, 2, 1) + "<Enter>95<Enter><Dump>88.75<Enter><Dump>88.05<Enter>" +
                           "-2<Enter><Dump>2<Enter>X<Enter><Dump>F<Enter>9m<Enter><Dump>9<Enter>" +
                           "S<Enter><Dump>L<Enter><Enter><Enter><Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 7u);
  const auto& s = run.screens;
  EXPECT_EQ(s[0].row(17), "    Sextant altitude Hs (DD.MM, Enter = no sight): ? out of range 0..90°");
  EXPECT_EQ(s[1].row(17), "    Sextant altitude Hs (DD.MM, Enter = no sight): ? out of range");
  EXPECT_EQ(s[2].row(18), "    Index error, min. (Enter 0): ? size only, no sign");
  EXPECT_EQ(s[3].row(18), "    Index error, min. (Enter 0): 2               On the arc N, off F? ? N or F");
  EXPECT_EQ(s[4].row(19), "    Height of eye (Enter keeps     0): ? not a number");
  EXPECT_EQ(s[5].row(20), "    Limb: U upper, L lower: ? U or L");
  EXPECT_EQ(s[6].row(17), "    Hs =   88°05.0'   index error  +2.0'   refraction -0°00.0'   SD +0°16.1'");
  EXPECT_EQ(s[6].row(19), "    Observed altitude Ho   88°17.7'");
  EXPECT_EQ(s[6].row(21), "    Intercept   9.3 NM   Zn   91°24.1' toward the body  at 12:00:00 UT");
}

}  // namespace

namespace {

// Degrees and minutes of an angle printed as "D°MM.M'" (UTF-8) after a label
// in a row; NaN when the row does not hold it.
double minutesAfter(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  if (at == std::string::npos) return std::nan("");
  int degrees = 0;
  double minutes = 0.0;
  const std::string rest = row.substr(at + label.size());
  if (std::sscanf(rest.c_str(), " %d\xC2\xB0%lf'", &degrees, &minutes) != 2) return std::nan("");
  return degrees * 60.0 + (degrees < 0 ? -minutes : minutes);
}

// "D°MM'SS"" of the astronomy screen's refracted altitude, in minutes.
double minutesOfDms(const std::string& row, const std::string& label) {
  const std::size_t at = row.find(label);
  if (at == std::string::npos) return std::nan("");
  int degrees = 0, minutes = 0, seconds = 0;
  if (std::sscanf(row.substr(at + label.size()).c_str(), " %d\xC2\xB0%d'%d\"", &degrees, &minutes, &seconds) != 3) {
    return std::nan("");
  }
  return degrees * 60.0 + minutes + seconds / 60.0;
}

// The Moon's refracted altitude on the navigation and astronomy screens is
// what a sextant reads of the centre: the topocentric altitude with
// refraction, against PyEphem 4.1.4 (Moon.alt for an observer at 48°23'N,
// 4°29'W, 10 m, pressure 1010 mbar, 10 °C, the conditions of the program's
// refraction formula), within 0.5' (the Moon's place and the two refraction
// formulae). It was the geocentric altitude with refraction, 40' to 55' high.
TEST(body_screens_run_test, moon_refracted_altitude_is_topocentric) {
  struct Case {
    const char* clock;
    double peerMinutes;  // PyEphem apparent altitude, minutes of arc
  };
  const Case cases[] = {
      {"2026-03-20 12:00:00", 47.0204 * 60.0},
      {"2026-03-20 09:00:00", 22.1853 * 60.0},
      {"2026-03-20 08:15:00", 14.8606 * 60.0},
      {"2026-03-20 19:30:00", 10.9458 * 60.0},
  };
  for (const Case& c : cases) {
    ScriptOptions options;
    options.clock = c.clock;
    ScriptRun run =
        runScript("xIPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>NM<Dump><Enter><Enter>AM<Dump>", options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    const double navigation = minutesAfter(run.screens[0].row(15), "Ha (refracted)");
    EXPECT_NEAR(navigation, c.peerMinutes, 0.5) << c.clock << ": " << run.screens[0].row(15);
    double astronomy = std::nan("");
    for (int r = 9; r <= 12; ++r) {
      if (std::isnan(astronomy)) astronomy = minutesOfDms(run.screens[1].row(r), "Refracted altitude      h =");
    }
    EXPECT_NEAR(astronomy, c.peerMinutes, 0.5) << c.clock << ": " << run.screens[1].text();
  }
}

}  // namespace

namespace {

// The planet list of menu 3 item 5 (Astronomy, Planets) refills the names
// before it opens; its hot letters and those of the menus go on working,
// the first time and after (they were lost until a restart).
TEST(body_screens_run_test, hot_letters_keep_working_after_astronomy_planets) {
  struct Case {
    const char* keys;
    const char* first;
    const char* second;
    const char* dialog;
  };
  const Case cases[] = {
      {"xAPM<Dump>APJ<Dump>IT<Dump>", "Ephemeris: Mars", "Ephemeris: Jupiter", "Time (UT)"},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(c.keys);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 3u) << c.keys;
    EXPECT_TRUE(rowHas(run.screens[0], 3, c.first)) << run.screens[0].text();
    EXPECT_TRUE(rowHas(run.screens[1], 3, c.second)) << run.screens[1].text();
    EXPECT_NE(run.screens[2].text().find(c.dialog), std::string::npos) << run.screens[2].text();
  }
}

}  // namespace
