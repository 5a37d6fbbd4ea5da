// The sight log through the program: a sight with a typed time kept with F
// leaves its line in $XDG_DATA_HOME/tolmera/sights.csv; a second run lists
// it on the fix screen; `tolmera fix` without a file reads it; a log whose
// last line was cut in half by a write that did not end loses only that
// line, named at the start of the next run and by `tolmera fix`.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

const std::string kHeader = "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n";

// Brest, 10 m; the Sun at 12h15m UT typed (the clock standing at 12h00m):
// Hs 41°30', index error 1.5' on the arc, 3 m, lower limb, the usual air.
const std::string kPosition = "<Enter>IPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>";
const std::string kSunSight = "NS12.1500<Enter>41.30<Enter>1.5<Enter>N<Enter>3<Enter>L<Enter><Enter><Enter>";

TEST(sight_log_scenario, a_kept_sight_is_in_the_log_and_on_the_fix_screen_of_the_next_run) {
  const TempDirectory data;
  ScriptOptions options;
  options.clock = "2026-03-20 12:00:00";
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  const ScriptRun first = runScript(kPosition + kSunSight + "<Dump>F<Esc>", options);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(first.screens.empty());
  // The sight's time stands beside its intercept.
  EXPECT_NE(first.screens[0].row(21).find("at 12:15:00 UT"), std::string::npos) << first.screens[0].text();
  EXPECT_EQ(data.read("tolmera/sights.csv"), kHeader + "2026-03-20T12:15:00Z,Sun,41,30,lower,-1.5,3,10,1010\n");

  // The next run: the fix screen lists it, with its date and time.
  const ScriptRun second = runScript("<Enter>NF<Dump>", options);
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_FALSE(second.screens.empty());
  EXPECT_NE(second.screens[0].row(7).find("1  2026-03-20 12:15:00  Sun"), std::string::npos)
      << second.screens[0].text();

  // tolmera fix with no file reads the same log: one sight, no fix.
  ProcessOptions process;
  process.directory = data.string();
  process.environment = {"XDG_DATA_HOME=" + data.string(), "HOME=" + data.string()};
  const ProcessResult one = runProcess({TOLMERA_BINARY, "fix", "--dr", "48.4,-4.5"}, process);
  EXPECT_EQ(one.status, 1) << one.err;
  EXPECT_NE(one.err.find("holds 1 sight; a fix needs two or more"), std::string::npos) << one.err;
}

TEST(sight_log_scenario, a_cut_last_line_is_named_and_left_out) {
  const TempDirectory data;
  // Two whole sights of the three stars of 2027-03-15 (bench/peers/
  // pyephem_sights.py) and the third cut in the middle of its write.
  std::filesystem::create_directories(data.file("tolmera"));
  data.write("tolmera/sights.csv", kHeader +
                                       "2027-03-15T20:50:00Z,Sirius,27,50.469,,1.5,3,10,1010\n"
                                       "2027-03-15T20:53:30Z,Regulus,31,50.992,,1.5,3,10,1010\n"
                                       "2027-03-15T20:57:10Z,Hamal,34,3.3");
  ProcessOptions process;
  process.directory = data.string();
  process.environment = {"XDG_DATA_HOME=" + data.string()};
  const ProcessResult fix =
      runProcess({TOLMERA_BINARY, "fix", "--dr", "44.911325,-30.835932", "--course", "300", "--speed", "10"}, process);
  EXPECT_EQ(fix.status, 3) << fix.err;  // a fix of two sights, with the warning of the line
  EXPECT_NE(fix.err.find("line 4 of the log is cut short"), std::string::npos) << fix.err;
  EXPECT_NE(fix.out.find("Regulus"), std::string::npos) << fix.out;
  EXPECT_NE(fix.out.find("Fix at"), std::string::npos) << fix.out;

  // The program names it at the start, lists the two others, and the next
  // kept sight goes after them on a line of its own.
  ScriptOptions options;
  options.clock = "2026-03-20 12:00:00";
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  const ScriptRun run = runScript("<Enter><Dump>NF<Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(run.screens[0].contains("sights.csv: line 4 was cut")) << run.screens[0].text();
  EXPECT_NE(run.screens[1].row(8).find("Regulus"), std::string::npos) << run.screens[1].text();
  EXPECT_EQ(run.screens[1].row(9).find("Hamal"), std::string::npos) << run.screens[1].text();
  const ScriptRun keep = runScript(kPosition + kSunSight + "F<Esc>", options);
  ASSERT_EQ(keep.status, 0) << keep.err;
  EXPECT_EQ(data.read("tolmera/sights.csv"), kHeader +
                                                 "2027-03-15T20:50:00Z,Sirius,27,50.469,,1.5,3,10,1010\n"
                                                 "2027-03-15T20:53:30Z,Regulus,31,50.992,,1.5,3,10,1010\n"
                                                 "2026-03-20T12:15:00Z,Sun,41,30,lower,-1.5,3,10,1010\n");
}

}  // namespace

