// The line editor and the typed readers: the parser over good and bad texts,
// the editor at the cursor, Esc, the field that stays inside its frame, the
// refusal on the same row, and the date, time and angle forms with their
// limits.
#include "ui/number_entry.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/scripted_backend.h"
#include "platform/screen.h"
#include "support/units.h"

namespace {

using namespace test_units;

// One hour of right angle measure is pi / 12, so 24 hours make a full turn. The tests need it
// because parseTimeOfDay gives hours while readTime gives radians.
constexpr double kRadiansPerHour = 0.2617993877991494;
// Passed as both limits where the range is not under test: a finite value then lies inside, and a
// text such as 1e400, too large for a double, is still refused.
constexpr double kHuge = std::numeric_limits<double>::max();

// Rows count from 1, as in screen::locate: for row 3 the loop steps over two newlines. The dump
// must have that many rows, since a newline not found gives npos, and npos + 1 is 0, the start of
// the dump again. The expected texts carry no blanks at their right end, so the comparisons rest
// on dumps whose rows end at the last character shown.
std::string rowOf(const std::string& dump, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
  return dump.substr(start, dump.find('\n', start) - start);
}

// Settings, screen and clock are shared by the whole program, so each test begins from a reset of
// all of them. A test may therefore change the language or the cursor without putting it back.
class number_entry_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    screen::reset();
    // The reading that empty_prompt_takes_the_clock expects back: 2024 June 21, 10 h 20 min 30 s.
    // Change both together.
    pinClock(ClockReading{2024, 6, 21, 10, 20, 30});
  }
  // The pinned time would otherwise outlive the test and be read by whatever runs next in the same
  // process.
  void TearDown() override { unpinClock(); }
};

// The accepted forms include blanks around the number, a leading plus, a missing digit on one side
// of the point, and an exponent. A value too small for a double, such as 1e-400, counts as zero
// and is not refused.
TEST(parse_number_test, numbers_in_the_forms_a_user_types) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12", 12.0},          {"  -33.5200 ", -33.52}, {"+1.5", 1.5},      {".5", 0.5},
      {"5.", 5.0},           {"-0", 0.0},             {"1e3", 1000.0},    {"2.5E-2", 0.025},
      {"2451545.25", 2451545.25}, {"1e-400", 0.0}, {"-1e-999", 0.0},    {"\t7\t", 7.0},
  };
  for (const Case& c : cases) {
    const ParsedNumber parsed = parseNumber(c.text, -kHuge, kHuge);
    EXPECT_EQ(parsed.verdict, NumberVerdict::Number) << c.text;
    // This comparison allows a few units in the last place and holds -0.0 equal to 0.0, so the
    // rows "-0" and "-1e-999" pass with either sign of zero.
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
  }
}

// Several of these would pass a bare strtod: it reads 0x10, nan and inf as values, and stops after
// the 1 of "1,5" or "12a" without complaint. The parser has to refuse them whole. The last text is
// a byte that is negative where char is signed.
TEST(parse_number_test, texts_that_are_not_numbers) {
  for (const char* text : {"", "   ", "abc", "1.2.3", "-", "+", ".", "-.", "1e", "1e+", "12a", "1 2", "--1",
                           "+-1", "0x10", "nan", "inf", "1,5", "e5", "1d3", "\xFF"}) {
    EXPECT_EQ(parseNumber(text, -kHuge, kHuge).verdict, NumberVerdict::NotANumber) << '"' << text << '"';
  }
}

// A text that is a well-formed number but too large gets a verdict of its own, apart from
// NotANumber, because the two lead to different refusals on the screen.
TEST(parse_number_test, numbers_beyond_the_limits_are_out_of_range) {
  struct Case {
    const char* text;
    double minimum;
    double maximum;
  };
  const Case cases[] = {
      {"1e400", -kHuge, kHuge},  {"-1e400", -kHuge, kHuge}, {"99999.0101", -28000.99999, 28000.99999},
      {"-99999.0101", -28000.99999, 28000.99999}, {"90.0001", -90.0, 90.0}, {"24.0001", -24.0, 24.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseNumber(c.text, c.minimum, c.maximum).verdict, NumberVerdict::OutOfRange) << c.text;
  }
  // The limits themselves are inside.
  EXPECT_EQ(parseNumber("90", -90.0, 90.0).verdict, NumberVerdict::Number);
  EXPECT_EQ(parseNumber("-24", -24.0, 24.0).verdict, NumberVerdict::Number);
}

