// The line editor and the typed readers: the parser over good and bad texts,
// the editor at the cursor, Esc, the field that stays inside its frame, the
// refusal on the same row, and the date, time and angle forms with their
// limits.
#include "ui/number_entry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/state.h"
#include "platform/clock.h"
#include "platform/scripted_backend.h"
#include "platform/screen.h"

namespace {

constexpr double kRadiansPerHour = 0.2617993877991494;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kSecondOfTime = kRadiansPerHour / 3600.0;
constexpr double kMinuteOfArc = kRadiansPerDegree / 60.0;
constexpr double kHuge = std::numeric_limits<double>::max();

std::string rowOf(const std::string& dump, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = dump.find('\n', start) + 1;
  return dump.substr(start, dump.find('\n', start) - start);
}

class number_entry_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    screen::reset();
    pinClock(ClockReading{2024, 6, 21, 10, 20, 30});
  }
  void TearDown() override { unpinClock(); }
};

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
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
  }
}

TEST(parse_number_test, texts_that_are_not_numbers) {
  for (const char* text : {"", "   ", "abc", "1.2.3", "-", "+", ".", "-.", "1e", "1e+", "12a", "1 2", "--1",
                           "+-1", "0x10", "nan", "inf", "1,5", "e5", "1d3", "\xFF"}) {
    EXPECT_EQ(parseNumber(text, -kHuge, kHuge).verdict, NumberVerdict::NotANumber) << '"' << text << '"';
  }
}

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
  const char alphabet[] = "0123456789.+-eE 9";
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  int numbers = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const std::size_t length = next() % (kNumberEntryLength + 1);
    for (std::size_t i = 0; i < length; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
    const ParsedNumber parsed = parseNumber(text, -1e8, 1e8);
    if (parsed.verdict != NumberVerdict::Number) continue;
    ++numbers;
    EXPECT_TRUE(std::isfinite(parsed.value)) << text;
    EXPECT_LE(std::fabs(parsed.value), 1e8) << text;
    char* end = nullptr;
    const double reference = std::strtod(text.c_str(), &end);
    EXPECT_EQ(parsed.value, reference) << '"' << text << '"';
    while (*end == ' ') ++end;
    EXPECT_EQ(*end, '\0') << '"' << text << '"';
  }
  EXPECT_GT(numbers, 100);
}

TEST_F(number_entry_test, typed_text_echoes_after_the_prompt_and_backspace_deletes) {
  installScriptedKeys("12x<Bksp><Bksp>.5<Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Value: ");
  EXPECT_DOUBLE_EQ(x, 1.5 + 1e-14);
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(rowOf(scriptedDumps()[0], 15), std::string(24, ' ') + "Value: 1.5");
  EXPECT_EQ(screen::cursorRow(), 15);
}

TEST_F(number_entry_test, negative_result_is_moved_away_from_zero) {
  installScriptedKeys("-2<Enter>");
  EXPECT_DOUBLE_EQ(readNumber("?"), -2.0 - 1e-14);
}

TEST_F(number_entry_test, at_most_24_characters_are_taken) {
  installScriptedKeys("0.1234567890123456789012345678<Dump><Enter>");
  screen::locate(3, 1);
  const double x = readNumber("");
  EXPECT_DOUBLE_EQ(x, 0.1234567890123456789012 + 1e-14);
  EXPECT_EQ(rowOf(scriptedDumps()[0], 3), "0.1234567890123456789012");
}

