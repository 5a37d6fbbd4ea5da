// The clock: parsing of the --clock instant and the pinned clock's texts.
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

// Checks the clock from both ends: texts are parsed into a ClockReading by parseClockText, and a
// reading handed to pinClock is read back through the text, timer and reading functions. The pin
// is state shared by the whole process, not held in an object, so the test that pins also unpins
// when it is done. The test of the running clock can only check ranges, as its values change from
// run to run.
TEST(clock_test, parses_valid_instants) {
  struct Case {
    const char* text;
    ClockReading expected;
  };
  const Case cases[] = {
      {"2026-03-20 12:34:56", {2026, 3, 20, 12, 34, 56}},
      {"2000-02-29 00:00:00", {2000, 2, 29, 0, 0, 0}},  // leap year by 400
      {"2024-02-29 23:59:59", {2024, 2, 29, 23, 59, 59}},
      {"0001-01-01 00:00:00", {1, 1, 1, 0, 0, 0}},
      {"9999-12-31 23:59:59", {9999, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    ClockReading r;
    ASSERT_TRUE(parseClockText(c.text, r)) << c.text;
    EXPECT_EQ(r.year, c.expected.year) << c.text;
    EXPECT_EQ(r.month, c.expected.month) << c.text;
    EXPECT_EQ(r.day, c.expected.day) << c.text;
    EXPECT_EQ(r.hour, c.expected.hour) << c.text;
    EXPECT_EQ(r.minute, c.expected.minute) << c.text;
    EXPECT_EQ(r.second, c.expected.second) << c.text;
  }
}

TEST(clock_test, refuses_texts_that_are_no_instant) {
  const char* cases[] = {
      "",
      "2026-03-20",
      "2026-03-20 12:34",
      "2026-03-20T12:34:56",
      "2026-3-20 12:34:56",
      "2026-03-20 12:34:56 ",
      " 2026-03-20 12:34:56",
      "2026-13-01 00:00:00",
      "2026-00-01 00:00:00",
      "2026-04-31 00:00:00",
      "1900-02-29 00:00:00",  // no leap year by 100
      "2023-02-29 00:00:00",
      "2026-03-00 00:00:00",
      "2026-03-20 24:00:00",
      "2026-03-20 12:60:00",
      "2026-03-20 12:00:60",
      "0000-01-01 00:00:00",
      "2026-03-20 1a:00:00",
      "+026-03-20 12:00:00",
  };
  for (const char* text : cases) {
    // Filled with known values so that a write by a failed parse would show. No refused text has
    // the year 1, so a year stored from one of them would differ.
    ClockReading r{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(parseClockText(text, r)) << '"' << text << '"';
    EXPECT_EQ(r.year, 1) << "left alone on failure";
  }
}

TEST(clock_test, pinned_clock_stands_still_and_formats_as_the_pc_did) {
  ClockReading r;
  // Month, day and time fields are single digits, so a missing leading zero shows, and month 3 and
  // day 5 differ, so a swapped order shows too.
  ASSERT_TRUE(parseClockText("2026-03-05 07:08:09", r));
  pinClock(r);
  EXPECT_EQ(clockDateText(), "03-05-2026");
  EXPECT_EQ(clockIsoDateText(), "2026-03-05");
  EXPECT_EQ(clockTimeText(), "07:08:09");
  // The timer counts seconds since midnight: 25200 + 480 + 9 = 25689 for 07:08:09.
  EXPECT_DOUBLE_EQ(clockTimer(), 7 * 3600.0 + 8 * 60.0 + 9);
  EXPECT_EQ(readClock().second, 9);
  EXPECT_EQ(clockTimeText(), "07:08:09");
  unpinClock();
}

TEST(clock_test, running_clock_reads_a_valid_instant) {
  // Unpinned here as well, so the test does not depend on which test ran before it.
  unpinClock();
  ClockReading r = readClock();
  EXPECT_GE(r.year, 2024);
  EXPECT_GE(r.month, 1);
  EXPECT_LE(r.month, 12);
  EXPECT_GE(r.day, 1);
  EXPECT_LE(r.day, 31);
  EXPECT_LE(r.hour, 23);
  double timer = clockTimer();
  EXPECT_GE(timer, 0.0);
  EXPECT_LT(timer, 86400.0);
  EXPECT_EQ(clockDateText().size(), 10u);
  EXPECT_EQ(clockTimeText().size(), 8u);
}

}  // namespace
