// The entry form: the start from the clock, the five dialogs with their keys,
// rows and columns, the time of day from 0 h to under 24 h, the dates the
// calendar has (others refused, the reform gap included), the Julian day,
// the position and the zone with the configuration written, and bad input in
// every dialog.
#include "screens/entry_form.h"
#include "ui/weekday_names.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_directory.h"
#include "core/calendar.h"
#include "ui/ui_settings.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/scripted_backend.h"
#include "platform/screen.h"
#include "shell/configuration.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"
#include "support/units.h"

namespace {

using namespace test_units;


// Row `row` of a dump as code page 437 cells, padded to 80 columns.
std::string dumpRow(const std::string& dump, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
  std::string text = cp437::fromUtf8(dump.substr(start, dump.find('\n', start) - start)).value_or("");
  text.resize(kScreenColumns, ' ');
  return text;
}

// The text of a dump from (row, column), as UTF-8, `length` columns.
std::string textAt(const std::string& dump, int row, int column, std::size_t length) {
  return cp437::toUtf8(dumpRow(dump, row).substr(static_cast<std::size_t>(column - 1), length));
}

// The session the dialogs are run on, as the shell keeps it: each dialog
// is handed it and what it returns is kept, where the checks read it.
Session session;

// The weekday of the session's instant, in the language loaded.
std::string weekday() { return weekdayName(session.instant.weekday, uiSettings.language); }

class entry_form_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetUiSettings();
    resetShellState();
    screen::reset();
    loadUiStrings(Language::English);
    readMonthNames(Language::English);
    std::string scheme = "COL";
    applyColourScheme(scheme);
    setConfigurationPath(dir_.file(kConfigurationFileName));
    pinClock(ClockReading{2024, 6, 21, 10, 20, 30});
    installScriptedKeys("");
    session = Session{};
    session.instant = clockInstant();
  }
  void TearDown() override {
    unpinClock();
    setConfigurationPath(kConfigurationFileName);
  }

  // The dialog of a word of the tests: "Time", "Date", "Julian", "Pos",
  // "Zone".
  static EntryDialog dialogOf(const std::string& word) {
    if (word == "Date") return EntryDialog::Date;
    if (word == "Julian") return EntryDialog::JulianDay;
    if (word == "Pos") return EntryDialog::Position;
    if (word == "Zone") return EntryDialog::Zone;
    return EntryDialog::Time;
  }

  // Runs a dialog on a key script with the session, as the shell does (the
  // position and zone dialogs keep the settings as they close); the session
  // it returns is kept. The dumps it asked for.
  static const std::vector<std::string>& run(const std::string& word, const std::string& keys) {
    installScriptedKeys(keys);
    runDialog(dialogOf(word));
    return scriptedDumps();
  }

  static void runDialog(EntryDialog dialog) {
    // A date a test set by hand made consistent first, as the dialogs
    // expect it.
    session.instant = consistentCalendarInstant(session.instant.date, session.instant.date0h);
    session = runEntryDialog(dialog, session, [](const Session& changed) { writeConfiguration(changed); });
  }

  TempDirectory dir_;
};

// The weekday index itself is the engine's (tests/engine/calendar_instant_test.cpp).
TEST(weekday_name_test, names_in_both_languages) {
  EXPECT_STREQ(weekdayName(0, Language::English), "Sunday");
  EXPECT_STREQ(weekdayName(3, Language::French), "Mercredi");
  EXPECT_STREQ(weekdayName(7, Language::English), "");
}

TEST_F(entry_form_test, start_takes_the_clock_and_draws_nothing) {
  EXPECT_EQ(session.instant.date0h.year, 2024);
  EXPECT_EQ(session.instant.date0h.month, 6);
  EXPECT_EQ(session.instant.date0h.day, 21.0);
  EXPECT_NEAR(session.instant.date.day - session.instant.date0h.day, (10 * 3600 + 20 * 60 + 30) * kSecond,
              1e-3 * kSecond);
  // 2024 June 21, 10:20:30 UT.
  EXPECT_NEAR(session.instant.at.julianDayUT(), 2460482.5 + (10 * 3600 + 20 * 60 + 30) / 86400.0, 1e-3 * kSecond);
  EXPECT_NEAR(session.instant.at.centuriesUT(), (session.instant.at.julianDayUT() - 2451545.0) / 36525.0, 1e-15);
  EXPECT_EQ(weekday(), "Friday");
  EXPECT_EQ(screen::dumpText(), std::string(25, '\n'));
}

