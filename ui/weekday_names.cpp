/*
 * Looks up a weekday name by index and language, checking the index before a table is read.
 */
#include "ui/weekday_names.h"

namespace {

const char* const kEnglishWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
const char* const kFrenchWeekdays[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                       "Jeudi",    "Vendredi", "Samedi"};
// Counted from the English table and used for both, so the French one needs as many names in the
// same order.
constexpr int kWeekdayCount = sizeof kEnglishWeekdays / sizeof kEnglishWeekdays[0];

}  // namespace

const char* weekdayName(int index, Language language) {
  if (index < 0 || index >= kWeekdayCount) return "";
  return language == Language::French ? kFrenchWeekdays[index] : kEnglishWeekdays[index];
}
