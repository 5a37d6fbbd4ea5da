// The star catalogue browser in the real program: menu 2 item 4 shows the
// grid of the navigational stars, menu 3 item 4 the constellations and then
// the named stars of the chosen one. Expected rows laid out by hand from the
// grid's geometry: 5 fields of 14 columns framed from column 3, or 7 fields
// of 10 columns from column 2; the names from data/SDATA4.DAT, SDATA0.DAT and
// (Crux, in HR order) SDATA2.DAT.
#include <gtest/gtest.h>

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
  EXPECT_NE(constellations.row(4).find("Constellations"), std::string::npos);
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

}  // namespace
