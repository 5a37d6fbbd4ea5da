// The star catalogue browser in the real program: menu 2 item 4 shows the
// grid of the navigational stars, menu 3 item 4 the constellations and then
// the named stars of the chosen one. Expected rows laid out by hand from the
// grid's geometry: 5 fields of 14 columns framed from column 3, or 7 fields
// of 10 columns from column 2; the names from data/SDATA4.DAT, SDATA0.DAT and
// (Crux, in HR order) SDATA2.DAT.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "run_script.h"

namespace {

std::string repeated(const std::string& piece, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += piece;
  return all;
}

TEST(star_browser_scenario, navigation_menu_shows_the_navigational_stars) {
  // Enter leaves the title screen; N opens the navigation menu; item 4.
  const ScriptRun run = runScript("<Enter>N<Down><Down><Down><Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& grid = run.screens[0];
  EXPECT_NE(grid.row(3).find("Star catalogue"), std::string::npos);
  EXPECT_NE(grid.row(4).find("Navigation stars"), std::string::npos);
  const std::string bar = repeated("═", 14);
  EXPECT_EQ(grid.row(5), "  ╔" + repeated(bar + "╤", 4) + bar + "╗");
  EXPECT_EQ(grid.row(6), "  ║Alpheratz     │Ankaa         │Schedar       │Diphda        │Achernar      ║");
  EXPECT_EQ(grid.row(13), "  ║Menkent       │Arcturus      │Rigil Kent.   │Zubenelgenubi │Kochab        ║");
  EXPECT_EQ(grid.row(17), "  ║Fomalhaut     │Markab        │Polaris       │");
  EXPECT_EQ(grid.row(18), "");
}

TEST(star_browser_scenario, astronomy_menu_shows_constellations_then_their_stars) {
  // A opens the astronomy menu; item 4; Crux is entry 30 (26 + 4).
  const ScriptRun run = runScript(
      "<Enter>A<Down><Down><Down><Enter><Dump>"
      "<Down><Down><Down><Down><Down><Right><Right><Right><Right><Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& constellations = run.screens[0];
  EXPECT_NE(constellations.row(4).find("Constellation, then star"), std::string::npos);
  EXPECT_EQ(constellations.row(6), "  ║Andromeda     │Antlia        │Apus          │Aquarius      │Aquila        ║");
  EXPECT_EQ(constellations.row(8), "  ║Camelopardalis│Cancer        │Canes Venatici│Canis Major   │Canis Minor   ║");
  EXPECT_EQ(constellations.row(23), "  ║Virgo         │Volans        │Vulpecula     │");

  const DumpedScreen& names = run.screens[1];
  const std::string bar = repeated("═", 10);
  EXPECT_EQ(names.row(5), " ╔" + repeated(bar + "╤", 6) + bar + "╗");
  EXPECT_EQ(names.row(6), " ║   The1Cru│   The2Cru│   Eta Cru│   Del Cru│   Zet Cru│   Eps Cru│   Alp1Cru║");
  EXPECT_EQ(names.row(7), " ║   Alp2Cru│   Gam Cru│   Iot Cru│   Bet Cru│   Kap Cru│   Lam Cru│   Mu 1Cru║");
  EXPECT_EQ(names.row(8), " ║   Mu 2Cru│");
  EXPECT_EQ(names.row(9), "");
}

std::string shippedFile(const std::string& name) {
  std::ifstream in(std::string(TOLMERA_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

ScriptOptions clockAt(const std::string& instant) {
  ScriptOptions options;
  options.clock = instant;
  return options;
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool rowHas(const DumpedScreen& s, int r, const std::string& text) {
  return s.row(r).find(text) != std::string::npos;
}

// From the menu bar: the navigation (N) or astronomy (A) menu, item 4.
const std::string kNavigationStars = "N<Down><Down><Down><Enter>";
const std::string kAstronomyStars = "A<Down><Down><Down><Enter>";
// The observer at 45 degrees 30' north: Input, Position, latitude.
const std::string kLatitude45 = "IPL45.30<Enter><Enter>";

TEST(star_browser_scenario, arrows_wrap_and_the_chosen_star_titles_its_screen) {
  // Left from entry 1 wraps to 58 (Polaris); right from there wraps to 1.
  // Each choice is answered with Enter at the sight's time and Enter at the
  // sextant question.
  const ScriptRun run = runScript("<Enter>" + kNavigationStars + "<Left><Enter><Enter><Enter><Dump>" +
                                  kNavigationStars + "<Left><Right><Enter><Enter><Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(rowHas(run.screens[0], 3, "Ephemeris: 1Alp UMi - Polaris")) << run.screens[0].row(3);
  EXPECT_TRUE(rowHas(run.screens[1], 3, "Ephemeris: 21Alp And - Alpheratz")) << run.screens[1].row(3);
}

TEST(star_browser_scenario, twenty_entry_list_up_from_entry_2_gives_17) {
  // A list of the first 20 navigational stars in the working directory; up
  // from entry 2 goes to 2 - 5 + 20 = 17, Canopus.
  ScriptOptions options = clockAt("2026-01-15 23:00:00");
  options.files = {{"SDATA4.DAT", shippedFile("SDATA4.DAT").substr(0, 20 * 24)}};
  const ScriptRun run = runScript("<Enter>" + kNavigationStars + "<Dump><Right><Up><Enter><Enter><Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(run.screens[0].row(9), "  ║Betelgeuse    │Canopus       │Sirius        │Adhara        │Procyon       ║");
  EXPECT_EQ(run.screens[0].row(10), "");
  EXPECT_TRUE(rowHas(run.screens[1], 3, "Ephemeris: Alp Car - Canopus")) << run.screens[1].row(3);
}

TEST(star_browser_scenario, star_screen_in_both_variants) {
  // Sirius at 23 h UT on 2026 January 15 from 45 30' N, 0 W: near the
  // meridian, 27.7 degrees up (90 - 45.5 - 16.75).
  const std::string sirius = "<Right><Right><Down><Down><Down>";  // entry 18
  const ScriptRun run = runScript("<Enter>" + kLatitude45 + kNavigationStars + sirius + "<Enter><Dump><Enter><Enter>" +
                                      kAstronomyStars + "<Down><Down><Right><Right><Right><Enter><Down><Right><Enter><Dump>",
                                  clockAt("2026-01-15 23:00:00"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& navigation = run.screens[0];
  EXPECT_TRUE(rowHas(navigation, 3, "Ephemeris: 9Alp CMa - Sirius")) << navigation.row(3);
  EXPECT_TRUE(rowHas(navigation, 4, "Display: Navigation")) << navigation.row(4);
  EXPECT_TRUE(startsWith(navigation.row(9), "Catalogue place J2000.0 α =  6h 45m  8.920s: δ = ")) << navigation.row(9);
  EXPECT_TRUE(rowHas(navigation, 9, "S 16°42'58.00\"")) << navigation.row(9);
  EXPECT_TRUE(startsWith(navigation.row(11), "Nutation               Dα = ")) << navigation.row(11);
  EXPECT_TRUE(startsWith(navigation.row(12), "Annual aberration      Dα = ")) << navigation.row(12);
  EXPECT_TRUE(startsWith(navigation.row(13), "Apparent place          α = ")) << navigation.row(13);
  // The magnitude, then the sidereal hour angle, 360° less the apparent
  // right ascension (about 6h 46m 20s in 2026: 258°25').
  EXPECT_EQ(navigation.row(14), "Visual magnitude             -1.44       SHA  258°25.1'");
  EXPECT_TRUE(startsWith(navigation.row(15), "Navigation:                GHA ")) << navigation.row(15);
  EXPECT_TRUE(rowHas(navigation, 16, "Hc   27°4")) << navigation.row(16);
  EXPECT_TRUE(startsWith(navigation.row(17), "    Time of sight UT (HH.MMSS, Enter: now)")) << navigation.row(17);
  EXPECT_TRUE(rowHas(navigation, 23, "rise")) << navigation.row(23);

  // Canis Major is entry 14 (1 + 5 + 5 + 3); in its name grid, in HR order,
  // Sirius is entry 9 (1 + 7 + 1).
  const DumpedScreen& astronomy = run.screens[1];
  EXPECT_EQ(astronomy.row(3).find(" - "), std::string::npos) << astronomy.row(3);
  EXPECT_TRUE(rowHas(astronomy, 3, "Ephemeris: 9Alp CMa")) << astronomy.row(3);
  EXPECT_TRUE(rowHas(astronomy, 4, "Display: Astronomy")) << astronomy.row(4);
  EXPECT_EQ(astronomy.row(17), "");
}

TEST(star_browser_scenario, a_sight_of_sirius_from_the_navigation_menu) {
  // Hs 27 50.0', no index error, eye at sea level (Enter keeps the
  // observer's 0 m that the prompt shows). The refraction at 27.8
  // degrees is 1.9' (cot(h + 7.31 / (h + 4.4)) minutes), so Ho = 27 48.1';
  // against Hc = 27 44.3' the intercept is 3.8 miles toward, on the star's
  // azimuth. A star has no limb and no semidiameter.
  const std::string sirius = "<Right><Right><Down><Down><Down>";
  const ScriptRun run = runScript("<Enter>" + kLatitude45 + kNavigationStars + sirius +
                                      "<Enter><Enter>27.50<Enter>0<Enter><Enter><Enter><Enter><Dump>",
                                  clockAt("2026-01-15 23:00:00"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& sight = run.screens[0];
  EXPECT_TRUE(rowHas(sight, 16, "Hc   27°44.3'")) << sight.row(16);
  EXPECT_TRUE(rowHas(sight, 17, "Hs =   27°50.0'")) << sight.row(17);
  EXPECT_TRUE(rowHas(sight, 17, "refraction -0°01.9'")) << sight.row(17);
  EXPECT_TRUE(rowHas(sight, 19, "Ho   27°48.1'")) << sight.row(19);
  EXPECT_TRUE(rowHas(sight, 21, "Intercept   3.8 NM   Zn  178°43.7' toward")) << sight.row(21);
  // A star has no semidiameter and no parallax.
  EXPECT_FALSE(rowHas(sight, 17, "SD")) << sight.row(17);
  EXPECT_FALSE(rowHas(sight, 18, "parallax")) << sight.row(18);
  EXPECT_FALSE(sight.contains("limb")) << sight.text();
}

TEST(star_browser_scenario, circumpolar_star_shows_its_transit_only) {
  // Polaris (entry 58) from 45 30' N never sets.
  const ScriptRun run = runScript("<Enter>" + kLatitude45 + kNavigationStars + "<Left><Enter><Enter><Enter><Dump>",
                                  clockAt("2026-01-15 23:00:00"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& polaris = run.screens[0];
  EXPECT_TRUE(rowHas(polaris, 3, "Polaris")) << polaris.row(3);
  EXPECT_EQ(polaris.row(23).find("rise"), std::string::npos) << polaris.row(23);
  EXPECT_TRUE(rowHas(polaris, 23, "transit")) << polaris.row(23);
}

}  // namespace