TEST_F(number_entry_test, refused_text_is_asked_again_on_the_same_row) {
  // Letters, an empty line and a number too large, then a good one.
  installScriptedKeys("abc<Enter><Dump><Enter><Dump>1e400<Enter><Dump>7<Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Time HH.MMSS: ", -24.0, 24.0);
  EXPECT_DOUBLE_EQ(x, 7.0 + 1e-14);
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 4u);
  const std::string prompt = std::string(24, ' ') + "Time HH.MMSS: ";
  EXPECT_EQ(rowOf(dumps[0], 15), prompt + "? not a number");
  EXPECT_EQ(rowOf(dumps[1], 15), prompt + "? not a number");
  EXPECT_EQ(rowOf(dumps[2], 15), prompt + "? out of range");
  // The first key typed clears the refusal.
  EXPECT_EQ(rowOf(dumps[3], 15), prompt + "7");
  for (const auto& d : dumps) {
    EXPECT_EQ(rowOf(d, 14), "");
    EXPECT_EQ(rowOf(d, 16), "");
  }
}

TEST_F(number_entry_test, refusal_in_french) {
  state.language = 1;
  installScriptedKeys("x<Enter><Dump>1<Enter>");
  screen::locate(15, 1);
  readNumber("N : ");
  EXPECT_EQ(rowOf(scriptedDumps()[0], 15), "N : ? pas un nombre");
}

TEST_F(number_entry_test, typing_and_deleting_go_where_the_cursor_is) {
  installScriptedKeys("4<Left>1<End>2<Home><Del><Tab><Up>x<Bksp><Enter>");
  // 4, 14, 142, 42, x42, 42.
  EXPECT_DOUBLE_EQ(readNumber(""), 42.0 + 1e-14);
}

TEST_F(number_entry_test, esc_leaves_the_prompt_without_a_value_and_gives_the_status_rows_back) {
  screen::locate(25, 10);
  screen::print("the caller's status");
  installScriptedKeys("12<Dump><Esc>");
  screen::locate(15, 25);
  EXPECT_THROW(readNumber("Value: "), EntryCancelled);
  // While the prompt was open its keys stood on the status rows.
  EXPECT_EQ(rowOf(scriptedDumps()[0], 25),
            std::string(9, ' ') + "Enter: accept   Esc: cancel   \u2190 \u2192 Home End Del Backspace: edit");
  EXPECT_EQ(screen::rowText(25).substr(9, 19), "the caller's status");
  EXPECT_FALSE(screen::cursorVisible());
}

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
  installScriptedKeys("abc<Enter><Esc>");
  EXPECT_THROW(readNumber("N: "), EntryCancelled);
}

TEST_F(number_entry_test, a_long_text_scrolls_inside_the_field_and_leaves_the_frame_alone) {
  // A frame at column 60; the field ends at 59.
  screen::setCell(15, 60, Cell{0xBA, 0x3E});
  screen::setCell(15, 61, Cell{0xDB, 0x00});
  const EntryFieldEnd fieldEnd(59);
  installScriptedKeys("2451545.123456789012345678<Dump><Home><Dump><Enter>");
  screen::locate(15, 25);
  const double x = readNumber("Julian day: ", 0.0, 1e8);
  EXPECT_DOUBLE_EQ(x, 2451545.1234567890123456 + 1e-14);
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 2u);
  // 24 characters taken (the rest refused) in 23 cells (37 to 59): the end
  // shows, with the cursor after it on the last cell.
  EXPECT_EQ(rowOf(dumps[0], 15), std::string(24, ' ') + "Julian day: " + "51545.1234567890123456 \u2551\u2588");
  EXPECT_EQ(rowOf(dumps[1], 15), std::string(24, ' ') + "Julian day: " + "2451545.123456789012345\u2551\u2588");
  EXPECT_EQ(screen::cellAt(15, 60), (Cell{0xBA, 0x3E}));
  EXPECT_EQ(screen::cellAt(15, 61), (Cell{0xDB, 0x00}));
}