// Random texts of the characters a number is made of: the parser never
// fails, a number lies within the limits, and it is the value the C
// library reads from the same text.
TEST(parse_number_test, random_texts_agree_with_the_c_library) {
  // The 9 stands twice, so it is drawn a little more often; the blank lets texts with spaces
  // inside and at the ends occur.
  const char alphabet[] = "0123456789.+-eE 9";
  // A fixed seed gives the same 20000 texts on each run, so a text that fails once can be met
  // again.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // Unsigned arithmetic wraps modulo 2 to the 32nd, which the generator counts on. The low bits
    // of such a sequence repeat quickly (the lowest just alternates), so the next line drops eight
    // of them.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  int numbers = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    // Lengths run from 0 to the editor's full length, the empty text included.
    const std::size_t length = next() % (kNumberEntryLength + 1);
    // The - 1 leaves out the terminating zero of the array, which would otherwise end up inside a
    // text.
    for (std::size_t i = 0; i < length; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
    const ParsedNumber parsed = parseNumber(text, -1e8, 1e8);
    // Refused texts are not compared: strtod would still read a leading part of many of them, so
    // its value says nothing about the refusal.
    if (parsed.verdict != NumberVerdict::Number) continue;
    ++numbers;
    EXPECT_TRUE(std::isfinite(parsed.value)) << text;
    EXPECT_LE(std::fabs(parsed.value), 1e8) << text;
    char* end = nullptr;
    const double reference = std::strtod(text.c_str(), &end);
    // Exact equality, not a tolerance: the parser must round to the same double as strtod.
    EXPECT_EQ(parsed.value, reference) << '"' << text << '"';
    while (*end == ' ') ++end;
    // With trailing blanks skipped, strtod must have reached the end. This catches a parser that
    // accepts a text of which only the beginning is a number.
    EXPECT_EQ(*end, '\0') << '"' << text << '"';
  }
  // Guards the test itself: a parser that refused everything would skip all the comparisons above
  // and pass.
  EXPECT_GT(numbers, 100);
}

// The x is taken into the field like any other character, since the text is judged at Enter and
// not while typing. The keys go 12x, 12, 1, 1.5.
TEST_F(number_entry_test, typed_text_echoes_after_the_prompt_and_backspace_deletes) {
  installScriptedKeys("12x<Bksp><Bksp>.5<Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Value: ");
  EXPECT_EQ(x, 1.5);
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(rowOf(scriptedDumps()[0], 15), std::string(24, ' ') + "Value: 1.5");
  // Enter leaves the cursor on the prompt's row: accepting a number does not move to a new line.
  EXPECT_EQ(screen::cursorRow(), 15);
}

TEST_F(number_entry_test, the_number_is_taken_exactly_as_typed) {
  // Nothing is added: a value at a limit stays at the limit.
  installScriptedKeys("-2<Enter>90<Enter>-11000<Enter>");
  EXPECT_EQ(readNumber("?"), -2.0);
  EXPECT_EQ(readNumber("?", -90.0, 90.0), 90.0);
  EXPECT_EQ(readNumber("?", -11000.0, 100000.0), -11000.0);
}

// The script types 30 characters: "0." and 28 digits. The first 24 stay, which is "0." and 22
// digits, and the last six change neither the text nor the value.
TEST_F(number_entry_test, at_most_24_characters_are_taken) {
  installScriptedKeys("0.1234567890123456789012345678<Dump><Enter>");
  screen::locate(3, 1);
  const double x = readNumber("");
  EXPECT_DOUBLE_EQ(x, 0.1234567890123456789012);
  EXPECT_EQ(rowOf(scriptedDumps()[0], 3), "0.1234567890123456789012");
}

// An empty line under a prompt that has a text is refused like letters are. It does not stand for
// zero, nor for the clock as with the empty prompt further down.
TEST_F(number_entry_test, refused_text_is_asked_again_on_the_same_row) {
  // Letters, an empty line and a number too large, then a good one.
  installScriptedKeys("abc<Enter><Dump><Enter><Dump>1e400<Enter><Dump>7<Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Time HH.MMSS: ", -24.0, 24.0);
  EXPECT_EQ(x, 7.0);
  const auto& dumps = scriptedDumps();
  // ASSERT, not EXPECT, because the lines below index the dumps and must not run when one is
  // absent.
  ASSERT_EQ(dumps.size(), 4u);
  const std::string prompt = std::string(24, ' ') + "Time HH.MMSS: ";
  EXPECT_EQ(rowOf(dumps[0], 15), prompt + "? not a number");
  EXPECT_EQ(rowOf(dumps[1], 15), prompt + "? not a number");
  EXPECT_EQ(rowOf(dumps[2], 15), prompt + "? out of range");
  // The first key typed clears the refusal.
  EXPECT_EQ(rowOf(dumps[3], 15), prompt + "7");
  // The rows above and below stay blank through all the refusals, so asking again neither moves
  // the prompt nor scrolls the screen.
  for (const auto& d : dumps) {
    EXPECT_EQ(rowOf(d, 14), "");
    EXPECT_EQ(rowOf(d, 16), "");
  }
}