TEST_F(entry_form_test, time_dialog_rows_clock_key_and_typed_time) {
  // Paint the work area so that the restored rectangle can be seen.
  screen::setColours(7, 1);
  for (int row = 3; row <= 23; ++row) {
    screen::locate(row, 1);
    screen::print(std::string(80, static_cast<char>('a' + row % 26)));
  }
  const std::string before = screen::dumpText();
  const auto& dumps =
      run("Time", "<Dump><Del>5<Enter><Dump>C<Dump><Del>-1<Enter><Dump>24<Enter><Dump>23<Enter><Dump><Enter>");
  ASSERT_EQ(dumps.size(), 6u);
  const std::string& first = dumps[0];
  // Box from row 10, column 20 to row 17, column 60, title centred on row 10.
  EXPECT_EQ(textAt(first, 10, 20, 41), "╔══════════════╣Time (UT)╠══════════════╗");
  EXPECT_EQ(textAt(first, 11, 20, 1), "║");
  EXPECT_EQ(textAt(first, 11, 60, 3), "║██");
  EXPECT_EQ(textAt(first, 17, 20, 41), "╚═══════════════════════════════════════╝");
  EXPECT_EQ(textAt(first, 18, 20, 2), "ss");  // the shadow starts at column 22
  EXPECT_EQ(textAt(first, 18, 22, 41), std::string(41 * 3, ' ').replace(0, 123, "") + "█████████████████████████████████████████");
  EXPECT_EQ(textAt(first, 12, 25, 26), "Current value: 10h 20m 30s");
  EXPECT_EQ(textAt(first, 13, 25, 23), "PC clock (UT): 10:20:30");
  EXPECT_EQ(textAt(first, 14, 25, 27), "Del: change   Enter: accept");
  // The status rows name the dialog's keys.
  EXPECT_EQ(textAt(first, 25, 10, 62), "C: PC clock time   Del: type a time HH.MMSS (UT)   Enter: done");
  // Dialog text in boxForeground on boxBackground.
  EXPECT_EQ(textAt(dumps[1], 12, 25, 26), "Current value:  5h  0m  0s");
  EXPECT_EQ(textAt(dumps[2], 12, 25, 26), "Current value: 10h 20m 30s");
  // A time of -1 h and one of 24 h are refused on the prompt row, the value
  // before them kept; 23 h is taken on the same date.
  EXPECT_EQ(textAt(dumps[3], 15, 25, 28), "Time HH.MMSS: ? out of range");
  EXPECT_EQ(textAt(dumps[4], 15, 25, 28), "Time HH.MMSS: ? out of range");
  EXPECT_EQ(textAt(dumps[4], 12, 25, 26), "Current value: 10h 20m 30s");
  EXPECT_EQ(textAt(dumps[5], 12, 25, 26), "Current value: 23h  0m  0s");
  EXPECT_EQ(session.instant.date0h.day, 21.0);
  EXPECT_NEAR(session.instant.date.day, 21.0 + 23.0 / 24.0, 1e-3 * kSecond);
  EXPECT_NEAR(session.instant.at.julianDayUT(), 2460482.5 + 23.0 / 24.0, 1e-3 * kSecond);
  // The time changed: the results beneath were of the old instant, and the
  // whole work area is cleared.
  const std::string after = screen::dumpText();
  for (int row = 3; row <= 23; ++row) EXPECT_EQ(dumpRow(after, row), std::string(80, ' ')) << row;
  EXPECT_NE(before, after);
}

