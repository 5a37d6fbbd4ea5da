/*
 * Turns angles, clock times, event marks and dates into text of steady width, and holds the
 * English and French word tables the pages draw on. almanacWords picks a table, and the formatters
 * that print names take it as a parameter, so the language is chosen by the caller. The numeric
 * formatters round to their smallest printed unit before splitting a value into fields, so a carry
 * reaches the larger field and no 60 is printed. Nothing here changes after start-up.
 */
#include "almanac/almanac_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "almanac/almanac_words.h"
#include "almanac/printed_page.h"

namespace {

// Filled by position, so the entries must keep the order of the fields in AlmanacWords; two
// strings swapped would still compile. The squares, slashes and dashes in the legends are the
// marks formatEventCell returns and must change with them.
const AlmanacWords kEnglish = {
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
     "NOVEMBER", "DECEMBER"},
    "UT",
    "ARIES",
    {"VENUS", "MARS", "JUPITER", "SATURN", "MERCURY", "URANUS", "NEPTUNE", "PLUTO"},
    "GHA",
    "Dec",
    "SHA",
    "STARS",
    "SUN",
    "MOON",
    "v",
    "d",
    "HP",
    "SD",
    "Eqn. of time",
    "00h",
    "12h",
    "Mer. pass.",
    "Upper",
    "Lower",
    "Age",
    "Phase",
    "Mag.",
    "Lat.",
    {"Naut", "Civ.", "Sun", "Sun", "Civ.", "Naut", "Moon", "Moon"},
    {"beg.", "beg.", "rise", "set", "end", "end", "rise", "set"},
    "hhmm UT.  \u25a1\u25a1\u25a1\u25a1 above the horizon all day  \u25a0\u25a0\u25a0\u25a0 below all day  "
    "//// twilight all night",
    "---- no such event this day (it falls on the day before or after); of two in one day the first "
    "(--table events lists both)",
    "Eqn. of time: apparent minus mean time (negative: the Sun passes the meridian after 12h). Age and phase "
    "at 12h.",
    "Twilight and sunrise",
    "Sunset and twilight",
    "Moonrise",
    "Moonset",
    "No.",
    "Day",
};

// Same field order as kEnglish. The two event rows split differently here: "Lev." stands over
// "Sol." where English has "Sun" over "rise", so a column heading has to be read from both rows
// together.
const AlmanacWords kFrench = {
    {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"},
    {"JANVIER", "F\u00c9VRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AO\u00dbT", "SEPTEMBRE", "OCTOBRE",
     "NOVEMBRE", "D\u00c9CEMBRE"},
    "TU",
    "B\u00c9LIER",
    {"V\u00c9NUS", "MARS", "JUPITER", "SATURNE", "MERCURE", "URANUS", "NEPTUNE", "PLUTON"},
    "AHvo",
    "D\u00e9c",
    "AHso",
    "\u00c9TOILES",
    "SOLEIL",
    "LUNE",
    "v",
    "d",
    "PH",
    "DM",
    "\u00c9quation du temps",
    "00h",
    "12h",
    "Passage",
    "Sup.",
    "Inf.",
    "\u00c2ge",
    "Phase",
    "Magn.",
    "Lat.",
    {"Naut", "Civ.", "Lev.", "Cou.", "Civ.", "Naut", "Lev.", "Cou."},
    {"d\u00e9b.", "d\u00e9b.", "Sol.", "Sol.", "fin", "fin", "Lune", "Lune"},
    "hhmm TU.  \u25a1\u25a1\u25a1\u25a1 au-dessus de l'horizon tout le jour  \u25a0\u25a0\u25a0\u25a0 au-dessous "
    "tout le jour  //// cr\u00e9puscule toute la nuit",
    "---- pas de ph\u00e9nom\u00e8ne ce jour (il tombe la veille ou le lendemain) ; de deux le m\u00eame "
    "jour, le premier",
    "\u00c9quation du temps : temps vrai moins temps moyen (n\u00e9gative : le Soleil passe au m\u00e9ridien "
    "apr\u00e8s 12h). \u00c2ge et phase \u00e0 12h.",
    "Cr\u00e9puscule et lever du Soleil",
    "Coucher du Soleil et cr\u00e9puscule",
    "Lever de la Lune",
    "Coucher de la Lune",
    "N\u00b0",
    "Jour",
};

}  // namespace

const AlmanacWords& almanacWords(AlmanacLanguage language) {
  return language == AlmanacLanguage::French ? kFrench : kEnglish;
}

// Minutes of arc with one decimal; a value that rounds to zero prints
// without a sign.
std::string formatArcMinutes(double value, int width, bool withSign) {
  double rounded = std::round(value * 10.0) / 10.0;
  // Negative zero compares equal to 0.0, so this replaces it with plain zero: -0.04 rounds to -0.0
  // and would otherwise keep its minus in the signed format.
  if (rounded == 0.0) rounded = 0.0;
  return padLeft(printedNumber(withSign ? "%+.1f" : "%.1f", withSign ? rounded : std::fabs(rounded)), width);
}