namespace {

// The options reach the sight through the session: with the watch 30 s
// fast, a sight typed at 12.1500 by the watch is of 12:14:30 UT; with the
// heights in feet, a height of eye of 3 (ft) is 0.9144 m, 0.91 in the log
// (it keeps centimetres). The options' Enter keeps both in the settings
// file, so that a second run takes them too.
TEST(sight_log_scenario, the_watch_error_and_the_feet_of_the_options_reach_the_sight) {
  const TempDirectory data;
  const TempDirectory config;
  ScriptOptions options;
  options.clock = "2026-03-20 12:00:00";
  options.environment = {"XDG_DATA_HOME=" + data.string(), "XDG_CONFIG_HOME=" + config.string()};
  const std::string watchAndFeet = "<Right><Right><Right><Enter><Enter>W30<Enter>P<Enter>";
  const ScriptRun first = runScript(kPosition + watchAndFeet + kSunSight + "<Dump>F<Esc>", options);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(first.screens.empty());
  EXPECT_NE(first.screens[0].row(21).find("at 12:14:30 UT"), std::string::npos) << first.screens[0].text();
  EXPECT_EQ(data.read("tolmera/sights.csv"), kHeader + "2026-03-20T12:14:30Z,Sun,41,30,lower,-1.5,0.91,10,1010\n");

  const ScriptRun second = runScript("<Enter>" + kSunSight + "<Dump>F<Esc>", options);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(data.read("tolmera/sights.csv"), kHeader + "2026-03-20T12:14:30Z,Sun,41,30,lower,-1.5,0.91,10,1010\n" +
                                                 "2026-03-20T12:14:30Z,Sun,41,30,lower,-1.5,0.91,10,1010\n");
}

// The DR and the run typed on the fix screen are kept in the settings file
// for the next run; Esc in the speed's question leaves the run as it was;
// E with Enter alone goes back to the observer's position.
TEST(sight_log_scenario, the_dr_and_the_run_of_the_fix_screen_are_kept_for_the_next_run) {
  const TempDirectory data;
  const TempDirectory config;
  ScriptOptions options;
  options.clock = "2027-03-16 07:10:00";
  options.environment = {"XDG_DATA_HOME=" + data.string(), "XDG_CONFIG_HOME=" + config.string()};
  const ScriptRun first = runScript(kPosition + "NFE44.5468<Enter>30.5016<Enter>R90<Enter>10<Enter><Dump><Esc>", options);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_FALSE(first.screens.empty());
  EXPECT_NE(first.screens[0].row(5).find("DR 44°54.7'N  30°50.2'W   run 090° 10.0 kn"), std::string::npos)
      << first.screens[0].text();

  const ScriptRun second = runScript("<Enter>NF<Dump>R45<Enter><Esc><Dump><Esc>", options);
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_GE(second.screens.size(), 2u);
  for (const DumpedScreen& screen : {second.screens[0], second.screens[1]}) {
    EXPECT_NE(screen.row(5).find("DR 44°54.7'N  30°50.2'W   run 090° 10.0 kn"), std::string::npos) << screen.text();
  }

  const ScriptRun third = runScript("<Enter>NFE<Enter><Dump><Esc>", options);
  ASSERT_EQ(third.status, 0) << third.err;
  ASSERT_FALSE(third.screens.empty());
  EXPECT_NE(third.screens[0].row(5).find("DR 48°23.0'N   4°29.0'W (observer)   run 090° 10.0 kn"), std::string::npos)
      << third.screens[0].text();
  const ScriptRun fourth = runScript("<Enter>NF<Dump><Esc>", options);
  ASSERT_FALSE(fourth.screens.empty());
  EXPECT_NE(fourth.screens[0].row(5).find("(observer)"), std::string::npos) << fourth.screens[0].text();
}

// The fix screen's keys on the log: Enter takes a sight out of the fix and
// back; D asks before it deletes (N keeps, Y deletes), C asks before it
// clears; E sets the DR and P writes the plotting sheet of the fix.
TEST(sight_log_scenario, the_fix_screen_uses_deletes_and_clears_after_asking) {
  const TempDirectory data;
  std::filesystem::create_directories(data.file("tolmera"));
  const std::string sights = kHeader +
                             "2027-03-16T07:05:00Z,Vega,66,52.609,,1.5,3,10,1010\n"
                             "2027-03-16T07:07:00Z,Arcturus,50,41.105,,1.5,3,10,1010\n"
                             "2027-03-16T07:09:00Z,Altair,35,23.796,,1.5,3,10,1010\n";
  data.write("tolmera/sights.csv", sights);
  ScriptOptions options;
  options.clock = "2027-03-16 07:10:00";
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  // The DR of bench/peers/pyephem_sights.py: 44°54.68'N 30°50.16'W.
  const ScriptRun run = runScript(
      "<Enter>NFE44.5468<Enter>30.5016<Enter><Dump><Enter><Dump><Enter>P<Dump><Enter>D<Dump>N<Enter><Dump><Up>DY<Enter>"
      "<Dump>CY<Enter><Dump>",
      options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 7u);
  const DumpedScreen& fix = run.screens[0];
  EXPECT_NE(fix.row(5).find("DR 44°54.7'N  30°50.2'W"), std::string::npos) << fix.text();
  // The fix of the three stars, 45°12'N 30°36'W (the known position).
  EXPECT_NE(fix.row(18).find("45°12.0'N  30°36.0'W"), std::string::npos) << fix.text();
  EXPECT_NE(fix.row(19).find("95% error ellipse, semi-axes NM:"), std::string::npos) << fix.text();
  // Enter on the newest: Altair out of the fix, two sights left.
  EXPECT_NE(run.screens[1].row(9).find("not used"), std::string::npos) << run.screens[1].text();
  EXPECT_NE(run.screens[1].row(19).find("no estimate from two sights"), std::string::npos) << run.screens[1].text();
  // Back in; P writes the sheet and says where.
  EXPECT_TRUE(run.screens[2].contains("Plotting sheet written: tolmera-plot-20270316T070900Z.pdf"))
      << run.screens[2].text();
  // D asks (the answer a letter and Enter); N keeps the three.
  EXPECT_NE(run.screens[3].row(23).find("Delete this sight from the log? Y yes, N no:"), std::string::npos)
      << run.screens[3].text();
  EXPECT_TRUE(run.screens[4].contains("Altair"));
  // Y deletes the sight under the cursor (Arcturus), C Y clears the log.
  EXPECT_FALSE(run.screens[5].contains("Arcturus")) << run.screens[5].text();
  EXPECT_TRUE(run.screens[5].contains("Vega"));
  EXPECT_FALSE(run.screens[6].contains("Vega")) << run.screens[6].text();
  EXPECT_EQ(data.read("tolmera/sights.csv"), kHeader);
}

}  // namespace