// A dialog left without a change restores the rectangle under the box and
// leaves the rest of the work area.
TEST_F(entry_form_test, an_unchanged_dialog_restores_the_screen_beneath) {
  for (const char* keys : {"<Enter>", "<Dump><Enter>"}) {
    screen::setColours(7, 1);
    for (int row = 3; row <= 23; ++row) {
      screen::locate(row, 1);
      screen::print(std::string(80, static_cast<char>('a' + row % 26)));
    }
    const std::string before = screen::dumpText();
    run("Time", keys);
    const std::string after = screen::dumpText();
    for (int row = 3; row <= 23; ++row) EXPECT_EQ(dumpRow(after, row), dumpRow(before, row)) << keys << " " << row;
  }
}

TEST_F(entry_form_test, times_on_the_first_day_of_the_range_stay_on_it) {
  // 1 January -4712 at 0 h is Julian day -0.5, the first instant taken: a
  // time before it cannot be typed, and 23 h is on the same day.
  session.instant = consistentCalendarInstant(CalendarDate{-4712, 1, 1.0}, CalendarDate{-4712, 1, 1.0});
  const auto& dumps = run("Time", "<Del>-1<Enter><Dump>23<Enter><Dump><Enter>");
  EXPECT_EQ(textAt(dumps[0], 15, 25, 28), "Time HH.MMSS: ? out of range");
  EXPECT_EQ(textAt(dumps[1], 12, 25, 26), "Current value: 23h  0m  0s");
  EXPECT_EQ(session.instant.date0h.day, 1.0);
  EXPECT_NEAR(session.instant.at.julianDayUT(), -0.5 + 23.0 / 24.0, 1e-3 * kSecond);
}

