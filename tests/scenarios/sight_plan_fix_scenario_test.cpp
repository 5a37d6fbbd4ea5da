// A round of twilight star sights through the program, plan to fix: the
// sight plan at 45 N 30 W on 2026 March 21 at 20h54m UT (nautical
// twilight), each of the three suggested stars opened from the plan and
// its sight reduced with the Ha the plan shows typed as Hs (0 m of eye, no
// index error: Ha is what the sextant reads then), each kept with F, then
// the fix screen. The sights are of the observer's own position, so the
// fix comes back to it within the rounding of the typed Hs (a tenth of a
// minute).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

const std::string kPosition = "<Enter>IPL45<Enter>N30<Enter>H0<Enter><Enter>";
const std::string kPlan = "NL";

ScriptOptions atNauticalTwilight() {
  ScriptOptions options;
  options.clock = "2026-03-21 20:54:00";
  return options;
}

struct SuggestedStar {
  int line = 0;         // from 0, the plan's list order
  std::string name;
  double hcDegrees = 0.0;
};

// The suggested lines ("*") of the plan's list (rows 11 to 22, the first
// of them line firstLine of the list): the name and the Hc as degrees and
// minutes.
void addSuggested(const DumpedScreen& plan, int firstLine, std::vector<SuggestedStar>& stars) {
  for (int row = 11, line = firstLine; row <= 22; ++row, ++line) {
    const std::string& text = plan.row(row);
    if (text.size() < 30 || text.substr(4, 1) != "*") continue;
    SuggestedStar s;
    s.line = line;
    s.name = text.substr(7, 14);
    s.name.erase(s.name.find_last_not_of(' ') + 1);
    int degrees = 0;
    double minutes = 0.0;
    if (std::sscanf(text.c_str() + 22, "%d\xC2\xB0%lf'", &degrees, &minutes) != 2) continue;
    s.hcDegrees = degrees + minutes / 60.0;
    bool known = false;
    for (const SuggestedStar& other : stars) known = known || other.line == s.line;
    if (!known) stars.push_back(s);
  }
}

// Hs for a height of eye of 0 m and no index error: the plan's Ha itself,
// as DD.MMm.
std::string sextantAltitudeFor(double haDegrees) {
  const double hs = haDegrees;
  const int degrees = static_cast<int>(hs);
  const double minutes = (hs - degrees) * 60.0;
  char text[32];
  std::snprintf(text, sizeof text, "%d.%04.1f", degrees, minutes);
  std::string typed = text;
  typed.erase(typed.find('.', typed.find('.') + 1), 1);  // DD.MMm
  return typed;
}