// The wording of the refusal follows uiSettings.language, which the fixture sets back before the
// next test.
TEST_F(number_entry_test, refusal_in_french) {
  uiSettings.language = Language::French;
  installScriptedKeys("x<Enter><Dump>1<Enter>");
  screen::locate(15, 1);
  readNumber("N : ");
  EXPECT_EQ(rowOf(scriptedDumps()[0], 15), "N : ? pas un nombre");
}

TEST_F(number_entry_test, typing_and_deleting_go_where_the_cursor_is) {
  // Left puts the 1 before the 4, End puts the 2 behind, and Home with Del removes the 1. Tab and
  // Up must neither insert nor move: the x then lands at the start, where Backspace takes it out
  // again.
  installScriptedKeys("4<Left>1<End>2<Home><Del><Tab><Up>x<Bksp><Enter>");
  // 4, 14, 142, 42, x42, 42.
  EXPECT_EQ(readNumber(""), 42.0);
}

TEST_F(number_entry_test, esc_leaves_the_prompt_without_a_value_and_gives_the_status_rows_back) {
  // The caller's text has to be on row 25 before the prompt opens, so that the test can tell a row
  // left alone or given back from one that was blanked.
  screen::locate(25, 10);
  screen::print("the caller's status");
  installScriptedKeys("12<Dump><Esc>");
  screen::locate(15, 25);
  // Leaving by Esc is an exception, not a special number, so no value the user could type is
  // confused with it.
  EXPECT_THROW(readNumber("Value: "), EntryCancelled);
  // While the prompt was open its keys stood on the upper status row, the
  // caller's status below them.
  EXPECT_EQ(rowOf(scriptedDumps()[0], 24),
            std::string(9, ' ') + "Enter: accept   Esc: cancel   \u2190 \u2192 Home End Del Backspace: edit");
  EXPECT_EQ(rowOf(scriptedDumps()[0], 25), std::string(9, ' ') + "the caller's status");
  // rowText gives the full 80 columns, unlike rowOf on a dump, so a blank row is 80 spaces here
  // and not an empty string.
  EXPECT_EQ(screen::rowText(24), std::string(80, ' '));
  EXPECT_EQ(screen::rowText(25).substr(9, 19), "the caller's status");
  // The cursor has to be hidden on the way out by the exception as well, not just after an
  // accepted number.
  EXPECT_FALSE(screen::cursorVisible());
}

// Both dates start with values the script does not type. A complete date stands in the field when
// Esc comes, and the caller's variables must still hold what they held before.
TEST_F(number_entry_test, esc_also_leaves_the_readers_built_on_it) {
  CalendarDate date{2001, 3, 15.5};
  CalendarDate date0{2001, 3, 15.0};
  installScriptedKeys("2024.0101<Esc>");
  EXPECT_THROW(readDate("Date: ", date, date0), EntryCancelled);
  EXPECT_EQ(date.year, 2001);
  EXPECT_EQ(date0.day, 15.0);
  installScriptedKeys("<Esc>");
  EXPECT_THROW(readTime("Time: "), EntryCancelled);
  installScriptedKeys("12<Esc>");
  EXPECT_THROW(readDegreesMinutes("Lat: ", 90.0), EntryCancelled);
  // Esc works just as well when a refusal is showing and nothing new has been typed.
  installScriptedKeys("abc<Enter><Esc>");
  EXPECT_THROW(readNumber("N: "), EntryCancelled);
}

