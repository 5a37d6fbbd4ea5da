// The real program on key scripts: a restart after an option change keeps
// the instant, the position and the zone that the user typed, and draws the
// screen the user was on again in the new language, unit or colours.
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace {

bool has(const DumpedScreen& screen, int row, const std::string& text) {
  return screen.row(row).find(text) != std::string::npos;
}

// The clock stands at 2026-03-20 12:00:00 UT (a Friday); what is typed
// differs from it.
const std::string kTitleKey = "<Enter>";
const std::string kTypeTime = "<Enter><Enter><Del>14.3045<Enter><Enter>";
const std::string kTypeDate = "<Enter><Down><Enter><Del>2001.0315<Enter><Enter>";
const std::string kTypePosition = "<Enter><Down><Down><Down><Enter>L48.23<Enter>N-4.29<Enter><Enter>";
const std::string kTypeZone = "<Enter><End><Enter><Del>5.3045<Enter><Enter>";
const std::string kSummary = "<Right><Right><Right><Enter><Down><Enter>";
// From the menu bar wherever it stands: Tools, Options.
const std::string kOptions = "TO";

TEST(restart_keeps_work_scenario_test, a_typed_time_stays_on_the_summary_after_a_language_change) {
  ScriptRun run = runScript(kTitleKey + kTypeTime + kSummary + "<Dump>" + kOptions + "F<Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& before = run.screens[0];
  const DumpedScreen& after = run.screens[1];
  EXPECT_EQ(before.row(6), "    Friday, Mar 20, 2026  at 14h 30m 45s UT    JD 2461120.10469");
  // The same instant, and the summary again, now in French.
  EXPECT_EQ(after.row(2).substr(0, 10), "  Saisie  ");
  EXPECT_EQ(after.row(6), "    Vendredi 20 mars 2026 \u00e0 14h 30m 45s TU    JJ 2461120.10469");
  EXPECT_TRUE(has(after, 8, "Soleil lever")) << after.row(8);
  // The Moon's times of the same instant as before.
  EXPECT_EQ(after.row(10).substr(after.row(10).size() - 6), before.row(10).substr(before.row(10).size() - 6));
}

TEST(restart_keeps_work_scenario_test, a_unit_change_keeps_date_position_and_zone_and_the_sun_screen) {
  // The navigation menu's Sun; Esc at the sextant altitude: no sight.
  const std::string sunScreen = "<Right><Enter><Enter><Esc>";
  ScriptRun run = runScript(kTitleKey + kTypeDate + kTypePosition + kTypeZone + sunScreen + "<Dump>" + kOptions +
                            "P<Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& before = run.screens[0];
  const DumpedScreen& after = run.screens[1];
  EXPECT_TRUE(has(before, 3, "Ephemeris: Sun")) << before.text();
  EXPECT_EQ(before.row(17), "    Esc: no sight reduced");
  // The zone typed as 5.3045 is 5 h 30 min 45 s, shown to the second.
  EXPECT_TRUE(has(before, 4, "UT+ 5h 30m 45s")) << before.row(4);
  // The Sun screen again: the date, the time of day (0 h of the typed date
  // plus the clock's 12 h), the position and the zone as typed; the height
  // now in feet; no sight question asked.
  EXPECT_TRUE(has(after, 3, "Ephemeris: Sun")) << after.text();
  EXPECT_TRUE(has(after, 4, "UT+ 5h 30m 45s")) << after.row(4);
  EXPECT_EQ(after.row(6), before.row(6));
  EXPECT_TRUE(has(after, 6, "Thursday, Mar 15, 2001  at 12h  0m  0s UT")) << after.row(6);
  EXPECT_TRUE(has(after, 7, "48\u00b023.000'N   4\u00b029.000'E")) << after.row(7);
  EXPECT_TRUE(has(after, 7, "ft")) << after.row(7);
  for (int row = 17; row <= 21; ++row) EXPECT_EQ(after.row(row), "") << row;
  EXPECT_TRUE(has(after, 25, "Arrows or letter")) << after.row(25);
  for (int row = 9; row <= 14; ++row) EXPECT_EQ(after.row(row), before.row(row)) << row;
}

TEST(restart_keeps_work_scenario_test, the_star_screen_comes_back_in_french) {
  // The astronomy menu's stars: the first constellation, its first star.
  ScriptRun run = runScript(kTitleKey + "A<Down><Down><Down><Enter><Enter><Enter><Dump>" + kOptions + "F<Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  const DumpedScreen& before = run.screens[0];
  const DumpedScreen& after = run.screens[1];
  ASSERT_TRUE(has(before, 3, "Ephemeris: ")) << before.text();
  const std::string star = before.row(3).substr(before.row(3).find("Ephemeris: ") + 11);
  EXPECT_TRUE(has(after, 3, "\u00c9ph\u00e9m\u00e9rides : " + star)) << after.row(3);
  // The same places of the same instant.
  for (int row = 9; row <= 13; ++row) {
    const std::string& b = before.row(row);
    const std::string& a = after.row(row);
    EXPECT_EQ(a.substr(a.find('=')), b.substr(b.find('='))) << row;
  }
}

TEST(restart_keeps_work_scenario_test, each_screen_comes_back_as_it_was_after_a_colour_change) {
  // Each screen from its menu, then black and white: the work area is
  // drawn again in the variant of its menu, its text as before. A
  // navigation screen's sight is left with Esc (rows 17 to 21 then differ:
  // no question is asked again).
  struct Case {
    const char* what;
    const char* keys;
    bool sight;
  };
  const Case cases[] = {
      {"Moon, navigation", "N<Down><Enter><Esc>", true},
      {"Venus, navigation", "NP<Enter><Esc>", true},
      {"Aries, navigation", "N<Down><Down><Enter>", false},
      {"Capella from the navigation stars", "N<Down><Down><Down><Enter><Down><Down><Right><Enter><Esc>", true},
      {"Sun, astronomy", "A<Enter>", false},
      {"Moon, astronomy", "A<Down><Enter>", false},
      {"Mars, astronomy", "A<End><Enter><Down><Down><Enter>", false},
      {"the tides", "T<Down><Down><Enter>", false},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(kTitleKey + c.keys + "<Dump>" + kOptions + "B<Enter><Dump>");
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
    ASSERT_GE(run.screens.size(), 2u) << c.what;
    const DumpedScreen& before = run.screens[0];
    const DumpedScreen& after = run.screens[1];
    EXPECT_NE(before.row(5) + before.row(9) + before.row(12), "") << c.what << ": no screen drawn";
    for (int row = 3; row <= 23; ++row) {
      if (c.sight && row >= 17 && row <= 21) {
        EXPECT_EQ(after.row(row), "") << c.what << " row " << row;
      } else {
        EXPECT_EQ(after.row(row), before.row(row)) << c.what << " row " << row;
      }
    }
  }
}

TEST(restart_keeps_work_scenario_test, an_empty_work_area_stays_empty) {
  // The introductory pages leave the work area empty.
  ScriptRun run = runScript(kTitleKey + "HI<Esc><Dump>" + kOptions + "F<Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(run.screens[1].row(row), "") << row;
}

}  // namespace
