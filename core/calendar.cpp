#include "core/calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/failure.h"

namespace {

// The constants the conversions hold in single precision, widened to double
// where they meet the day counts (365.25 is exact; 30.6001 is 30.600099563...).
constexpr double kDaysPerJulianYear = static_cast<double>(365.25f);
constexpr double kDaysPerMonthStep = static_cast<double>(30.6001f);
constexpr double kJulianDayOffset = static_cast<double>(-1524.5f);
constexpr double kYearStartOffset = static_cast<double>(122.1f);

constexpr double kFirstGregorianDay = 2299161.0;  // 1582 October 15 (Z of its noon)

// A value that the conversion keeps in a 16-bit integer; leaving that range is
// the overflow failure, as in the program's integer arithmetic.
int16 checkedInt16(long long value) {
  if (value < std::numeric_limits<int16>::min() || value > std::numeric_limits<int16>::max()) {
    raiseFailure(failure::kOverflow);
  }
  return static_cast<int16>(value);
}

}  // namespace

// Meeus's rule: March-based year, centuries correction B for Gregorian dates.
// The Gregorian test is on the date itself, with the switch at 1582 October 5.
double calendarToJulianDay(const CalendarDate& date) {
  int16 y = date.year;
  int16 m = date.month;
  if (date.month <= 2) {
    y = checkedInt16(static_cast<long long>(date.year) - 1);
    m = checkedInt16(static_cast<long long>(date.month) + 12);
  }
  const int16 a = static_cast<int16>(y / 100);  // truncated towards zero
  const bool gregorian =
      date.year > 1582 ||
      (date.year == 1582 && (date.month > 10 || (date.month == 10 && date.day >= 5.0)));
  const int b = gregorian ? a / 4 - a + 2 : 0;
  const int16 yearSum = checkedInt16(static_cast<long long>(y) + 4716);
  const int16 monthSum = checkedInt16(static_cast<long long>(m) + 1);
  return std::floor(kDaysPerJulianYear * yearSum) + std::floor(kDaysPerMonthStep * monthSum) +
         date.day + b + kJulianDayOffset;
}

// Meeus's inverse: whole day Z and fraction F from midnight, the Gregorian
// correction from Z = 2299161 on, then year, month and day from the March-based
// day count.
CalendarDate julianDayToCalendar(double julianDay) {
  const double shifted = julianDay + 0.5;
  if (!std::isfinite(shifted) || std::floor(shifted) < std::numeric_limits<std::int32_t>::min() ||
      std::floor(shifted) > std::numeric_limits<std::int32_t>::max()) {
    raiseFailure(failure::kOverflow);
  }
  std::int32_t z = static_cast<std::int32_t>(std::floor(shifted));
  // A fraction short of a whole day by no more than the rounding of the
  // numbers that make an instant (a typed -0.5 arrives as -0.5 less 1e-14;
  // a day count near 1e7 carries 2e-9 of a day in its last place) is that
  // midnight, not the last instant of the day before: without this, JD -0.5
  // became December 31, -4713 at 24 h.
  const double rounding = 1e-13 + 8.0 * std::numeric_limits<double>::epsilon() * std::fabs(shifted);
  if (shifted - z > 1.0 - rounding) ++z;
  const double f = std::max(0.0, shifted - z);
  long long a = z;
  if (z >= kFirstGregorianDay) {
    const int16 alpha = checkedInt16(static_cast<long long>(std::floor((z - 1867216.25) / 36524.25)));
    a = static_cast<long long>(z) + 1 + alpha - static_cast<long long>(std::floor(alpha / 4.0));
  }
  // Held in single precision; exact for every day the 16-bit year allows.
  const double b = static_cast<float>(a + 1524);
  const int16 c = checkedInt16(static_cast<long long>(std::floor((b - kYearStartOffset) / kDaysPerJulianYear)));
  const std::int32_t d = static_cast<std::int32_t>(std::floor(kDaysPerJulianYear * c));
  const int16 e = checkedInt16(static_cast<long long>(std::floor((b - d) / kDaysPerMonthStep)));

  CalendarDate date;
  date.day = b - d - std::floor(kDaysPerMonthStep * e) + f;
  date.month = static_cast<int16>(e < 14 ? e - 1 : e - 13);
  date.year = checkedInt16(date.month > 2 ? c - 4716LL : c - 4715LL);
  return date;
}

double toJulianCenturies(double julianDay) { return (julianDay + (-2451545.0)) / 36525.0; }

int weekdayIndex(double julianDay) {
  // Julian day 0.5 is 0 h of a Tuesday (-4712 January 2).
  constexpr int kDaysPerWeek = 7;
  const auto n = static_cast<std::int32_t>(std::nearbyint(julianDay + 1.5));
  const int index = n % kDaysPerWeek;
  return index < 0 ? index + kDaysPerWeek : index;
}

int gregorianDaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}