TEST_F(number_entry_test, a_long_text_scrolls_inside_the_field_and_leaves_the_frame_alone) {
  // A frame at column 60; the field ends at 59.
  screen::setCell(15, 60, Cell{0xBA, 0x3E});
  screen::setCell(15, 61, Cell{0xDB, 0x00});
  // The prompt begins at column 25 and is 12 characters long, so the text starts at column 37.
  // With 59 as the last column that leaves 23 cells, one fewer than the 24 characters the editor
  // takes, which is what forces the scrolling.
  const EntryFieldEnd fieldEnd(59);
  installScriptedKeys("2451545.123456789012345678<Dump><Home><Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Julian day: ", 0.0, 1e8);
  EXPECT_DOUBLE_EQ(x, 2451545.1234567890123456);
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 2u);
  // 24 characters taken (the rest refused) in 23 cells (37 to 59): the end
  // shows, with the cursor after it on the last cell.
  EXPECT_EQ(rowOf(dumps[0], 15), std::string(24, ' ') + "Julian day: " + "51545.1234567890123456 \u2551\u2588");
  // After Home the first 23 characters fill the field. At the end of the text the cursor needs a
  // cell of its own, so the dump above shows 22 characters and a blank.
  EXPECT_EQ(rowOf(dumps[1], 15), std::string(24, ' ') + "Julian day: " + "2451545.123456789012345\u2551\u2588");
  // The dumps compare characters alone; these two checks also cover the second byte of each frame
  // cell.
  EXPECT_EQ(screen::cellAt(15, 60), (Cell{0xBA, 0x3E}));
  EXPECT_EQ(screen::cellAt(15, 61), (Cell{0xDB, 0x00}));
}

// Days in a month by the calendar the program counts in: Julian before
// 1582 October 15, Gregorian from it on, written here apart from the
// Julian-day arithmetic that parseDate checks against.
int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return kDays[month - 1];
  // In C++ the remainder takes the sign of the year, and adding 4 brings it into 0 to 3: -4711
  // gives -3 and then 1, a common year, while -4712 gives 0, a leap year.
  const bool julianLeap = ((year % 4) + 4) % 4 == 0;
  // Splitting by whole years is enough although the change came in October: February 1582 lies
  // before it, and 1582 is not divisible by 4.
  const bool leap = year < 1582 ? julianLeap : (julianLeap && (year % 100 != 0 || year % 400 == 0));
  return leap ? 29 : 28;
}

// The day after October 4 was October 15, so ten dates of that month do not exist even though
// daysInMonth still counts 31.
bool inReformGap(int year, int month, int day) { return year == 1582 && month == 10 && day >= 5 && day <= 14; }

// The first two digits after the point are the month and the next two the day; digits left out
// count as zeros. So 2001.03 is March with day 00, and 2001 is month 00.
TEST(parse_date_test, typed_dates_and_what_they_become) {
  struct Case {
    const char* text;
    NumberVerdict verdict;
    int year, month, day;
  };
  const Case cases[] = {
      {"2001.0315", NumberVerdict::Number, 2001, 3, 15},
      {" -500.0301 ", NumberVerdict::Number, -500, 3, 1},
      {"2024.0229", NumberVerdict::Number, 2024, 2, 29},
      {"2000.0229", NumberVerdict::Number, 2000, 2, 29},    // Gregorian: 2000 is leap
      {"1500.0229", NumberVerdict::Number, 1500, 2, 29},    // Julian: 1500 is leap
      {"1582.1004", NumberVerdict::Number, 1582, 10, 4},    // the last Julian day
      {"1582.1015", NumberVerdict::Number, 1582, 10, 15},   // the first Gregorian day
      {"-4712.0101", NumberVerdict::Number, -4712, 1, 1},   // Julian day -0.5 at 0 h
      {"9998.1231", NumberVerdict::Number, 9998, 12, 31},
      {"0.1225", NumberVerdict::Number, 0, 12, 25},
      {"2.0010315e3", NumberVerdict::Number, 2001, 3, 15},  // the digits, however typed
      // Dates the calendar does not have.
      {"2001.0245", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2023.0229", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"1900.0229", NumberVerdict::NoSuchDate, 0, 0, 0},    // Gregorian: 1900 is not leap
      {"2001.0132", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2001.0431", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2001.1300", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2001.0005", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2001.03", NumberVerdict::NoSuchDate, 0, 0, 0},      // day 00
      {"2001", NumberVerdict::NoSuchDate, 0, 0, 0},
      {"2001.03151", NumberVerdict::NoSuchDate, 0, 0, 0},   // a fifth digit
      {"1582.1010", NumberVerdict::NoSuchDate, 0, 0, 0},    // dropped by the reform
      // Years the screens cannot show.
      {"9999.0101", NumberVerdict::OutsideYears, 0, 0, 0},
      {"-4713.1231", NumberVerdict::OutsideYears, 0, 0, 0},
      {"28000.1231", NumberVerdict::OutsideYears, 0, 0, 0},
      {"1e400", NumberVerdict::OutsideYears, 0, 0, 0},
      // Not numbers.
      {"2001.03.15", NumberVerdict::NotANumber, 0, 0, 0},
      {"2001,0315", NumberVerdict::NotANumber, 0, 0, 0},
      {"15/03/2001", NumberVerdict::NotANumber, 0, 0, 0},
      {"", NumberVerdict::NotANumber, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ParsedDate parsed = parseDate(c.text);
    EXPECT_EQ(parsed.verdict, c.verdict) << c.text;
    // The zeros in the refused rows are fillers: what the date holds after a refusal is not
    // tested.
    if (c.verdict != NumberVerdict::Number) continue;
    EXPECT_EQ(parsed.date.year, c.year) << c.text;
    EXPECT_EQ(parsed.date.month, c.month) << c.text;
    EXPECT_EQ(parsed.date.day, c.day) << c.text;
  }
}

// About 5.5 million texts: 14711 years of 12 months with 31 days tried in each. Month 13, day 00
// and extra digits are left to the table above.
TEST(parse_date_test, every_day_of_the_range_against_the_month_lengths) {
  // Each year of the range, each month, days 1 to 31: taken exactly when the
  // month has the day.
  char text[32];
  for (int year = kFirstTypedYear; year <= kLastTypedYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        // The zeros in front matter, because position tells month from day: March 5 is .0305,
        // while .35 would read as month 35.
        std::snprintf(text, sizeof text, "%d.%02d%02d", year, month, day);
        const bool exists = day <= daysInMonth(year, month) && !inReformGap(year, month, day);
        const NumberVerdict verdict = parseDate(text).verdict;
        // ASSERT stops at the first wrong date; with EXPECT one mistake in a rule could print
        // thousands of messages.
        ASSERT_EQ(verdict, exists ? NumberVerdict::Number : NumberVerdict::NoSuchDate) << text;
      }
    }
  }
}

