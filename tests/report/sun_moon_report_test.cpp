// The printed report: line by line the content of the summary screen for the
// same instant, its heading and page end, the French names, a negative phase
// time, the printer file appended to, and a printer that cannot be reached.
#include "report/sun_moon_report.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_directory.h"
#include "../screens/summary_support.h"
#include "bodies/moon_phases.h"
#include "core/failure.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/scripted_backend.h"
#include "screens/summary_screen.h"
#include "shell/error_handler.h"
#include "ui/formatting.h"

namespace {

using summary_test::screenText;

std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = report.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(report.substr(start));
      return lines;
    }
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
}

class sun_moon_report_test : public ::testing::Test {
 protected:
  void SetUp() override {
    summary_test::prepareProgram(Language::English);
    installScriptedKeys("");
    setPrinterFile(dir_.file("printer.txt"));
  }
  void TearDown() override {
    unpinClock();
    setPrinterFile("");
    installFailureHandler(nullptr);
  }
  TempDirectory dir_;
};

// The layout: 9 blanks and the header text; 12 blanks and the title line; an
// empty line; 14 blanks, the zone label, "+" and the zone, a line feed; then
// the summary's rows 6 and 7 (the second with a line feed), the Sun's rise
// line and its twilight with a line feed, the Moon's rise line and its age
// with a line feed, the four phases, a line feed, the eight planets with
// their names padded to 7, 60 blanks, a form feed on its own line and an
// empty line.
TEST_F(sun_moon_report_test, report_lines_are_the_summary_content_of_the_same_instant) {
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  state.bodyIndex = 3;
  summary_test::showSummary(session);
  const std::vector<std::string> lines = reportLines(composeSunMoonReport(session, shellState.planetChoices));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "         Almanac, star places and sight reduction for the navigator");
  EXPECT_EQ(lines[1], "            TOLMERA 1.0 - Almanac and sight reduction");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "              Rise, set and phase times in zone UT+ 0h  0m \n");
  EXPECT_EQ(lines[4], screenText(6, 5));
  EXPECT_EQ(lines[5], screenText(7, 5) + "\n");
  EXPECT_EQ(lines[6], screenText(8, 5));
  EXPECT_EQ(lines[7], screenText(9, 5) + "\n");
  EXPECT_EQ(lines[8], screenText(10, 5));
  EXPECT_EQ(lines[9], screenText(11, 5) + "\n");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[10 + i], screenText(12 + i, 10)) << i;
  EXPECT_EQ(lines[14], "\n");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[15 + i], screenText(16 + i, 5)) << i;
  EXPECT_EQ(lines[23], std::string(60, ' '));
  EXPECT_EQ(lines[24], "\f");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "");  // the report ends with its line end
  // The planets' rise lines start in one column.
  EXPECT_EQ(lines[15].substr(0, 13), "MERCURY rise ");
  EXPECT_EQ(lines[17].substr(0, 13), "MARS    rise ");
  EXPECT_EQ(lines[18].substr(0, 13), "JUPITER rise ");
  EXPECT_EQ(lines[22].substr(0, 13), "PLUTO   rise ");
  // Neither the screen nor the report changes the body of the shared state.
  EXPECT_EQ(state.bodyIndex, 3);
}

TEST_F(sun_moon_report_test, french_report_keeps_the_names_as_stored) {
  summary_test::prepareProgram(Language::French);
  readPlanetNames(Language::French);
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  const std::vector<std::string> lines = reportLines(composeSunMoonReport(session, shellState.planetChoices));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0].substr(0, 18), "         Almanach,");
  // As a French navigator writes them: the day first, "premier quartier".
  EXPECT_EQ(lines[4].substr(0, 21), "Vendredi 21 juin 2024");
  EXPECT_EQ(lines[10].substr(0, 19), "Pleine lune      : ");
  EXPECT_EQ(lines[11].substr(0, 19), "Dernier quartier : ");
  EXPECT_EQ(lines[12].substr(0, 19), "Nouvelle lune    : ");
  EXPECT_EQ(lines[13].substr(0, 19), "Premier quartier : ");
  EXPECT_EQ(lines[11].substr(19, 12), "28 juin 2024");
  EXPECT_EQ(lines[15].substr(0, 7), "Mercure");
  EXPECT_EQ(lines[16].substr(0, 7), "V\x82nus  ");  // code page 437 e acute, padded to 7
  EXPECT_EQ(lines[17].substr(0, 7), "Mars   ");
  EXPECT_EQ(lines[18].substr(0, 7), "Jupiter");
  EXPECT_EQ(lines[19].substr(0, 7), "Saturne");
  EXPECT_EQ(lines[19].substr(7, 7), " lever ");
  EXPECT_EQ(lines[22].substr(0, 7), "Pluton ");
  EXPECT_EQ(lines[7].substr(0, 30), "Cr\x82" "puscules d\x82" "but-fin : civil ");
  EXPECT_EQ(lines[6].substr(0, 14), "Soleil lever  ");
}