namespace {

// A log of three days: the fix screen starts with the sights older than 12
// hours before the last one as not used (and says why), so the fix is the
// last round's alone; Enter still takes an old sight in, and out again.
TEST(sight_log_scenario, the_fix_screen_starts_with_the_old_sights_unused) {
  const TempDirectory data;
  std::filesystem::create_directories(data.file("tolmera"));
  // The round of 2027-03-16 (bench/peers/pyephem_sights.py), after a sight
  // of each of the two mornings before, taken elsewhere.
  data.write("tolmera/sights.csv", kHeader +
                                       "2027-03-14T07:05:00Z,Vega,60,10,,1.5,3,10,1010\n"
                                       "2027-03-15T07:07:00Z,Arcturus,45,20,,1.5,3,10,1010\n"
                                       "2027-03-16T07:05:00Z,Vega,66,52.609,,1.5,3,10,1010\n"
                                       "2027-03-16T07:07:00Z,Arcturus,50,41.105,,1.5,3,10,1010\n"
                                       "2027-03-16T07:09:00Z,Altair,35,23.796,,1.5,3,10,1010\n");
  ScriptOptions options;
  options.clock = "2027-03-16 07:10:00";
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  const ScriptRun run =
      runScript("<Enter>NFE44.5468<Enter>30.5016<Enter><Dump><Home><Enter><Dump><Enter><Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  const DumpedScreen& fix = run.screens[0];
  EXPECT_NE(fix.row(7).find("2027-03-14 07:05:00  Vega           not used: older than 12 h"), std::string::npos)
      << fix.text();
  EXPECT_NE(fix.row(8).find("not used: older than 12 h"), std::string::npos) << fix.text();
  for (int row = 9; row <= 11; ++row) EXPECT_EQ(fix.row(row).find("not used"), std::string::npos) << fix.text();
  // The fix of the last round alone: the known position, no warning.
  EXPECT_NE(fix.row(18).find("45°12.0'N  30°36.0'W"), std::string::npos) << fix.text();
  EXPECT_EQ(fix.row(20).find("!"), std::string::npos) << fix.text();
  // Enter on the oldest takes it in: it has its intercept, and the fix is
  // no longer the round's.
  const DumpedScreen& taken = run.screens[1];
  EXPECT_EQ(taken.row(7).find("not used"), std::string::npos) << taken.text();
  EXPECT_NE(taken.row(7).find("310.7 A"), std::string::npos) << taken.text();
  EXPECT_EQ(taken.row(18).find("45°12.0'N  30°36.0'W"), std::string::npos) << taken.text();
  // And Enter again takes it out.
  EXPECT_NE(run.screens[2].row(7).find("not used"), std::string::npos) << run.screens[2].text();
  EXPECT_NE(run.screens[2].row(18).find("45°12.0'N  30°36.0'W"), std::string::npos) << run.screens[2].text();
}

}  // namespace