TEST_F(number_entry_test, typed_dates_are_asked_again_until_they_exist) {
  struct Case {
    const char* keys;
    const char* refusal;  // shown after the first Enter
    int year, month, day;
  };
  const Case cases[] = {
      {"2001.0315<Enter>", nullptr, 2001, 3, 15},
      {"2001.0245<Enter>2001.0317<Enter>", "? no such date", 2001, 3, 17},
      {"99999.0101<Enter>1999.1231<Enter>", "? year -4712..9998", 1999, 12, 31},
      {"abc<Enter>-500.0315<Enter>", "? not a number", -500, 3, 15},
  };
  for (const Case& c : cases) {
    // Puts a dump right after the first Enter, when the refusal is on the screen:
    // "2001.0245<Enter><Dump>2001.0317<Enter>". Where the first answer is accepted, the prompt has
    // closed before the dump's turn, and the test looks at no dump.
    installScriptedKeys(std::string(c.keys).insert(std::string(c.keys).find('>') + 1, "<Dump>"));
    screen::reset();
    screen::locate(15, 25);
    CalendarDate date, date0;
    readDate("Date YYYY.MMDD: ", date, date0);
    EXPECT_EQ(date.year, c.year) << c.keys;
    EXPECT_EQ(date.month, c.month) << c.keys;
    EXPECT_EQ(date.day, c.day) << c.keys;
    // A typed date has no time of day, so both results must be the same day without a fraction.
    EXPECT_EQ(date0.year, date.year);
    EXPECT_EQ(date0.month, date.month);
    EXPECT_EQ(date0.day, date.day);
    if (c.refusal != nullptr) {
      EXPECT_EQ(rowOf(scriptedDumps().back(), 15), std::string(24, ' ') + "Date YYYY.MMDD: " + c.refusal) << c.keys;
    }
  }
}

TEST(parse_julian_day_test, the_range_every_screen_can_show) {
  struct Case {
    const char* text;
    NumberVerdict verdict;
  };
  // The range takes its lower end and leaves out its upper one: -0.5 passes and 5373119.5 does
  // not. A text too large for a double gets the same verdict as a day outside the range.
  const Case cases[] = {
      {"2451545.25", NumberVerdict::Number},   {"-0.5", NumberVerdict::Number},
      {"5373119.4999", NumberVerdict::Number}, {"0", NumberVerdict::Number},
      {"-0.5001", NumberVerdict::OutsideJulianDays}, {"5373119.5", NumberVerdict::OutsideJulianDays},
      {"-1e8", NumberVerdict::OutsideJulianDays},    {"1e400", NumberVerdict::OutsideJulianDays},
      {"2451545,25", NumberVerdict::NotANumber},     {"JD2451545", NumberVerdict::NotANumber},
  };
  for (const Case& c : cases) EXPECT_EQ(parseJulianDay(c.text).verdict, c.verdict) << c.text;
  // The ends are those of the years the date dialog takes.
  EXPECT_EQ(calendarToJulianDay(CalendarDate{kFirstTypedYear, 1, 1.0}), kFirstJulianDay);
  // The end is the first moment of the year after the last one typed. Exact comparison works
  // because Julian days at 0 h end in .5, which a double holds exactly.
  EXPECT_EQ(calendarToJulianDay(CalendarDate{kLastTypedYear + 1, 1, 1.0}), kEndJulianDay);
}