// "-03 12": minutes and seconds of time, signed.
std::string formatEquationOfTime(double minutes) {
  // Whole seconds are taken before the split: 3.999 minutes is 239.94 s, rounds to 240 and prints
  // "+04 00", not "+03 60". The minus also needs seconds above zero, so -0.005 minutes prints "+00
  // 00".
  const long seconds = std::lround(std::fabs(minutes) * 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02ld %02ld", minutes < 0.0 && seconds > 0 ? '-' : '+', seconds / 60,
                seconds % 60);
  return text;
}

// The dashes are as wide as "hh:mm", which keeps the column straight on a day without a passage.
std::string formatPassage(const std::optional<double>& hours) { return hours ? formatClock(*hours, true) : "--:--"; }

// weekday indexes the table directly and must be 0 to 6, Sunday being 0.
std::string formatDayLabel(const AlmanacDay& day, const AlmanacWords& w) {
  char text[16];
  std::snprintf(text, sizeof text, "%s %2d", w.weekdays[day.weekday], day.day);
  return text;
}

std::string formatLatitude(double latitude) {
  char text[16];
  const int degrees = static_cast<int>(std::lround(std::fabs(latitude)));
  std::snprintf(text, sizeof text, "%2d %c", degrees, latitude > 0 ? 'N' : latitude < 0 ? 'S' : ' ');
  return text;
}

// The results are four characters wide, but a square takes three bytes in UTF-8, so columns must
// be padded by displayWidth and not by size(). The Times state requires at least one entry in
// hours; of two events the first is shown.
std::string formatEventCell(const EventTime& e) {
  switch (e.state) {
    case EventState::Times: return formatClock(e.hours.front(), false);
    case EventState::Above: return "\u25a1\u25a1\u25a1\u25a1";
    case EventState::Below: return "\u25a0\u25a0\u25a0\u25a0";
    case EventState::AllNight: return "////";
    case EventState::None: return "----";
  }
  return "    ";
}

// "2027 JANUARY 1, 2, 3 (Fri, Sat, Sun)": the year and month where they change.
std::string formatPageDates(const std::vector<AlmanacDay>& days, const AlmanacWords& w) {
  std::string dates;
  std::string weekdays;
  const AlmanacDay* previous = nullptr;
  // A new year repeats the month too: 31 December 2026 and 1 January 2027 give "2026 DECEMBER 31,
  // 2027 JANUARY 1 (Thu, Fri)".
  for (const AlmanacDay& day : days) {
    if (previous) {
      dates += ", ";
      weekdays += ", ";
    }
    if (!previous || previous->year != day.year) dates += std::to_string(day.year) + " ";
    if (!previous || previous->month != day.month || previous->year != day.year) {
      dates += std::string(w.months[day.month - 1]) + " ";
    }
    dates += std::to_string(day.day);
    weekdays += w.weekdays[day.weekday];
    previous = &day;
  }
  return dates + " (" + weekdays + ")";
}

int displayWidth(const std::string& text) {
  int w = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so the two bytes of an
  // accented letter count as one.
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++w;
  }
  return w;
}

std::string formatHourAngle(double degrees) {
  // In tenths of a minute, 600 to the degree. Rounding comes before the wrap, so 359.9999 becomes
  // 216000 and then 0, printed "  0 00.0" instead of 360.
  long tenths = std::lround(degrees * 600.0);
  tenths %= 360 * 600;
  // The remainder keeps the sign of a negative angle: -0.5 gives -300, then 215700, printed "359
  // 30.0".
  if (tenths < 0) tenths += 360 * 600;
  char text[48];
  std::snprintf(text, sizeof text, "%3ld %02ld.%ld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return text;
}

std::string formatDeclination(double degrees) {
  // -22.785 gives 13671 tenths, "S22 47.1". The letter is S only if something is left after
  // rounding, so a tiny southern value prints as N 0 00.0.
  const long tenths = std::lround(std::fabs(degrees) * 600.0);
  char text[48];
  std::snprintf(text, sizeof text, "%c%2ld %02ld.%ld", degrees < 0.0 && tenths > 0 ? 'S' : 'N', tenths / 600,
                tenths % 600 / 10, tenths % 10);
  return text;
}

// Rounded to the minute; a time that rounds up to 24h stays within the day.
std::string formatClock(double hours, bool colon) {
  long minutes = std::lround(hours * 60.0);
  // 23.995 h rounds to 1440 minutes and is held at 1439, "23:59"; a negative time is held at
  // "00:00".
  minutes = std::clamp(minutes, 0L, 24L * 60L - 1L);
  char text[48];
  std::snprintf(text, sizeof text, colon ? "%02ld:%02ld" : "%02ld%02ld", minutes / 60, minutes % 60);
  return text;
}
