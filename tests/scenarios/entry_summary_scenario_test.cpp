// The real program on key scripts with the clock pinned: the five dialogs of
// the Input menu and their keys, bad input in each, the summary from the
// Tools menu and at start-up, and the printed report in the --printer file.
// Expected rows follow the dialog layout: the box from row 10, column 20 to
// row 17, column 60; the values at column 25 (23 in the position dialog) on
// rows 12 to 14; the prompt of a typed value on row 15.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "run_script.h"
#include "shell/configuration.h"
#include "ui/shell_state.h"

namespace {

// The title screen takes the first key; "I" opens the Input menu.
const std::string kTitleKey = "x";

// UTF-8 text of a dumped row from a column, `length` columns long (the row
// padded with blanks).
std::string textAt(const DumpedScreen& s, int row, int column, std::size_t length) {
  std::string cells = cp437::fromUtf8(s.row(row)).value_or("");
  cells.resize(80, ' ');
  return cp437::toUtf8(cells.substr(static_cast<std::size_t>(column - 1), length));
}

// Row from a column, trailing blanks removed, UTF-8.
std::string rowFrom(const DumpedScreen& s, int row, int column) {
  std::string cells = cp437::fromUtf8(s.row(row)).value_or("");
  if (cells.size() < static_cast<std::size_t>(column)) return "";
  std::string text = cells.substr(static_cast<std::size_t>(column - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return cp437::toUtf8(text);
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A row "<label>rise  03h43m   transit  12h02m   set  20h21m" of the summary,
// whatever its times.
bool isRiseTransitSetRow(const std::string& row, const std::string& label) {
  static const std::regex times("rise  [0-9]{2}h[0-9]{2}m   transit  [0-9]{2}h[0-9]{2}m   set  [0-9]{2}h[0-9]{2}m$");
  return startsWith(row, label) && std::regex_search(row.substr(label.size()), times);
}

// The printed lines (code page 437 split at CR LF), each as UTF-8 without
// the lone line feed that makes a blank line after it.
// The lines of the printed text (UTF-8 with LF line ends; a line that the
// program ends with a line feed of its own is followed by an empty one, as
// on paper).
std::vector<std::string> printedLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find('\n', start);
    if (end == std::string::npos) end = printed.size();
    lines.push_back(printed.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool hasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (startsWith(line, start)) return true;
  }
  return false;
}

// The menu bar is back: the dialog was left and the program runs on.
bool menuBarShown(const DumpedScreen& s) { return s.row(2).find("Input   Navigation") != std::string::npos; }

ScriptOptions clockAt(const std::string& instant) {
  ScriptOptions options;
  options.clock = instant;
  return options;
}

TEST(entry_scenario_test, time_dialog_clock_key_edit_key_and_negative_time) {
  ScriptRun run = runScript(kTitleKey + "IT<Dump><Del>5<Enter><Dump>C<Dump><Del>-1<Enter><Dump>24<Enter><Dump>23<Enter><Dump><Enter><Dump>",
                            clockAt("2024-06-21 10:20:30"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 7u);
  EXPECT_EQ(textAt(run.screens[0], 10, 20, 41), "╔══════════════╣Time (UT)╠══════════════╗");
  EXPECT_EQ(textAt(run.screens[0], 12, 25, 26), "Current value: 10h 20m 30s");
  EXPECT_EQ(textAt(run.screens[0], 13, 25, 23), "PC clock (UT): 10:20:30");
  EXPECT_EQ(textAt(run.screens[1], 12, 25, 26), "Current value:  5h  0m  0s");
  // C: the PC clock's time.
  EXPECT_EQ(textAt(run.screens[2], 12, 25, 26), "Current value: 10h 20m 30s");
  // -1 h and 24 h are refused on the prompt row, the time kept; 23 h is taken.
  EXPECT_EQ(textAt(run.screens[3], 15, 25, 28), "Time HH.MMSS: ? out of range");
  EXPECT_EQ(textAt(run.screens[4], 15, 25, 28), "Time HH.MMSS: ? out of range");
  EXPECT_EQ(textAt(run.screens[4], 12, 25, 26), "Current value: 10h 20m 30s");
  EXPECT_EQ(textAt(run.screens[5], 12, 25, 26), "Current value: 23h  0m  0s");
  EXPECT_TRUE(menuBarShown(run.screens[6]));
  for (int row = 10; row <= 18; ++row) EXPECT_EQ(run.screens[6].row(row), "") << row;
}

TEST(entry_scenario_test, typed_julian_days_and_dates) {
  ScriptRun run = runScript(kTitleKey +
                                "IJ<Del>2451545.25<Enter><Dump><Enter>IT<Dump><Enter>"
                                "IJ<Del>2451545.75<Enter><Dump><Enter>IT<Dump><Enter>"
                                "ID<Del>2001.0245<Enter><Dump>2001.0317<Enter><Dump><Enter>IJ<Dump><Enter>"
                                "ID<Del>2001.1300<Enter><Dump>1582.1010<Enter><Dump>1582.1015<Enter><Dump><Enter>",
                            clockAt("2024-06-21 10:20:30"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 10u);
  const auto& s = run.screens;
  // 2451545.25 is 2000 January 1 at 18 h; 2451545.75 January 2 at 6 h.
  EXPECT_EQ(textAt(s[0], 12, 25, 26), "Current value: 2451545.250");
  EXPECT_EQ(textAt(s[0], 13, 25, 27), "Calendar date: Jan 01, 2000");
  EXPECT_EQ(textAt(s[1], 12, 25, 26), "Current value: 18h  0m  0s");
  EXPECT_EQ(textAt(s[2], 12, 25, 26), "Current value: 2451545.750");
  EXPECT_EQ(textAt(s[2], 13, 25, 27), "Calendar date: Jan 02, 2000");
  EXPECT_EQ(textAt(s[3], 12, 25, 26), "Current value:  6h  0m  0s");
  // 2001.0245 (February 45) is no date: refused, the date kept; 2001.0317
  // is Julian day 2451985.5, here at 6 h.
  EXPECT_EQ(textAt(s[4], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(s[4], 12, 25, 27), "Current value: Jan 02, 2000");
  EXPECT_EQ(textAt(s[5], 12, 25, 27), "Current value: Mar 17, 2001");
  EXPECT_EQ(textAt(s[6], 12, 25, 26), "Current value: 2451985.750");
  EXPECT_EQ(textAt(s[6], 13, 25, 27), "Calendar date: Mar 17, 2001");
  // Month 13 and 1582 October 10, dropped by the reform, are refused too.
  EXPECT_EQ(textAt(s[7], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(s[8], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(s[9], 12, 25, 27), "Current value: Oct 15, 1582");
}

TEST(entry_scenario_test, refused_text_is_asked_again_on_the_same_row_and_south_latitude) {
  ScriptRun run = runScript(kTitleKey + "IPLabc<Enter><Dump>-33.5200<Enter><Dump><Enter>",
                            clockAt("2024-06-21 10:20:30"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(textAt(run.screens[0], 15, 23, 36), "Lat. DD.MM N+ S-: ? not a number    ");
  EXPECT_EQ(run.screens[0].row(16).substr(0, 19), std::string(19, ' '));
  EXPECT_EQ(textAt(run.screens[1], 12, 23, 25), "Latitude:     33°52.000'S");
}

TEST(entry_scenario_test, bad_input_in_each_dialog_is_refused_and_the_program_runs_on) {
  const std::string bad = "abc<Enter><Enter>1e400<Enter>-99999.0101<Enter><Dump>";
  struct Case {
    const char* open;    // menu keys and the edit key
    const char* good;    // a value that ends the typing
    int column;
    const char* refusal;  // what row 15 shows after the last bad input
  };
  const Case cases[] = {
      {"IT<Del>", "12", 25, "Time HH.MMSS: ? out of range"},
      {"ID<Del>", "2000.0101", 25, "Date YYYY.MMDD: ? year -4712..9998"},
      {"IJ<Del>", "2451545", 25, "Julian day: ? JD -0.5..5373119.5"},
      {"IPL", "10", 23, "Lat. DD.MM N+ S-: ? out of range"},
      {"IPN", "10", 23, "Lon. DD.MM W+ E-: ? out of range"},
      {"IPH", "10", 23, "Height:     ? out of range"},
      {"IZ<Del>", "1", 25, "Zone HH.MMSS: ? out of range"},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(kTitleKey + c.open + bad + c.good + "<Enter><Enter><Dump>",
                              clockAt("2024-06-21 10:20:30"));
    ASSERT_EQ(run.status, 0) << c.open << run.err;
    ASSERT_GE(run.screens.size(), 2u) << c.open;
    const std::string refusal = c.refusal;
    EXPECT_EQ(textAt(run.screens[0], 15, c.column, refusal.size()), refusal) << c.open;
    EXPECT_TRUE(menuBarShown(run.screens[1])) << c.open;
  }
  // Text after a number is no number, in every field: 1,5 is not 1, and
  // 48.75 is not 49°15'.
  ScriptRun run = runScript(kTitleKey + "IPL1,5<Enter><Dump>48.75<Enter><Dump>48.45<Enter><Dump><Enter>",
                            clockAt("2024-06-21 10:20:30"));
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 3u);
  EXPECT_EQ(textAt(run.screens[0], 15, 23, 36), "Lat. DD.MM N+ S-: ? not a number    ");
  EXPECT_EQ(textAt(run.screens[1], 15, 23, 36), "Lat. DD.MM N+ S-: ? out of range    ");
  EXPECT_EQ(textAt(run.screens[2], 12, 23, 25), "Latitude:     48°45.000'N");
}

// The Greenwich and Sydney summaries through the menus; the published
// values are in tests/screens/summary_screen_test.cpp, this checks the same
// rows as the real program draws them.
TEST(entry_scenario_test, summary_from_the_tools_menu) {
  ScriptRun greenwich = runScript(kTitleKey + "IPL51.2860<Enter><Enter>TD<Dump>", clockAt("2024-06-21 12:00:00"));
  ASSERT_EQ(greenwich.status, 0) << greenwich.err;
  const DumpedScreen& g = greenwich.screens.at(0);
  EXPECT_EQ(rowFrom(g, 4, 17), "Rise, set and phase times in zone UT+ 0h  0m");
  EXPECT_EQ(rowFrom(g, 6, 5), "Friday, Jun 21, 2024  at 12h  0m  0s UT    JD 2460483.00000");
  EXPECT_TRUE(startsWith(rowFrom(g, 7, 5), "Position  51°28.600'N   0°00.000'W. ")) << rowFrom(g, 7, 5);
  // The figures are the engine's (its tests check them); here the rows that
  // the input fills, and the first phase after the instant entered.
  EXPECT_TRUE(isRiseTransitSetRow(rowFrom(g, 8, 5), "Sun    ")) << rowFrom(g, 8, 5);
  EXPECT_TRUE(startsWith(rowFrom(g, 12, 10), "Full Moon    : Jun 22, 2024  at ")) << rowFrom(g, 12, 10);
  EXPECT_TRUE(startsWith(rowFrom(g, 9, 5), "Twilight from-to: civil 02h5")) << rowFrom(g, 9, 5);
  EXPECT_TRUE(startsWith(rowFrom(g, 23, 5), "PLUTO   rise ")) << rowFrom(g, 23, 5);

  ScriptRun sydney = runScript(kTitleKey + "IPL-33.52<Enter>N-151.12<Enter><Enter>IZ<Del>10<Enter><Enter>TD<Dump>",
                               clockAt("2024-12-22 12:00:00"));
  ASSERT_EQ(sydney.status, 0) << sydney.err;
  const DumpedScreen& s = sydney.screens.at(0);
  EXPECT_EQ(rowFrom(s, 4, 17), "Rise, set and phase times in zone UT+10h  0m");
  EXPECT_TRUE(startsWith(rowFrom(s, 7, 5), "Position  33°52.000'S 151°12.000'E. ")) << rowFrom(s, 7, 5);
  EXPECT_TRUE(isRiseTransitSetRow(rowFrom(s, 8, 5), "Sun    ")) << rowFrom(s, 8, 5);
  EXPECT_TRUE(startsWith(rowFrom(s, 12, 10), "Last Quarter : Dec 23, 2024  at ")) << rowFrom(s, 12, 10);
}

TEST(entry_scenario_test, printed_report_is_appended_to_the_printer_file) {
  // Tools, Options, O (print the summary), Enter; then Tools, Daily summary.
  ScriptRun run = runScript(kTitleKey + "IPL51.2860<Enter><Enter>TOO<Enter>TD<Dump>", clockAt("2024-06-21 12:00:00"));
  ASSERT_EQ(run.status, 0) << run.err;
  const DumpedScreen& screen = run.screens.at(0);
  const std::vector<std::string> lines = printedLines(run.printerOutput);
  EXPECT_EQ(run.printerOutput.find('\r'), std::string::npos);
  ASSERT_EQ(lines.size(), 31u) << run.printerOutput;
  EXPECT_EQ(lines[3], "              " + rowFrom(screen, 4, 17) + " ");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], rowFrom(screen, 6, 5));
  EXPECT_EQ(lines[6], rowFrom(screen, 7, 5));
  EXPECT_EQ(lines[8], rowFrom(screen, 8, 5));   // the Sun
  EXPECT_EQ(lines[9], rowFrom(screen, 9, 5));   // its twilight
  EXPECT_EQ(lines[11], rowFrom(screen, 10, 5));  // the Moon
  EXPECT_EQ(lines[12], rowFrom(screen, 11, 5));  // its age
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[14 + i], rowFrom(screen, 12 + i, 10)) << i;
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(lines[19], "");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[20 + i], rowFrom(screen, 16 + i, 5)) << i;
  EXPECT_EQ(lines[29], "\f");
  // The status row says where the report went.
  EXPECT_EQ(run.screens.at(0).row(25), "         Report added to printer.txt");
}

// Days without an event and days with two, on the summary, the Moon screen
// and the printed report. PyEphem 4.1.4 (bench/peers/pyephem_rise_set.py):
// at 72 N 0 E on 2026 June 9 the Moon rises at 00:32:19 and 23:58:03 UT and
// sets at 13:35:22; at 35 S 150 E, zone +10, on 2006 June 18 it does not
// rise (the risings fall at 22:52 the day before and 00:00:02 the day after)
// and sets at 11:52:37; at 60 N 0 E on 2026 January 3 it sets at 10:12:17
// and rises at 14:18:53 UT and does not cross the meridian (its transits
// fall at 23:39 on January 2 and 00:44 on January 4).
TEST(entry_scenario_test, days_without_a_rising_and_with_two) {
  struct Case {
    const char* keys;
    const char* clock;
    const char* moonLine;
  };
  const Case cases[] = {
      {"IPL72<Enter>N0<Enter><Enter>ID<Del>2026.0609<Enter><Enter>TOO<Enter>TD<Dump>AM<Dump>", "2026-03-20 12:00:00",
       "Moon   rise  00h32m 23h58m   transit  06h42m   set  13h35m"},
      {"IPL-35<Enter>N-150<Enter><Enter>IZ<Del>10<Enter><Enter>ID<Del>2006.0618<Enter><Enter>TOO<Enter>TD<Dump>AM"
       "<Dump>",
       "2026-03-20 02:00:00", "Moon   rise  --h--m   transit  05h28m   set  11h53m"},
      {"IPL60<Enter>N0<Enter><Enter>ID<Del>2026.0103<Enter><Enter>TOO<Enter>TD<Dump>AM<Dump>", "2026-03-20 12:00:00",
       "Moon   rise  14h19m   transit  --h--m   set  10h12m"},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(kTitleKey + c.keys, clockAt(c.clock));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    EXPECT_EQ(rowFrom(run.screens[0], 10, 5), c.moonLine);
    const std::string times = std::string(c.moonLine).substr(7);
    EXPECT_EQ(rowFrom(run.screens[1], 23, 10), "Zone time:  " + times);
    EXPECT_TRUE(hasLineStarting(printedLines(run.printerOutput), c.moonLine)) << cp437::toUtf8(run.printerOutput);
  }
}

// Julian days at and near 0: real dates and times in the dialog and on the
// summary. JD -0.5 is Monday, -4712 January 1 at 0 h (Meeus, Astronomical
// Algorithms, ch. 7), the first instant the screens take.
TEST(entry_scenario_test, julian_days_near_zero_show_real_dates) {
  struct Case {
    const char* typed;
    const char* calendarDate;
    const char* instantLine;
  };
  const Case cases[] = {
      // The year -4712 of the astronomers is 4713 BC.
      {"-0.5", "Calendar date: Jan 01,  4713BC", "Monday, Jan 01,  4713BC at  0h  0m  0s UT    JD      -0.50000"},
      {"0", "Calendar date: Jan 01,  4713BC", "Monday, Jan 01,  4713BC at 12h  0m  0s UT    JD       0.00000"},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(kTitleKey + "IJ<Del>" + c.typed + "<Enter><Dump><Enter>TD<Dump>",
                              clockAt("2026-03-20 12:00:00"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    EXPECT_TRUE(startsWith(rowFrom(run.screens[0], 13, 25), std::string(c.calendarDate) + " ")) << c.typed;
    EXPECT_EQ(rowFrom(run.screens[1], 6, 5), c.instantLine) << c.typed;
  }
}

// A result screen behind a dialog that changes the instant, the place or the
// zone is cleared (its values were of the old instant under the old
// heading); a dialog left unchanged leaves it as it was.
TEST(entry_scenario_test, results_behind_a_changed_dialog_are_cleared) {
  struct Case {
    const char* dialog;
    bool clears;
  };
  const Case cases[] = {
      {"IT<Del>15<Enter><Enter>", true},     {"ID<Del>2026.0321<Enter><Enter>", true},
      {"IJ<Del>2461121<Enter><Enter>", true}, {"IPL10<Enter><Enter>", true},
      {"IZ<Del>2<Enter><Enter>", true},       {"IT<Enter>", false},
      {"IPL0<Enter><Enter>", false},
  };
  for (const Case& c : cases) {
    ScriptRun run = runScript(kTitleKey + "TD<Dump>" + c.dialog + "<Dump>", clockAt("2026-03-20 12:00:00"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    const DumpedScreen& before = run.screens[0];
    const DumpedScreen& after = run.screens[1];
    ASSERT_TRUE(startsWith(rowFrom(before, 8, 5), "Sun    rise")) << before.text();
    for (int r = 3; r <= 23; ++r) {
      if (c.clears) {
        EXPECT_EQ(rowFrom(after, r, 1), "") << c.dialog << " row " << r;
      } else {
        EXPECT_EQ(after.row(r), before.row(r)) << c.dialog << " row " << r;
      }
    }
    EXPECT_TRUE(menuBarShown(after)) << c.dialog;
  }
}

TEST(entry_scenario_test, summary_at_start_up_in_french_with_its_report) {
  // A configuration with the summary at start-up, French, Sydney, zone +10.
  resetUiSettings();
  resetShellState();
  Session session;
  session.zoneHours = 10.0;
  session.observer.latitude = -(33.0 + 52.0 / 60) * 0.017453292519943295;
  session.observer.longitude = (151.0 + 12.0 / 60) * 0.017453292519943295;  // east
  session.preferences.startupSummary = true;
  uiSettings.language = Language::French;
  shellState.colourScheme = "COL";
  ScriptOptions options = clockAt("2024-12-22 12:00:00");
  options.files.push_back({kConfigurationFileName, configurationRecords(session)});
  // The summary shows at start-up; Outils, Options, O (imprimer), Enter;
  // Outils, Résumé du jour prints it.
  ScriptRun run = runScript(kTitleKey + "<Dump>OOO<Enter>OR<Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(std::regex_search(rowFrom(run.screens[0], 8, 5), std::regex("^Soleil lever  [0-9]{2}h[0-9]{2}m")))
      << rowFrom(run.screens[0], 8, 5);
  EXPECT_TRUE(startsWith(rowFrom(run.screens[0], 12, 10), "Dernier quartier : 23 déc. 2024 à "));
  const std::vector<std::string> lines = printedLines(run.printerOutput);
  EXPECT_TRUE(hasLineStarting(lines, "Dernier quartier : 23 déc. 2024 à "));
  EXPECT_TRUE(hasLineStarting(lines, "Vénus   lever "));
  EXPECT_TRUE(hasLineStarting(lines, "Saturne lever "));
  // The report of the second summary only: the first ran before the option.
  EXPECT_EQ(lines.size(), 31u);
}

}  // namespace