TEST(refusal_text_test, the_range_refusals_name_the_range) {
  for (Language language : {Language::English, Language::French}) {
    const std::string years = refusalText(NumberVerdict::OutsideYears, language);
    // Built from the constants, so changing the range of years without changing the message in
    // both languages fails here.
    EXPECT_NE(years.find(std::to_string(kFirstTypedYear) + ".." + std::to_string(kLastTypedYear)), std::string::npos)
        << years;
    const std::string days = refusalText(NumberVerdict::OutsideJulianDays, language);
    EXPECT_NE(days.find("-0.5..5373119.5"), std::string::npos) << days;
  }
  EXPECT_STREQ(refusalText(NumberVerdict::NoSuchDate, Language::English), "? no such date");
  EXPECT_STREQ(refusalText(NumberVerdict::NoSuchDate, Language::French), "? date inexistante");
}

// With no prompt text the readers ask nothing: the key script is empty and the values come from
// the pinned clock. The day is 21.0, without the fraction for 10 h 20 min.
TEST_F(number_entry_test, empty_prompt_takes_the_clock) {
  installScriptedKeys("");
  CalendarDate date, date0;
  readDate("", date, date0);
  EXPECT_EQ(date.year, 2024);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.day, 21.0);
  EXPECT_NEAR(readTime(""), (10.0 + 20.0 / 60 + 30.0 / 3600) * kRadiansPerHour, 1e-9 * kSecondOfTime);
}