TEST(sight_plan_fix_scenario, three_stars_from_the_plan_to_the_fix) {
  // The top of the list, then its end (row 23 counts "line/lines").
  const ScriptRun planRun = runScript(kPosition + kPlan + "<Dump><End><Dump>", atNauticalTwilight());
  ASSERT_EQ(planRun.status, 0) << planRun.err;
  ASSERT_GE(planRun.screens.size(), 2u);
  const DumpedScreen& plan = planRun.screens[0];
  EXPECT_NE(plan.row(4).find("Sight plan"), std::string::npos) << plan.text();
  EXPECT_NE(plan.row(8).find("nautical"), std::string::npos) << plan.row(8);
  const std::string& counter = planRun.screens[1].row(23);
  const int lines = std::atoi(counter.substr(counter.find('/') + 1).c_str());
  ASSERT_GE(lines, 12) << counter;
  std::vector<SuggestedStar> stars;
  addSuggested(plan, 0, stars);
  addSuggested(planRun.screens[1], lines - 12, stars);
  ASSERT_EQ(stars.size(), 3u) << plan.text() << planRun.screens[1].text();

  // Each star: Home, Down to its line, Enter; Enter for the time of the
  // sight (now, the clock standing), Hs, Enter for no index error, 0 m of
  // eye, Enter and Enter for the air; F keeps the sight in the log.
  std::string keys = kPosition + kPlan;
  int keystrokes = 2;  // N, L
  for (const SuggestedStar& s : stars) {
    keys += "<Home>";
    for (int i = 0; i < s.line; ++i) keys += "<Down>";
    const std::string hs = sextantAltitudeFor(s.hcDegrees);
    keys += "<Enter><Enter>" + hs + "<Enter><Enter>0<Enter><Enter><Enter>F";
    keystrokes += 1 + s.line + 1 + 1 + static_cast<int>(hs.size()) + 1 + 1 + 2 + 2 + 1;
  }
  keys += "<Esc>NF<Dump>";
  keystrokes += 3;
  const ScriptRun run = runScript(keys, atNauticalTwilight());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& fix = run.screens[0];
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(fix.row(7 + i).find(stars[static_cast<std::size_t>(i)].name), std::string::npos) << fix.text();
  }
  // "Fix at 20:54:00 UT  45°00.0'N  30°00.0'W  0.0 NM from the DR, bearing 000°"
  // and below it the 95% error ellipse of the three residuals.
  const std::string& line = fix.row(18);
  int latDegrees = 0, lonDegrees = 0;
  double latMinutes = 0.0, lonMinutes = 0.0, error = -1.0;
  const std::size_t at = line.find("UT");
  ASSERT_NE(at, std::string::npos) << fix.text();
  ASSERT_EQ(std::sscanf(line.c_str() + at + 2, " %d\xC2\xB0%lf'N %d\xC2\xB0%lf'W", &latDegrees, &latMinutes,
                        &lonDegrees, &lonMinutes),
            4)
      << line;
  const std::string& ellipse = fix.row(19);
  const std::size_t axes = ellipse.find("NM: ");
  ASSERT_NE(axes, std::string::npos) << fix.text();
  error = std::atof(ellipse.c_str() + axes + 4);
  const double latitude = latDegrees + latMinutes / 60.0;
  const double longitude = lonDegrees + lonMinutes / 60.0;
  EXPECT_NEAR(latitude, 45.0, 0.3 / 60.0) << line;
  EXPECT_NEAR(longitude, 30.0, 0.3 / 60.0 / std::cos(45.0 * kRadiansPerDegree)) << line;
  // The typed Hs are rounded to 0.1': residuals of some hundredths of a
  // mile, and a 95% ellipse of three sights (k = 399) of a mile or two.
  EXPECT_LT(error, 3.0) << ellipse;
  std::printf("keystrokes from the plan to the fix: %d\n", keystrokes);
}

// Back on the plan after F, the status row says which sight was kept and
// its time, until the next key gives the plan's keys again; a sight left
// unkept says nothing.
TEST(sight_plan_fix_scenario, the_plan_says_what_f_kept) {
  const ScriptRun planRun = runScript(kPosition + kPlan + "<Dump>", atNauticalTwilight());
  ASSERT_EQ(planRun.status, 0) << planRun.err;
  std::vector<SuggestedStar> stars;
  addSuggested(planRun.screens.at(0), 0, stars);
  ASSERT_FALSE(stars.empty()) << planRun.screens.at(0).text();
  const SuggestedStar& star = stars.front();
  std::string pick = "<Home>";
  for (int i = 0; i < star.line; ++i) pick += "<Down>";
  const std::string sight = "<Enter><Enter>" + sextantAltitudeFor(star.hcDegrees) + "<Enter><Enter>0<Enter><Enter><Enter>";
  const ScriptRun run =
      runScript(kPosition + kPlan + pick + sight + "F<Dump><Down><Dump>" + pick + sight + "X<Dump>", atNauticalTwilight());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  const std::string kept = run.screens[0].row(25);
  EXPECT_NE(kept.find("Kept for the fix: " + star.name + " at "), std::string::npos) << kept;
  EXPECT_NE(kept.find(" UT"), std::string::npos) << kept;
  EXPECT_EQ(run.screens[1].row(25).find("Kept"), std::string::npos) << run.screens[1].row(25);
  EXPECT_NE(run.screens[1].row(25).find("Arrows"), std::string::npos) << run.screens[1].row(25);
  EXPECT_EQ(run.screens[2].row(25).find("Kept"), std::string::npos) << run.screens[2].row(25);
}

