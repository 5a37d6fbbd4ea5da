// The body screens through the real program and its menus: menus 2 and 3
// items 1 to 3, the planet step of item 5 with its notice for the bodies the
// driver does not compute, and one whole sight by key script. The clock is
// pinned at 2026-03-20 12:00:00 UTC; without a configuration file the
// observer stands at 0° N, 0° W, height 0, zone 0.
#include <gtest/gtest.h>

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
  // The bar comes back on the menu last used; the sextant question of the
  // navigation screens is answered with Enter (no sight).
  const std::string keys = kStart + choose(1, 2, 1) + "<Enter><Dump>" + choose(2, 2, 2) + "<Enter><Dump>" +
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
  const std::string keys = kStart + choose(1, 2, 5) + "<Enter>" + "<Enter><Dump>" + choose(2, 2, 5) + "<Down><Enter>" +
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
  EXPECT_EQ(mars.row(10).substr(0, 28), "Heliocentric ecliptic   l = ");
}

TEST(body_screens_run_test, a_sun_sight_through_the_keyboard) {
  // Hs 88°05.0', index error 2.0' off the arc, 9 m, lower limb. With the
  // published semidiameter 16.06' and the refraction at 88°, 0.02':
  // Ho = 88°05.0' + 2.0' - 5.33' - 0.02' + 16.06' = 88°17.7'; Hc is
  // 88°08.4' (row 13): intercept 9.3' toward the body, Zn 91.4° (row 12).
  const std::string keys = kStart + choose(1, 2, 1) + "88.05<Enter>2<Enter>F<Enter>9<Enter>L<Enter><Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& s = run.screens[0];
  EXPECT_EQ(s.row(13).rfind("    Hc (computed)    88°08.4'", 0), 0u) << s.row(13);
  EXPECT_EQ(s.row(17), "    Hs =   88°05.0'   index error  +2.0'   refraction -0°00.0'");
  EXPECT_EQ(s.row(18), "    Height of eye    9.0 m    dip -0°05.3'");
  EXPECT_EQ(s.row(19), "    Observed altitude Ho   88°17.7'");
  EXPECT_EQ(s.row(20), "");
  EXPECT_EQ(s.row(21), "    Intercept   9.3 NM   Zn  91.4° toward the body");
}

}  // namespace