TEST(parse_time_test, times_of_day_zones_and_angles) {
  struct Case {
    const char* text;
    NumberVerdict verdict;
    double value;  // hours or degrees
  };
  // A time of day: 0 h up to, not including, 24 h; minutes and seconds
  // under 60.
  const Case times[] = {
      {"14.3045", NumberVerdict::Number, 14.0 + 30.0 / 60 + 45.0 / 3600},
      {"14", NumberVerdict::Number, 14.0},
      {"0", NumberVerdict::Number, 0.0},
      {"0.29", NumberVerdict::Number, 29.0 / 60},  // not 28 min and 99.99 s
      {"2.2959", NumberVerdict::Number, 2.0 + 29.0 / 60 + 59.0 / 3600},
      {"12.300015", NumberVerdict::Number, 12.5 + 0.15 / 3600},  // digits after the seconds are fractions
      {"23.595999", NumberVerdict::Number, 23.0 + 59.0 / 60 + 59.99 / 3600},
      {"24", NumberVerdict::OutOfRange, 0.0},
      {"25", NumberVerdict::OutOfRange, 0.0},
      {"-1", NumberVerdict::OutOfRange, 0.0},
      {"10.75", NumberVerdict::OutOfRange, 0.0},    // 75 minutes
      {"10.6", NumberVerdict::OutOfRange, 0.0},     // 60 minutes
      {"10.5960", NumberVerdict::OutOfRange, 0.0},  // 60 seconds
      {"10.3099", NumberVerdict::OutOfRange, 0.0},
      {"10h30", NumberVerdict::NotANumber, 0.0},
      {"10:30", NumberVerdict::NotANumber, 0.0},
  };
  // The digits are places, not a decimal fraction: 14.3045 is 14 h 30 min 45 s, and 10.75 is
  // refused for its 75 minutes instead of becoming 10 h 45 min.
  for (const Case& c : times) {
    const ParsedNumber parsed = parseTimeOfDay(c.text);
    EXPECT_EQ(parsed.verdict, c.verdict) << c.text;
    if (c.verdict == NumberVerdict::Number) {
      EXPECT_NEAR(parsed.value, c.value, 1e-12) << c.text;
    }
  }
  // A zone: up to 24 h either way, every part of a negative zone negative.
  const Case zones[] = {
      {"5.30", NumberVerdict::Number, 5.5},
      {"-5.30", NumberVerdict::Number, -5.5},
      {"-3.3045", NumberVerdict::Number, -(3.0 + 30.0 / 60 + 45.0 / 3600)},
      {"24", NumberVerdict::Number, 24.0},
      {"-24", NumberVerdict::Number, -24.0},
      {"23.5959", NumberVerdict::Number, 23.0 + 59.0 / 60 + 59.0 / 3600},
      {"23.60", NumberVerdict::OutOfRange, 0.0},
      {"-24.0001", NumberVerdict::OutOfRange, 0.0},
      {"5.3060", NumberVerdict::OutOfRange, 0.0},
      {"+5,5", NumberVerdict::NotANumber, 0.0},
  };
  // Unlike a time of day, a zone may be negative and may be 24 h itself; one second more, as in
  // -24.0001, is refused.
  for (const Case& c : zones) {
    const ParsedNumber parsed = parseZone(c.text);
    EXPECT_EQ(parsed.verdict, c.verdict) << c.text;
    if (c.verdict == NumberVerdict::Number) {
      EXPECT_NEAR(parsed.value, c.value, 1e-12) << c.text;
    }
  }
  // DD.MM: minutes under 60, and the angle they make within the limit.
  struct Angle {
    const char* text;
    double largest;
    NumberVerdict verdict;
    double degrees;
  };
  // Here the digits after the second are decimals of a minute, not seconds: 51.2863 is 28.63
  // minutes, though 63 could not be seconds. That also makes 179.99 a matter of 99 minutes,
  // refused although the number is below 180.
  const Angle angles[] = {
      {"51.2863", 90.0, NumberVerdict::Number, 51.0 + 28.63 / 60},
      {"-33.5200", 90.0, NumberVerdict::Number, -(33.0 + 52.0 / 60)},
      {"48.0936", 90.0, NumberVerdict::Number, 48.0 + 9.36 / 60},
      {"90", 90.0, NumberVerdict::Number, 90.0},
      {"-90.00", 90.0, NumberVerdict::Number, -90.0},
      {"89.5999", 90.0, NumberVerdict::Number, 89.0 + 59.99 / 60},
      {"-180", 180.0, NumberVerdict::Number, -180.0},
      {"48.75", 90.0, NumberVerdict::OutOfRange, 0.0},    // 75 minutes, not 49°15'
      {"89.75", 90.0, NumberVerdict::OutOfRange, 0.0},
      {"-89.8", 90.0, NumberVerdict::OutOfRange, 0.0},    // 80 minutes
      {"89.60", 90.0, NumberVerdict::OutOfRange, 0.0},
      {"90.0001", 90.0, NumberVerdict::OutOfRange, 0.0},  // 90°00.01'
      {"179.99", 180.0, NumberVerdict::OutOfRange, 0.0},
      {"180.01", 180.0, NumberVerdict::OutOfRange, 0.0},
      {"1,5", 90.0, NumberVerdict::NotANumber, 0.0},
      {"98bMT", 180.0, NumberVerdict::NotANumber, 0.0},
      {"45N", 90.0, NumberVerdict::NotANumber, 0.0},
  };
  for (const Angle& c : angles) {
    const ParsedNumber parsed = parseDegreesMinutes(c.text, c.largest);
    EXPECT_EQ(parsed.verdict, c.verdict) << c.text;
    if (c.verdict == NumberVerdict::Number) {
      EXPECT_NEAR(parsed.value, c.degrees, 1e-12) << c.text;
    }
  }
  // At the limits the value is the limit itself, so that it is stored and
  // read back as such.
  EXPECT_EQ(parseDegreesMinutes("90", 90.0).value * 0.017453292519943295, 1.5707963267948966);
  EXPECT_EQ(parseDegreesMinutes("-180", 180.0).value, -180.0);
}

TEST_F(number_entry_test, typed_times) {
  struct Case {
    const char* keys;
    // The hours of the last answer in the script, the first one that is accepted; those before it
    // are refused and asked again.
    double hours;
  };
  const Case cases[] = {
      {"14.3045<Enter>", 14.0 + 30.0 / 60 + 45.0 / 3600},
      {"14<Enter>", 14.0},
      {"24<Enter>-1<Enter>10.75<Enter>23.5959<Enter>", 23.0 + 59.0 / 60 + 59.0 / 3600},
      {"25<Enter>abc<Enter>-24.0001<Enter>1e400<Enter>-99999.0101<Enter>5.3<Enter>", 5.5},
  };
  for (const Case& c : cases) {
    installScriptedKeys(c.keys);
    // The reader gives radians where parseTimeOfDay gives hours, hence the factor. The tolerance
    // is a thousandth of a second of time.
    EXPECT_NEAR(readTime("Time HH.MMSS: "), c.hours * kRadiansPerHour, 0.001 * kSecondOfTime) << c.keys;
  }
  // The refusal of a time of 24 h stands in the field.
  installScriptedKeys("24<Enter><Dump>1<Enter>");
  screen::locate(15, 25);
  readTime("Time HH.MMSS: ");
  EXPECT_EQ(rowOf(scriptedDumps().back(), 15), std::string(24, ' ') + "Time HH.MMSS: ? out of range");
  installScriptedKeys("-24<Enter>");
  // The same text readTime would refuse is a valid zone, and this reader returns hours, not
  // radians.
  EXPECT_EQ(readZoneHours("Zone HH.MMSS: "), -24.0);
}