TEST_F(number_entry_test, typed_dates) {
  struct Case {
    const char* keys;
    int year, month;
    double day;
  };
  const Case cases[] = {
      {"2001.0315<Enter>", 2001, 3, 15},
      {"2001.0245<Enter>", 2001, 2, 45},   // the day is not checked
      {"2001.1300<Enter>", 2001, 12, 1},   // month clamped, day 0 made 1
      {"2001.0005<Enter>", 2001, 1, 5},    // month 0 becomes 1
      {"2001.03<Enter>", 2001, 3, 1},      // March, day 0 made 1
      {"-500.0315<Enter>", -500, 3, 15},
      {"28000.1231<Enter>", 28000, 12, 31},
      {"-99999.0101<Enter>28000.0101<Enter>", 28000, 1, 1},  // year out of range asked again
      {"1e400<Enter><Enter>abc<Enter>1999.1231<Enter>", 1999, 12, 31},
  };
  for (const Case& c : cases) {
    installScriptedKeys(c.keys);
    CalendarDate date, date0;
    readDate("Date YYYY.MMDD: ", date, date0);
    EXPECT_EQ(date.year, c.year) << c.keys;
    EXPECT_EQ(date.month, c.month) << c.keys;
    EXPECT_EQ(date.day, c.day) << c.keys;
    EXPECT_EQ(date0.year, date.year);
    EXPECT_EQ(date0.month, date.month);
    EXPECT_EQ(date0.day, date.day);
  }
}

TEST_F(number_entry_test, empty_prompt_takes_the_clock) {
  installScriptedKeys("");
  CalendarDate date, date0;
  readDate("", date, date0);
  EXPECT_EQ(date.year, 2024);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.day, 21.0);
  EXPECT_NEAR(readTime(""), (10.0 + 20.0 / 60 + 30.0 / 3600) * kRadiansPerHour, 1e-9 * kSecondOfTime);
  // While the word is "Start" a prompt does not matter either.
  state.modeWord = "Start";
  EXPECT_NEAR(readTime("Time: "), (10.0 + 20.0 / 60 + 30.0 / 3600) * kRadiansPerHour, 1e-9 * kSecondOfTime);
}

TEST_F(number_entry_test, typed_times) {
  struct Case {
    const char* keys;
    double hours;
  };
  const Case cases[] = {
      {"14.3045<Enter>", 14.0 + 30.0 / 60 + 45.0 / 3600},
      {"14<Enter>", 14.0},
      {"0.29<Enter>", 29.0 / 60},                   // not 28 min and 99.99 s
      {"2.2959<Enter>", 2.0 + 29.0 / 60 + 59.0 / 3600},
      {"12.300015<Enter>", 12.5 + 0.15 / 3600},     // digits after the seconds are fractions
      {"-1<Enter>", -1.0},
      {"-5.30<Enter>", -5.5},                       // every part negative
      {"24<Enter>", 24.0},
      {"25<Enter>abc<Enter>-24.0001<Enter>1e400<Enter>-99999.0101<Enter>5.3<Enter>", 5.5},
  };
  for (const Case& c : cases) {
    installScriptedKeys(c.keys);
    EXPECT_NEAR(readTime("Time HH.MMSS: "), c.hours * kRadiansPerHour, 0.001 * kSecondOfTime) << c.keys;
  }
}

TEST_F(number_entry_test, typed_angles) {
  struct Case {
    const char* keys;
    double largest;
    double degrees;
  };
  const Case cases[] = {
      {"51.2863<Enter>", 90.0, 51.0 + 28.63 / 60},
      {"-33.5200<Enter>", 90.0, -(33.0 + 52.0 / 60)},
      {"-151.12<Enter>", 180.0, -(151.0 + 12.0 / 60)},
      {"0<Enter>", 90.0, 0.0},
      {"90.0001<Enter>91<Enter>x<Enter>89.59<Enter>", 90.0, 89.0 + 59.0 / 60},
      {"180.5<Enter>-180<Enter>", 180.0, -180.0},
  };
  for (const Case& c : cases) {
    installScriptedKeys(c.keys);
    EXPECT_NEAR(readDegreesMinutes("Lat. DD.MM: ", c.largest), c.degrees * kRadiansPerDegree,
                0.0001 * kMinuteOfArc)
        << c.keys;
  }
}

}  // namespace
