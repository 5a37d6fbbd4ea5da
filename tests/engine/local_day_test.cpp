// The local day begins at the local midnight of its date, whatever the date:
// the Julian centuries of 0 h do not turn back into a whole day plus a half
// exactly, and a day start taken by rounding them down would fall a whole day
// early on some dates.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "engine/rise_set.h"
#include "support/units.h"

namespace {

using namespace test_units;

TEST(local_day_test, every_date_begins_at_its_local_midnight) {
  const double zones[] = {0.0, -5.0, 1.0, 10.0, -12.0, 13.0};
  for (int year = 1800; year <= 2200; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) {
        CalendarDate date;
        date.year = static_cast<int16>(year);
        date.month = static_cast<int16>(month);
        date.day = day;
        const double midnightUT = calendarToJulianDay(date);
        for (double zone : zones) {
          const double start = localDayStart(LocalDay{year, month, day, zone}).julianDayUT();
          if (std::fabs(start - (midnightUT - zone / 24.0)) > 1.0 * kSecond) {
            ADD_FAILURE() << year << "-" << month << "-" << day << " zone " << zone << ": the day begins "
                          << (start - midnightUT + zone / 24.0) / kDay << " day from its local midnight";
            return;
          }
        }
      }
    }
  }
}

}  // namespace