TEST_F(number_entry_test, typed_angles) {
  struct Case {
    const char* keys;
    double largest;
    double degrees;
  };
  // Answers just over the limit come first in some rows: 90.0001 is 90 degrees and 0.01 minute,
  // and 180.5 is 180 degrees and 50 minutes.
  const Case cases[] = {
      {"51.2863<Enter>", 90.0, 51.0 + 28.63 / 60},
      {"-151.12<Enter>", 180.0, -(151.0 + 12.0 / 60)},
      {"0<Enter>", 90.0, 0.0},
      {"90.0001<Enter>91<Enter>x<Enter>48.75<Enter>89.59<Enter>", 90.0, 89.0 + 59.0 / 60},
      {"180.5<Enter>-180<Enter>", 180.0, -180.0},
  };
  for (const Case& c : cases) {
    installScriptedKeys(c.keys);
    EXPECT_NEAR(readDegreesMinutes("Lat. DD.MM: ", c.largest), c.degrees * kDegree,
                0.0001 * kMinuteOfArc)
        << c.keys;
  }
}

TEST(prompt_letters_test, the_letters_a_prompt_shows) {
  struct Case {
    const char* prompt;
    const char* letters;
  };
  // A letter counts when it is a capital standing alone as a word, so the L of "Limb" and the S of
  // "Sur" do not. In "Entr\x82" "e" the literal is split because the e would otherwise be read as
  // a further hex digit of the escape.
  const Case cases[] = {
      {"Limb: U upper, L lower: ", "UL"},
      {"Bord : S sup\x82rieur, I inf\x82rieur : ", "SI"},
      {"On the arc N, off F? ", "NF"},
      {"Sur l'arc N, hors F ? ", "NF"},
      {"Entr\x82" "e : valider", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(promptLetters(c.prompt), c.letters) << c.prompt;
}

TEST_F(number_entry_test, a_letter_prompt_takes_its_letters_only) {
  struct Case {
    Language language;
    const char* prompt;
    const char* keys;
    const char* refusal;  // after the first answer, or none
    // The position of the letter in what promptLetters gives for the prompt, so U is 0 and L is 1.
    // Callers depend on the order of the letters in the text, in each language.
    int index;
  };
  // Either case is taken, but exactly one letter: an empty line and "UL" are refused. The letters
  // come from the prompt shown, so S is refused by the English text and accepted by the French
  // one.
  const Case cases[] = {
      {Language::English, "Limb: U upper, L lower: ", "u<Enter>", nullptr, 0},
      {Language::English, "Limb: U upper, L lower: ", "L<Enter>", nullptr, 1},
      {Language::English, "Limb: U upper, L lower: ", "S<Enter>L<Enter>", "? U or L", 1},
      {Language::English, "Limb: U upper, L lower: ", "<Enter>U<Enter>", "? U or L", 0},
      {Language::English, "Limb: U upper, L lower: ", "UL<Enter>u<Enter>", "? U or L", 0},
      {Language::French, "Bord : S sup\x82rieur, I inf\x82rieur : ", "s<Enter>", nullptr, 0},
      {Language::French, "Bord : S sup\x82rieur, I inf\x82rieur : ", "U<Enter>i<Enter>", "? S ou I", 1},
      {Language::French, "Sur l'arc N, hors F ? ", "X<Enter>f<Enter>", "? N ou F", 1},
  };
  for (const Case& c : cases) {
    uiSettings.language = c.language;
    screen::reset();
    screen::locate(20, 5);
    std::string keys = c.keys;
    // As in the date test, the dump follows the first Enter, to catch the refusal before the next
    // key clears it.
    keys.insert(keys.find('>') + 1, "<Dump>");
    installScriptedKeys(keys);
    EXPECT_EQ(readLetter(c.prompt), c.index) << c.keys;
    if (c.refusal != nullptr) {
      // Prompts are held in code page 437 and dumps are UTF-8, so the prompt is converted before
      // comparing; byte 0x82 becomes an e with an acute accent.
      EXPECT_EQ(rowOf(scriptedDumps().back(), 20), "    " + cp437::toUtf8(c.prompt) + c.refusal) << c.keys;
    }
  }
}

}  // namespace
