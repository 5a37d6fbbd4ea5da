/*
 * Gives the date and time in UTC, from the system clock or from a pinned reading that replaces it.
 * The date and time texts go through readClock, which looks at the pin first; clockTimer makes the
 * same test itself because it also needs fractions of a second. Parsing a text pins nothing: the
 * caller passes the result to pinClock. Unpinned, each call reads the system clock afresh, so a
 * date and a time taken separately can straddle midnight.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// Being a local static, the slot is built on first use; the reference lets pinning and unpinning
// change it in place.
std::optional<ClockReading>& pinnedSlot() {
  static std::optional<ClockReading> pinned;
  return pinned;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked.
int daysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (month == 2 && isLeapYear(year)) ? 29 : kDays[month - 1];
}

// Reads exactly `count` decimal digits at `pos`.
bool readDigits(const std::string& text, std::size_t pos, int count, int& value) {
  if (pos + count > text.size()) return false;
  // A failure at a later digit leaves a partial number here, so callers must drop the value when
  // the result is false.
  value = 0;
  for (int k = 0; k < count; ++k) {
    char c = text[pos + k];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

ClockReading readClock() {
  // A pinned clock stands still: the same reading comes back until it is replaced or unpinned.
  if (pinnedSlot()) return *pinnedSlot();
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  ClockReading r;
  // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  r.year = utc.tm_year + 1900;
  r.month = utc.tm_mon + 1;
  r.day = utc.tm_mday;
  r.hour = utc.tm_hour;
  r.minute = utc.tm_min;
  r.second = utc.tm_sec > 59 ? 59 : utc.tm_sec;  // a leap second reads as :59
  return r;
}

std::string clockDateText() {
  ClockReading r = readClock();
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", r.month, r.day, r.year);
  return text;
}

std::string clockIsoDateText() {
  ClockReading r = readClock();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", r.year, r.month, r.day);
  return text;
}

std::string clockTimeText() {
  ClockReading r = readClock();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", r.hour, r.minute, r.second);
  return text;
}

// Seconds since midnight UTC; a pinned 01:02:03 gives 3600 + 120 + 3 = 3723, with no fraction.
double clockTimer() {
  if (pinnedSlot()) {
    const ClockReading& r = *pinnedSlot();
    return r.hour * 3600.0 + r.minute * 60.0 + r.second;
  }
  std::timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Unix time counts 86400 seconds to every day, so the remainder is the time of day.
  return static_cast<double>(now.tv_sec % 86400) + now.tv_nsec * 1e-9;
}

void pinClock(const ClockReading& reading) { pinnedSlot() = reading; }

void unpinClock() { pinnedSlot().reset(); }

bool parseClockText(const std::string& text, ClockReading& reading) {
  // "YYYY-MM-DD hh:mm:ss", 19 characters.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return false;
  }
  // Filled locally, so a refused text leaves the caller's reading untouched.
  ClockReading r;
  if (!readDigits(text, 0, 4, r.year) || !readDigits(text, 5, 2, r.month) || !readDigits(text, 8, 2, r.day) ||
      !readDigits(text, 11, 2, r.hour) || !readDigits(text, 14, 2, r.minute) ||
      !readDigits(text, 17, 2, r.second)) {
    return false;
  }
  // The month is tested before daysInMonth uses it. 2023-02-29 is refused, 2024-02-29 accepted.
  if (r.year < 1 || r.month < 1 || r.month > 12 || r.day < 1 || r.day > daysInMonth(r.year, r.month) ||
      r.hour > 23 || r.minute > 59 || r.second > 59) {
    return false;
  }
  reading = r;
  return true;
}