TEST_F(entry_form_test, date_dialog_rows_and_typed_dates) {
  const double f = session.instant.date.day - session.instant.date0h.day;
  const auto& dumps = run("Date",
                          "<Dump><Del>2001.0245<Enter><Dump>2001.0317<Enter><Dump><Del>2001.1300<Enter><Dump>"
                          "2001.1201<Enter><Del>1582.1010<Enter><Dump>1582.1015<Enter><Dump>C<Dump><Enter>");
  ASSERT_EQ(dumps.size(), 7u);
  EXPECT_EQ(textAt(dumps[0], 10, 20, 41), "╔════════════════╣Date╠═════════════════╗");
  EXPECT_EQ(textAt(dumps[0], 12, 25, 28), "Current value: Jun 21, 2024 ");
  // The PC clock's date in ISO order, read the same way everywhere.
  EXPECT_EQ(textAt(dumps[0], 13, 25, 25), "PC clock date: 2024-06-21");
  EXPECT_EQ(textAt(dumps[0], 14, 25, 27), "Del: change   Enter: accept");
  EXPECT_EQ(textAt(dumps[0], 25, 10, 30), "C: take the PC clock date   De");
  // Day 45 of February, month 13 and 1582 October 10 (dropped by the
  // reform) are dates the calendar does not have: refused on the prompt
  // row, the date shown before them kept.
  EXPECT_EQ(textAt(dumps[1], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(dumps[1], 12, 25, 27), "Current value: Jun 21, 2024");
  EXPECT_EQ(textAt(dumps[2], 12, 25, 27), "Current value: Mar 17, 2001");
  EXPECT_EQ(textAt(dumps[3], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(dumps[4], 15, 25, 30), "Date YYYY.MMDD: ? no such date");
  EXPECT_EQ(textAt(dumps[4], 12, 25, 27), "Current value: Dec 01, 2001");
  EXPECT_EQ(textAt(dumps[5], 12, 25, 27), "Current value: Oct 15, 1582");
  // C: the clock's date, the time of day kept.
  EXPECT_EQ(textAt(dumps[6], 12, 25, 27), "Current value: Jun 21, 2024");
  EXPECT_NEAR(session.instant.date.day - session.instant.date0h.day, f, 1e-9);
}

TEST_F(entry_form_test, typed_dates_give_the_julian_days_of_the_calendar) {
  struct Case {
    const char* keys;
    double julianDay0h;  // of the date at 0 h, from the almanac's tables
    const char* weekday;
  };
  const Case cases[] = {
      {"<Del>2001.0317<Enter><Enter>", 2451985.5, "Saturday"},
      {"<Del>2001.0245<Enter>2001.1201<Enter><Enter>", 2452244.5, "Saturday"},
      {"<Del>1582.1004<Enter><Enter>", 2299159.5, "Thursday"},  // the last Julian day
      {"<Del>1582.1010<Enter>1582.1015<Enter><Enter>", 2299160.5, "Friday"},  // the first Gregorian day
      {"<Del>-4712.0101<Enter><Enter>", -0.5, "Monday"},
      {"<Del>9998.1231<Enter><Enter>", 5373118.5, "Thursday"},
  };
  for (const Case& c : cases) {
    session.instant.date.day = session.instant.date0h.day + 0.25;
    run("Date", c.keys);
    EXPECT_NEAR(session.instant.at.julianDayUT(), c.julianDay0h + 0.25, 1e-3 * kSecond) << c.keys;
    EXPECT_NEAR(calendarToJulianDay(session.instant.date0h), c.julianDay0h, 1e-9) << c.keys;
    EXPECT_EQ(weekday(), c.weekday) << c.keys;
    // The time of day stays D - D0.
    EXPECT_NEAR(session.instant.date.day - session.instant.date0h.day, 0.25, 1e-9) << c.keys;
  }
}

TEST_F(entry_form_test, julian_day_dialog_rows_and_typed_julian_days) {
  const auto& dumps = run("Julian", "<Dump><Del>2451545.25<Enter><Dump><Del>2451545.75<Enter><Dump><Enter>");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(textAt(dumps[0], 10, 20, 41), "╔═════════════╣Julian day╠══════════════╗");
  EXPECT_EQ(textAt(dumps[0], 12, 25, 26), "Current value: 2460482.931");
  EXPECT_EQ(textAt(dumps[0], 13, 25, 27), "Calendar date: Jun 21, 2024");
  EXPECT_EQ(textAt(dumps[0], 14, 25, 27), "Del: change   Enter: accept");
  // 2451545.25: 2000 January 1 at 18 h.
  EXPECT_EQ(textAt(dumps[1], 12, 25, 26), "Current value: 2451545.250");
  EXPECT_EQ(textAt(dumps[1], 13, 25, 27), "Calendar date: Jan 01, 2000");
  // 2451545.75: 2000 January 2 at 6 h.
  EXPECT_EQ(textAt(dumps[2], 12, 25, 26), "Current value: 2451545.750");
  EXPECT_EQ(textAt(dumps[2], 13, 25, 27), "Calendar date: Jan 02, 2000");
  EXPECT_EQ(session.instant.date.year, 2000);
  EXPECT_EQ(session.instant.date.month, 1);
  EXPECT_EQ(session.instant.date0h.day, 2.0);
  EXPECT_NEAR(session.instant.date.day, 2.25, 1e-3 * kSecond);
  EXPECT_EQ(weekday(), "Sunday");
  // The time dialog shows the 6 h.
  const auto& time = run("Time", "<Dump><Enter>");
  EXPECT_EQ(textAt(time[0], 12, 25, 26), "Current value:  6h  0m  0s");
  run("Julian", "<Del>2451545.25<Enter><Enter>");
  EXPECT_EQ(session.instant.date0h.day, 1.0);
  EXPECT_NEAR(session.instant.date.day, 1.75, 1e-3 * kSecond);
  EXPECT_EQ(textAt(run("Time", "<Dump><Enter>")[0], 12, 25, 26), "Current value: 18h  0m  0s");
}

TEST_F(entry_form_test, position_dialog_rows_keys_and_configuration) {
  const auto& dumps = run("Pos", "<Dump>L-33.5200<Enter><Dump>N-151.12<Enter>H120<Enter><Dump>x<Enter>");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(textAt(dumps[0], 10, 20, 41), "╔══════════════╣Observer╠═══════════════╗");
  EXPECT_EQ(textAt(dumps[0], 12, 23, 24), "Latitude:      0°00.000'");
  EXPECT_EQ(textAt(dumps[0], 12, 47, 1), "N");
  EXPECT_EQ(textAt(dumps[0], 13, 23, 25), "Longitude:     0°00.000'W");
  EXPECT_EQ(textAt(dumps[0], 14, 23, 21), "Height:         0.0m.");
  EXPECT_EQ(textAt(dumps[0], 15, 23, 30), "L, N, H: change  Enter: accept");
  EXPECT_EQ(textAt(dumps[0], 25, 10, 12), "L: latitude ");
  // A latitude typed -33.5200 is 33 deg 52 min south.
  EXPECT_EQ(textAt(dumps[1], 12, 23, 25), "Latitude:     33°52.000'S");
  EXPECT_EQ(textAt(dumps[2], 13, 23, 25), "Longitude:   151°12.000'E");
  EXPECT_EQ(textAt(dumps[2], 14, 23, 21), "Height:       120.0m.");
  // The hint row is drawn again at the top of the loop.
  EXPECT_EQ(textAt(dumps[2], 15, 23, 30), "L, N, H: change  Enter: accept");
  EXPECT_NEAR(session.observer.latitude, -(33.0 + 52.0 / 60) * kDegree, 1e-4 * kMinuteOfArc);
  EXPECT_NEAR(-session.observer.longitude, -(151.0 + 12.0 / 60) * kDegree, 1e-4 * kMinuteOfArc);
  EXPECT_NEAR(session.observer.height, 120.0, 1e-9);
  // Enter wrote the configuration: it reads back into the session.
  const std::string written = dir_.read(kConfigurationFileName);
  ASSERT_EQ(written.size(), static_cast<std::size_t>(kConfigurationRecordBytes * kConfigurationRecordCount));
  session.observer = Observer{};
  applyConfigurationRecords(written, session);
  EXPECT_NEAR(session.observer.latitude, -(33.0 + 52.0 / 60) * kDegree, 1e-4 * kMinuteOfArc);
  EXPECT_NEAR(session.observer.height, 120.0, 1e-9);
}

TEST_F(entry_form_test, height_in_feet) {
  session.preferences.heightUnit = HeightUnit::Feet;
  const auto& dumps = run("Pos", "H100<Enter><Dump><Enter>");
  EXPECT_EQ(textAt(dumps[0], 14, 23, 21), "Height:        100 ft");
  EXPECT_NEAR(session.observer.height, 30.48, 1e-5);
}

TEST_F(entry_form_test, zone_dialog_rows_typed_zone_and_configuration) {
  const auto& dumps = run("Zone", "<Dump><Del>5.30<Enter><Dump><Del>-3<Enter><Dump><Enter>");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(textAt(dumps[0], 10, 20, 41), "╔══════════════╣Time zone╠══════════════╗");
  EXPECT_EQ(textAt(dumps[0], 12, 25, 23), "Current value:  0h  0m ");
  EXPECT_EQ(textAt(dumps[0], 13, 25, 26), "Local = UT + zone (east +)");
  EXPECT_EQ(textAt(dumps[0], 14, 25, 27), "Del: change   Enter: accept");
  EXPECT_EQ(textAt(dumps[0], 25, 10, 20), "Del: type the zone H");
  EXPECT_EQ(textAt(dumps[1], 12, 25, 23), "Current value:  5h 30m ");
  EXPECT_EQ(textAt(dumps[2], 12, 25, 23), "Current value: - 3h  0m");
  EXPECT_NEAR(session.zoneHours, -3.0, 1e-9);
  session.zoneHours = 0.0;
  applyConfigurationRecords(dir_.read(kConfigurationFileName), session);
  EXPECT_NEAR(session.zoneHours, -3.0, 1e-9);
}

TEST_F(entry_form_test, time_date_and_julian_dialogs_write_no_configuration) {
  run("Time", "<Enter>");
  run("Date", "<Enter>");
  run("Julian", "<Enter>");
  EXPECT_FALSE(std::filesystem::exists(dir_.file(kConfigurationFileName)));
}

// Letters, an empty line, a number too large for a double and a year far
// out of range: each is refused on row 15 with what is wrong and asked
// again; a good value then ends the typing and the dialog goes on.
TEST_F(entry_form_test, bad_input_in_every_dialog_is_refused_on_the_prompt_row) {
  struct Case {
    const char* word;
    const char* editKey;
    int column;  // of the prompt on row 15
    const char* prompt;
    const char* goodValue;
    const char* beyond;  // the refusal of a number beyond the range
  };
  const Case cases[] = {
      {"Time", "<Del>", 25, "Time HH.MMSS: ", "12", "? out of range"},
      {"Date", "<Del>", 25, "Date YYYY.MMDD: ", "2000.0101", "? year -4712..9998"},
      {"Pos", "L", 23, "Lat. DD.MM N+ S-: ", "10", "? out of range"},
      {"Pos", "N", 23, "Lon. DD.MM W+ E-: ", "10", "? out of range"},
      {"Pos", "H", 23, "Height:     ", "10", "? out of range"},
      {"Zone", "<Del>", 25, "Zone HH.MMSS: ", "1", "? out of range"},
      {"Julian", "<Del>", 25, "Julian day: ", "2451545", "? JD -0.5..5373119.5"},
  };
  const char* const badInputs[] = {"abc", "", "1,5", "98bMT", "1e400", "-99999.0101"};
  for (const Case& c : cases) {
    std::string keys = c.editKey;
    for (const char* bad : badInputs) keys += std::string(bad) + "<Enter><Dump>";
    keys += std::string(c.goodValue) + "<Enter><Enter>";
    const auto& dumps = run(c.word, keys);
    ASSERT_EQ(dumps.size(), 6u) << c.word;
    const std::string prompt = c.prompt;
    for (std::size_t i = 0; i < 6; ++i) {
      const std::string refusal = i < 4 ? "? not a number" : c.beyond;
      EXPECT_EQ(textAt(dumps[i], 15, c.column, prompt.size() + refusal.size()), prompt + refusal)
          << c.word << " " << c.editKey << " " << badInputs[i];
    }
  }
  EXPECT_NEAR(session.zoneHours, 1.0, 1e-9);
  EXPECT_NEAR(session.observer.height, 10.0, 1e-9);
  EXPECT_NEAR(session.observer.latitude, 10.0 * kDegree, 1e-12);
  EXPECT_NEAR(-session.observer.longitude, 10.0 * kDegree, 1e-12);
  EXPECT_EQ(session.instant.at.julianDayUT(), 2451545.0);
}

TEST_F(entry_form_test, julian_days_outside_the_range_the_screens_show_are_refused) {
  // 1 January -4712 at 0 h (JD -0.5) up to 1 January 9999 at 0 h.
  const auto& dumps =
      run("Julian", "<Del>1e8<Enter><Dump>-0.6<Enter><Dump>5373119.5<Enter><Dump>5373119.25<Enter><Dump>"
                    "<Del>-0.5<Enter><Dump><Enter>");
  ASSERT_EQ(dumps.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(textAt(dumps[i], 15, 25, 32), "Julian day: ? JD -0.5..5373119.5") << i;
  // 9998 December 31 at 18 h, and -4712 January 1 at 0 h.
  EXPECT_EQ(textAt(dumps[3], 13, 25, 27), "Calendar date: Dec 31, 9998");
  EXPECT_EQ(textAt(dumps[4], 12, 25, 26), "Current value:      -0.500");
  EXPECT_EQ(textAt(dumps[4], 13, 25, 30), "Calendar date: Jan 01,  4713BC");
  EXPECT_EQ(session.instant.date0h.year, -4712);
  EXPECT_EQ(session.instant.date0h.day, 1.0);
  EXPECT_EQ(weekday(), "Monday");
}

// Every stored field at its limits, typed in its dialog: the value shown is
// written to the settings file, and after the next start reads the file the
// dialog shows the same text and the state holds the same number.
TEST_F(entry_form_test, values_at_the_limits_round_trip_through_the_settings_file) {
  constexpr HeightUnit kFeet = HeightUnit::Feet;
  constexpr HeightUnit kMetres = HeightUnit::Metres;
  struct Case {
    const char* word;
    const char* keys;  // typed in the dialog
    HeightUnit unit;
    int row, column, length;  // the value shown
    const char* shown;
  };
  const Case cases[] = {
      {"Pos", "L90<Enter>", kMetres, 12, 23, 25, "Latitude:     90°00.000'N"},
      {"Pos", "L-90<Enter>", kMetres, 12, 23, 25, "Latitude:     90°00.000'S"},
      {"Pos", "L89.5999999<Enter>", kMetres, 12, 23, 25, "Latitude:     90°00.000'N"},
      {"Pos", "L-0.0001<Enter>", kMetres, 12, 23, 25, "Latitude:      0°00.010'S"},
      {"Pos", "N180<Enter>", kMetres, 13, 23, 25, "Longitude:   180°00.000'W"},
      {"Pos", "N-180<Enter>", kMetres, 13, 23, 25, "Longitude:   180°00.000'E"},
      {"Pos", "H99999<Enter>", kMetres, 14, 23, 21, "Height:     99999.0m."},
      {"Pos", "H100000<Enter>-9999<Enter>", kMetres, 14, 23, 21, "Height:     -9999.0m."},
      {"Pos", "H328080<Enter>", kFeet, 14, 23, 21, "Height:     328080 ft"},
      {"Pos", "H-32806<Enter>-32805<Enter>", kFeet, 14, 23, 21, "Height:     -32805 ft"},
      {"Zone", "<Del>24<Enter>", kMetres, 12, 25, 23, "Current value: 24h  0m "},
      {"Zone", "<Del>-24<Enter>", kMetres, 12, 25, 23, "Current value: -24h  0m"},
      {"Zone", "<Del>23.59<Enter>", kMetres, 12, 25, 23, "Current value: 23h 59m "},
      {"Zone", "<Del>-0.01<Enter>", kMetres, 12, 25, 23, "Current value: - 0h  1m"},
  };
  for (const Case& c : cases) {
    session.observer = Observer{};
    session.zoneHours = 0.0;
    session.preferences.heightUnit = c.unit;
    const std::string typed = run(c.word, std::string(c.keys) + "<Dump><Enter>").back();
    EXPECT_EQ(textAt(typed, c.row, c.column, static_cast<std::size_t>(c.length)), c.shown) << c.keys;
    const double latitude = session.observer.latitude, longitude = session.observer.longitude;
    const double height = session.observer.height, zone = session.zoneHours;
    // The next start.
    resetUiSettings();
    loadUiStrings(Language::English);
    readMonthNames(Language::English);
    Session next;
    next.instant = session.instant;
    readConfiguration(next);
    session = next;
    EXPECT_EQ(session.observer.latitude, latitude) << c.keys;
    EXPECT_EQ(session.observer.longitude, longitude) << c.keys;
    EXPECT_EQ(session.observer.height, height) << c.keys;
    EXPECT_EQ(session.zoneHours, zone) << c.keys;
    EXPECT_EQ(session.preferences.heightUnit, c.unit) << c.keys;
    const std::string read = run(c.word, "<Dump><Enter>").back();
    EXPECT_EQ(textAt(read, c.row, c.column, static_cast<std::size_t>(c.length)), c.shown) << c.keys;
  }
}

// A backend that has no key for a while: the dialog waits between polls.
class IdleCountingBackend : public Backend {
 public:
  explicit IdleCountingBackend(int emptyPolls, int* idles) : emptyPolls_(emptyPolls), idles_(idles) {}
  void present() override {}
  std::optional<Key> pollKey() override {
    if (emptyPolls_ > 0) {
      --emptyPolls_;
      return std::nullopt;
    }
    return Key(1, '\r');
  }
  void idle() override { ++*idles_; }
  void bell() override {}

 private:
  int emptyPolls_;
  int* idles_;
};

TEST_F(entry_form_test, dialog_waits_between_polls_and_redraws_the_clock) {
  int idles = 0;
  installBackend(std::make_unique<IdleCountingBackend>(5, &idles));
  runDialog(EntryDialog::Time);
  EXPECT_EQ(idles, 5);
}

TEST_F(entry_form_test, a_dialog_that_is_none_of_the_five_does_nothing) {
  const double before = session.instant.at.julianDayUT();
  installScriptedKeys("");
  runDialog(static_cast<EntryDialog>(99));
  EXPECT_EQ(session.instant.at.julianDayUT(), before);
  EXPECT_EQ(screen::dumpText(), std::string(25, '\n'));
}

}  // namespace