// The F key of the menu bar keeps the sight just reduced on a navigation
// screen and opens the fix screen with it; later, F does nothing.
TEST(sight_plan_fix_scenario, f_after_a_sun_sight_keeps_it) {
  ScriptOptions options;
  options.clock = "2026-03-20 12:00:00";
  const TempDirectory data;
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  const ScriptRun run = runScript("<Enter>NS<Enter>41.30<Enter><Enter>3<Enter>L<Enter><Enter><Enter>F<Dump><Esc>F<Dump>",
                                  options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_NE(run.screens[0].row(4).find("Fix from the sight log"), std::string::npos) << run.screens[0].text();
  EXPECT_NE(run.screens[0].row(7).find("2026-03-20 12:00:00  Sun"), std::string::npos) << run.screens[0].text();
  EXPECT_NE(run.screens[0].row(18).find("Two used sights at least"), std::string::npos) << run.screens[0].text();
  EXPECT_EQ(run.screens[1].row(4).find("Fix from the sight log"), std::string::npos) << run.screens[1].text();
  // The sight went into the log, whole: Hs 41°30', no index error, 3 m,
  // lower limb, the usual air.
  EXPECT_EQ(data.read("tolmera/sights.csv"),
            "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n"
            "2026-03-20T12:00:00Z,Sun,41,30,lower,0,3,10,1010\n");
}

}  // namespace

namespace {

// The plan screen at local noon at Brest (2027-01-03 12:00 UT): no star, a
// line that says they come at twilight; E plans for the evening star
// sights (the Sun 9° down, 17h32m UT: PyEphem's next_setting of the Sun's
// centre at -9° gives 17:32:09), M for the morning's (07:12:42), each with three
// suggested stars; Uranus, Neptune and Pluto never appear.
TEST(sight_plan_fix_scenario, the_plan_by_day_and_for_the_twilights) {
  ScriptOptions options;
  options.clock = "2027-01-03 12:00:00";
  const ScriptRun run = runScript("<Enter>IPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>NL<Dump>E<Dump>M<Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  const DumpedScreen& noon = run.screens[0];
  EXPECT_EQ(noon.row(9), "    Daylight: the Sun, the Moon and Venus; stars come at twilight (M, E)") << noon.text();
  EXPECT_EQ(noon.row(10), "       body             Ha         Zn      mag");
  for (int row = 11; row <= 22; ++row) {
    const std::string name = noon.row(row).size() > 7 ? noon.row(row).substr(7, 14) : std::string();
    if (name.find_first_not_of(' ') == std::string::npos) continue;
    EXPECT_TRUE(name.rfind("Sun", 0) == 0 || name.rfind("Moon", 0) == 0 || name.rfind("Venus", 0) == 0)
        << noon.row(row);
  }
  const DumpedScreen& evening = run.screens[1];
  EXPECT_EQ(evening.row(6), "    Evening stars, the Sun 9° down: 2027-01-03 17:32:09 UT") << evening.text();
  EXPECT_EQ(evening.row(9).rfind("    * suggested: ", 0), 0u) << evening.row(9);
  const DumpedScreen& morning = run.screens[2];
  // PyEphem: 07:12:42.
  EXPECT_EQ(morning.row(6), "    Morning stars, the Sun 9° down: 2027-01-03 07:12:42 UT") << morning.text();
  EXPECT_EQ(morning.row(9).rfind("    * suggested: ", 0), 0u) << morning.row(9);
  for (const DumpedScreen* s : {&noon, &evening, &morning}) {
    for (const char* never : {"Uranus", "Neptune", "Pluto", "Mercury"}) EXPECT_FALSE(s->contains(never)) << never;
  }
}

// A star of the evening list planned at noon opens at the evening
// twilight the list is for, not at noon when it is below the horizon, and
// its sight is asked.
TEST(sight_plan_fix_scenario, a_body_opened_from_the_twilight_list_is_shown_at_that_twilight) {
  ScriptOptions options;
  options.clock = "2027-01-03 12:00:00";
  const std::string position = "<Enter>IPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>";
  const ScriptRun planRun = runScript(position + "NLE<Dump>", options);
  ASSERT_EQ(planRun.status, 0) << planRun.err;
  std::vector<SuggestedStar> stars;
  addSuggested(planRun.screens.at(0), 0, stars);
  ASSERT_FALSE(stars.empty()) << planRun.screens.at(0).text();
  std::string keys = position + "NLE<Home>";
  for (int i = 0; i < stars.front().line; ++i) keys += "<Down>";
  const ScriptRun run = runScript(keys + "<Enter><Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  const DumpedScreen& body = run.screens.at(0);
  EXPECT_NE(body.row(3).find(stars.front().name), std::string::npos) << body.text();
  EXPECT_NE(body.row(6).find("at 17h 32m  9s UT"), std::string::npos) << body.row(6);
  EXPECT_NE(body.row(6).find("set"), std::string::npos) << body.row(6);
  EXPECT_FALSE(body.contains("below the horizon")) << body.text();
  EXPECT_TRUE(body.contains("Time of sight UT")) << body.text();
}

}  // namespace