// A phase just after local midnight in dynamical time and just before it in
// Universal Time: the zone is chosen to put the full moon of 2024 June 22 30 s
// after midnight (dynamical time), which is Delta T (about 69 s) less, 39 s
// before midnight in Universal Time: the day before, at 23h59m (it was shown
// on the later date at -00h01m).
TEST_F(sun_moon_report_test, phase_just_before_midnight_in_universal_time_is_on_the_day_before) {
  const double fullMoon = computePhaseInstant(302, kFullMoon);
  ASSERT_NEAR(fullMoon, 2460483.5, 0.5);  // 2024 June 22
  const double local = fullMoon + 0.5;
  const double zoneHours = (std::ceil(local) - local) * 24.0 + 30.0 / 3600.0;
  const Session session = summary_test::sessionAt(0.0, 0.0, zoneHours, {2024, 6, 21, 12, 0, 0});
  const std::vector<std::string> lines = reportLines(composeSunMoonReport(session, shellState.planetChoices));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[10].substr(0, 15), "Full Moon    : ");
  // In the zone (about +22 h 52 min) the dynamical time is June 23 at 0 h.
  EXPECT_EQ(lines[10].substr(15), "Jun 22, 2024  at 23h59m");
}

TEST_F(sun_moon_report_test, report_is_appended_to_the_printer_file) {
  dir_.write("printer.txt", "before\r\n");
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  const std::string report = composeSunMoonReport(session, shellState.planetChoices);
  printSunMoonReport(session, shellState.planetChoices);
  printSunMoonReport(session, shellState.planetChoices);
  EXPECT_EQ(dir_.read("printer.txt"), "before\r\n" + printedText(report) + printedText(report));
}

TEST_F(sun_moon_report_test, unreachable_printer_takes_the_handler_path_and_esc_gives_up) {
  installRuntimeErrorHandler();
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  summary_test::showSummary(session);
  const std::string before = screen::dumpText();
  setPrinterFile(dir_.file("no/such/directory/printer.txt"));
  // A key retries (and fails again), Esc gives up, and a key goes on after
  // the text that says the report was not printed.
  installScriptedKeys("<Dump>x<Dump><Esc><Dump><Enter>");
  EXPECT_FALSE(printSunMoonReport(session, shellState.planetChoices));
  EXPECT_EQ(beepCount(), 2);
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    // The long path breaks the text into the two status rows.
    EXPECT_NE(dumps[i].find("Cannot print the report to\n"), std::string::npos) << dumps[i];
    EXPECT_NE(dumps[i].find("directory/printer.txt (No such file"), std::string::npos) << dumps[i];
    EXPECT_NE(dumps[i].find("Any key: try again, Esc: give up"), std::string::npos) << dumps[i];
  }
  EXPECT_NE(dumps[2].find("Report not printed.  Press a key"), std::string::npos) << dumps[2];
  // The summary is still on the screen, and the status rows are given back.
  EXPECT_EQ(screen::dumpText(), before);
}

// A spooler that does not answer: after the user gave up, the job is
// dropped and nothing waits for the spooler again, neither the next flush
// nor the end of the run.
TEST_F(sun_moon_report_test, a_spooler_given_up_is_not_waited_for_again) {
  std::filesystem::create_directory(dir_.file("bin"));
  dir_.write("bin/lp", "#!/bin/sh\necho started >> \"" + dir_.file("starts") + "\"\nexec /bin/sleep 600\n");
  ::chmod(dir_.file("bin/lp").c_str(), 0755);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", dir_.file("bin").c_str(), 1);
  setPrinterFile("");
  setSpoolerTimeLimit(300);
  installFailureHandler([](const RuntimeFailure&) { return FailureAction::Skip; });  // Esc: give up
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  EXPECT_FALSE(printSunMoonReport(session, shellState.planetChoices));
  const auto start = std::chrono::steady_clock::now();
  printerFlush();  // as at the end of the run
  const auto waited = std::chrono::steady_clock::now() - start;
  ::setenv("PATH", oldPath.c_str(), 1);
  setSpoolerTimeLimit(20000);
  EXPECT_LT(waited, std::chrono::milliseconds(200));
  EXPECT_EQ(dir_.read("starts"), "started\n");
}

}  // namespace
