#include "almanac/almanac_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "almanac/almanac_compute.h"
#include "almanac/almanac_opening.h"
#include "almanac/almanac_words.h"
#include "bodies/pluto.h"

namespace {


const AlmanacWords kEnglish = {
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
     "NOVEMBER", "DECEMBER"},
    "All times UT. Angles in degrees and minutes; v, d, HP and SD in minutes of arc. Events at the Greenwich "
    "meridian.",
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
    "GHA and Dec at 00h and 12h; T hours later add T(15\u00b0 + v) and T d.",
    "only the years",
    "Mer.",
    "pass.",
    "Twilight and sunrise",
    "Sunset and twilight",
    "Moonrise",
    "Moonset",
    "No.",
    "Day",
};

const AlmanacWords kFrench = {
    {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"},
    {"JANVIER", "F\u00c9VRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AO\u00dbT", "SEPTEMBRE", "OCTOBRE",
     "NOVEMBRE", "D\u00c9CEMBRE"},
    "Heures en TU. Angles en degr\u00e9s et minutes ; v, d, PH et DM en minutes d'arc. Ph\u00e9nom\u00e8nes au "
    "m\u00e9ridien de Greenwich.",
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
    "AHvo et D\u00e9c \u00e0 00h et 12h ; T heures apr\u00e8s, ajouter T(15\u00b0 + v) et T d.",
    "seulement les ann\u00e9es",
    "Passage",
    "",
    "Cr\u00e9puscule et lever du Soleil",
    "Coucher du Soleil et cr\u00e9puscule",
    "Lever de la Lune",
    "Coucher de la Lune",
    "N\u00b0",
    "Jour",
};


std::string padRight(const std::string& text, int width) {
  const int w = displayWidth(text);
  return w >= width ? text : text + std::string(static_cast<std::size_t>(width - w), ' ');
}

std::string padLeft(const std::string& text, int width) {
  const int w = displayWidth(text);
  return w >= width ? text : std::string(static_cast<std::size_t>(width - w), ' ') + text;
}

std::string centre(const std::string& text, int width) {
  const int w = displayWidth(text);
  if (w >= width) return text;
  const int left = (width - w) / 2;
  return std::string(static_cast<std::size_t>(left), ' ') + text +
         std::string(static_cast<std::size_t>(width - w - left), ' ');
}

std::string printed(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Minutes of arc with one decimal; a value that rounds to zero prints
// without a sign.
std::string arcMinutes(double value, int width, bool withSign) {
  double rounded = std::round(value * 10.0) / 10.0;
  if (rounded == 0.0) rounded = 0.0;
  return padLeft(printed(withSign ? "%+.1f" : "%.1f", withSign ? rounded : std::fabs(rounded)), width);
}

// "-03 12": minutes and seconds of time, signed.
std::string equationOfTime(double minutes) {
  const long seconds = std::lround(std::fabs(minutes) * 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02ld %02ld", minutes < 0.0 && seconds > 0 ? '-' : '+', seconds / 60,
                seconds % 60);
  return text;
}

std::string passage(const std::optional<double>& hours) { return hours ? formatClock(*hours, true) : "--:--"; }

std::string dayLabel(const AlmanacDay& day, const AlmanacWords& w) {
  char text[16];
  std::snprintf(text, sizeof text, "%s %2d", w.weekdays[day.weekday], day.day);
  return text;
}

// A day's hours: the first row labelled with the day, the others with the hour.
std::string hourLabel(const AlmanacDay& day, int hour, const AlmanacWords& w) {
  char text[16];
  if (hour == 0) {
    std::snprintf(text, sizeof text, "%s %02d", w.weekdays[day.weekday], hour);
  } else {
    std::snprintf(text, sizeof text, "    %02d", hour);
  }
  return text;
}

// The planets' magnitudes in the column titles are the middle day's.
TextBlock planetsBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  b.width = 6 + 2 + 8 + kAlmanacHourlyPlanetCount * 19;
  std::string top = padRight(w.ut, 6) + "  " + centre(w.aries, 8);
  std::string second = std::string(8, ' ') + padLeft(w.gha, 6) + "  ";
  const AlmanacDay& middle = page.middleDay();
  for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
    top += "  " + centre(std::string(w.planets[p]) + " " + printed("%+.1f", middle.planets[p].magnitude), 17);
    second += "  " + padLeft(w.gha, 6) + "    " + padLeft(w.dec, 5) + "  ";
  }
  b.lines.push_back(top);
  b.lines.push_back(second);
  for (const AlmanacDay& day : page.days) {
    b.lines.emplace_back();
    for (int h = 0; h < 24; ++h) {
      const AlmanacHour& row = day.hours[static_cast<std::size_t>(h)];
      std::string line = hourLabel(day, h, w) + "  " + formatHourAngle(row.ariesGha);
      for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
        const HourAngleAndDeclination& place = row.planets[static_cast<std::size_t>(p)];
        line += "  " + formatHourAngle(place.gha) + " " + formatDeclination(place.dec);
      }
      b.lines.push_back(line);
    }
  }
  return b;
}

TextBlock starsBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  // Each star with its number in the navigators' list (none for Polaris).
  b.width = 2 + 1 + 14 + 1 + 8 + 1 + 8;
  const AlmanacDay& middle = page.middleDay();
  b.lines.push_back(padRight(std::string(w.number) + " " + w.stars + " " + dayLabel(middle, w), b.width));
  b.lines.push_back(std::string(3 + 14, ' ') + " " + padLeft(w.sha, 6) + "  " + " " + padLeft(w.dec, 5) + "   ");
  b.lines.emplace_back();
  for (const AlmanacStar& s : page.stars) {
    b.lines.push_back(padLeft(s.number > 0 ? std::to_string(s.number) : "", 2) + " " + padRight(s.name, 14) + " " +
                      formatHourAngle(s.sha) + " " + formatDeclination(s.dec));
  }
  return b;
}

TextBlock sunMoonBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  b.width = 6 + 2 + 17 + 2 + 8 + 1 + 4 + 1 + 8 + 1 + 4 + 1 + 4;
  b.lines.push_back(padRight(w.ut, 6) + "  " + centre(w.sun, 17) + "  " + centre(w.moon, 32));
  b.lines.push_back(std::string(6, ' ') + "  " + padLeft(w.gha, 6) + "    " + padLeft(w.dec, 5) + "  " + "  " +
                    padLeft(w.gha, 6) + "  " + padLeft(w.v, 3) + "    " + padLeft(w.dec, 5) + "  " +
                    padLeft(w.d, 3) + "  " + padLeft(w.hp, 3));
  for (const AlmanacDay& day : page.days) {
    b.lines.emplace_back();
    for (int h = 0; h < 24; ++h) {
      const AlmanacHour& row = day.hours[static_cast<std::size_t>(h)];
      b.lines.push_back(hourLabel(day, h, w) + "  " + formatHourAngle(row.sun.gha) + " " +
                        formatDeclination(row.sun.dec) + "  " + formatHourAngle(row.moon.gha) + " " +
                        arcMinutes(row.moonV, 4, false) + " " + formatDeclination(row.moon.dec) + " " +
                        arcMinutes(row.moonD, 4, false) + " " + arcMinutes(row.moonHp, 4, false));
    }
  }
  return b;
}

TextBlock dailyBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  b.width = 64;
  auto add = [&](const std::string& line) { b.lines.push_back(line); };
  // The Sun.
  add(padRight(w.sun, 8) + "  " + padLeft(w.sd, 4) + "  " + padLeft(w.d, 4) + "  " + centre(w.eqtHeading, 17) +
      "  " + w.merPass);
  add(std::string(8, ' ') + "  " + std::string(4, ' ') + "  " + std::string(4, ' ') + "  " + centre(w.eqt0, 8) +
      " " + centre(w.eqt12, 8));
  for (const AlmanacDay& day : page.days) {
    add(padRight(dayLabel(day, w), 8) + "  " + arcMinutes(day.sunSd, 4, false) + "  " +
        arcMinutes(day.sunD, 4, false) + "  " + centre(equationOfTime(day.equationOfTime0h), 8) + " " +
        centre(equationOfTime(day.equationOfTime12h), 8) + "  " + passage(day.sunMeridianPassage));
  }
  add("");
  // The Moon.
  add(padRight(w.moon, 8) + "  " + centre(w.merPass, 13) + "  " + padLeft(w.age, 5) + "  " + padLeft(w.illuminated, 5) +
      "  " + padLeft(w.sd, 4));
  add(std::string(8, ' ') + "  " + centre(w.upper, 6) + " " + centre(w.lower, 6));
  for (const AlmanacDay& day : page.days) {
    add(padRight(dayLabel(day, w), 8) + "  " + centre(passage(day.moonUpperPassage), 6) + " " +
        centre(passage(day.moonLowerPassage), 6) + "  " + padLeft(printed("%.1f", day.moonAgeDays), 5) + "  " +
        padLeft(printed("%.0f", day.moonIlluminatedPercent) + "%", 5) + "  " +
        arcMinutes(dailyMoonSemidiameter(day), 4, false));
  }
  add("");
  // The planets, with their SHA at 0h, and Aries's meridian passage.
  add(padRight("", 8) + "  " + padRight("", 8) + "  " + padLeft(w.v, 5) + "  " + padLeft(w.d, 4) + "  " +
      padLeft(w.magnitude, 5) + "  " + padRight(w.merPass, 10) + "  " + padLeft(w.sha, 6));
  for (const AlmanacDay& day : page.days) {
    for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
      const PlanetDay& planet = day.planets[static_cast<std::size_t>(p)];
      add(padRight(p == 0 ? dayLabel(day, w) : "", 8) + "  " + padRight(w.planets[p], 8) + "  " +
          arcMinutes(planet.v, 5, true) + "  " + arcMinutes(planet.d, 4, false) + "  " +
          padLeft(printed("%+.1f", planet.magnitude), 5) + "  " + padRight(passage(planet.meridianPassage), 10) + "  " +
          formatHourAngle(planetSha(day, p)));
    }
    add(std::string(8, ' ') + "  " + padRight(w.aries, 8) + "  " + std::string(5 + 2 + 4 + 2 + 5, ' ') + "  " +
        passage(ariesMeridianPassage(day)));
  }
  return b;
}

// Minutes of arc with two decimals and their sign unless they round to
// zero.
std::string hundredthsOfMinutes(double value, int width) {
  double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == 0.0) return padLeft("0.00", width);
  return padLeft(printed("%+.2f", rounded), width);
}

// The planets without an hourly table: each day's GHA and Dec at 0h and
// 12h, each with v and d over the twelve hours that follow, the magnitude
// and the meridian passage. v and d are signed (no next hour shows their
// sense) and to 0.01': the navigator multiplies them by up to twelve
// hours, where the hourly table's 0.1' would add up to 0.6'. Pluto on a
// day outside its series' years says so.
TextBlock otherPlanetsBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  const std::string before = std::string(8, ' ') + "  " + std::string(8, ' ') + " ";
  b.lines.push_back(before + padRight(w.ut, 2) + "  " + padLeft(w.gha, 6) + "    " + padLeft(w.dec, 5) + "  " + "  " +
                    padLeft(w.v, 5) + "  " + padLeft(w.d, 5) + "  " + padLeft(w.magnitude, 5) + "  " + w.merPassTop);
  b.lines.push_back(before + std::string(2, ' ') + "  " + std::string(17, ' ') + "  " + std::string(5, ' ') + "  " +
                    std::string(5, ' ') + "  " + std::string(5, ' ') + "  " + w.merPassBottom);
  for (const AlmanacDay& day : page.days) {
    for (int p = kAlmanacHourlyPlanetCount; p < kAlmanacPlanetCount; ++p) {
      const PlanetDay& planet = day.planets[static_cast<std::size_t>(p)];
      const std::string name = padRight(p == kAlmanacHourlyPlanetCount ? dayLabel(day, w) : "", 8) + "  " +
                               padRight(w.planets[p], 8) + " ";
      if (!planet.covered) {
        b.lines.push_back(name + w.onlyTheYears + " " + std::to_string(kPlutoFirstYear) + "-" +
                          std::to_string(kPlutoLastYear));
        continue;
      }
      for (std::size_t half = 0; half < 2; ++half) {
        const HourAngleAndDeclination& place = day.hours[12 * half].planets[static_cast<std::size_t>(p)];
        std::string line = (half == 0 ? name : std::string(8 + 2 + 8 + 1, ' ')) + (half == 0 ? "00" : "12") + "  " +
                           formatHourAngle(place.gha) + " " + formatDeclination(place.dec) + "  " +
                           hundredthsOfMinutes(planet.halfDayV[half], 5) + "  " +
                           hundredthsOfMinutes(planet.halfDayD[half], 5);
        if (half == 0) {
          line += "  " + padLeft(printed("%+.1f", planet.magnitude), 5) + "  " + passage(planet.meridianPassage);
        }
        b.lines.push_back(line);
      }
    }
  }
  b.lines.push_back(w.otherPlanetsLegend);
  for (const std::string& line : b.lines) b.width = std::max(b.width, displayWidth(line));
  return b;
}

std::string latitudeLabel(double latitude) {
  char text[16];
  const int degrees = static_cast<int>(std::lround(std::fabs(latitude)));
  std::snprintf(text, sizeof text, "%2d %c", degrees, latitude > 0 ? 'N' : latitude < 0 ? 'S' : ' ');
  return text;
}

std::string eventCell(const EventTime& e) {
  switch (e.state) {
    case EventState::Times: return formatClock(e.hours.front(), false);
    case EventState::Above: return "\u25a1\u25a1\u25a1\u25a1";
    case EventState::Below: return "\u25a0\u25a0\u25a0\u25a0";
    case EventState::AllNight: return "////";
    case EventState::None: return "----";
  }
  return "    ";
}

TextBlock eventsBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  b.headingRows = 3;
  constexpr int kDayWidth = kAlmanacEventCount * 5 - 1;
  b.width = 4 + 3 * (2 + kDayWidth);
  std::string top = std::string(4, ' ');
  std::string first = padRight(w.latitude, 4);
  std::string second = std::string(4, ' ');
  for (const AlmanacDay& day : page.days) {
    top += "  " + centre(dayLabel(day, w), kDayWidth);
    first += " ";
    second += " ";
    for (int e = 0; e < kAlmanacEventCount; ++e) {
      first += " " + padRight(w.eventTop[e], 4);
      second += " " + padRight(w.eventBottom[e], 4);
    }
  }
  b.lines.push_back(top);
  b.lines.push_back(first);
  b.lines.push_back(second);
  for (std::size_t row = 0; row < kStandardLatitudes.size(); ++row) {
    if (row > 0 && (kStandardLatitudes[row] == 45 || kStandardLatitudes[row] == 20 ||
                    kStandardLatitudes[row] == -30 || kStandardLatitudes[row] == -50)) {
      b.lines.emplace_back();
    }
    std::string line = latitudeLabel(kStandardLatitudes[row]);
    for (const AlmanacDay& day : page.days) {
      line += " ";
      for (const EventTime& e : day.events[row].events) line += " " + eventCell(e);
    }
    b.lines.push_back(line);
  }
  b.lines.emplace_back();
  b.lines.push_back(w.legend1);
  b.lines.push_back(w.legend2);
  b.lines.push_back(w.legend3);
  return b;
}

// "2027 JANUARY 1, 2, 3 (Fri, Sat, Sun)": the year and month where they change.
std::string pageDates(const std::vector<AlmanacDay>& days, const AlmanacWords& w) {
  std::string dates;
  std::string weekdays;
  const AlmanacDay* previous = nullptr;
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

TextBlock headingBlock(const AlmanacPage& page, const AlmanacWords& w) {
  TextBlock b;
  b.width = kAlmanacPageWidth;
  b.headingRows = 1;
  b.lines.push_back(centre(pageDates(page.days, w), kAlmanacPageWidth));
  b.lines.push_back(w.allTimesUt);
  return b;
}

// Two blocks side by side, the first padded to its width.
void appendSideBySide(std::string& out, const TextBlock& left, const TextBlock& right) {
  const std::size_t rows = std::max(left.lines.size(), right.lines.size());
  for (std::size_t i = 0; i < rows; ++i) {
    std::string line = padRight(i < left.lines.size() ? left.lines[i] : "", left.width);
    if (i < right.lines.size() && !right.lines[i].empty()) line += "   " + right.lines[i];
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
}

}  // namespace

const AlmanacWords& almanacWords(AlmanacLanguage language) {
  return language == AlmanacLanguage::French ? kFrench : kEnglish;
}

std::string formatArcMinutes(double value, int width, bool withSign) { return arcMinutes(value, width, withSign); }
std::string formatEquationOfTime(double minutes) { return equationOfTime(minutes); }
std::string formatPassage(const std::optional<double>& hours) { return passage(hours); }
std::string formatDayLabel(const AlmanacDay& day, const AlmanacWords& w) { return dayLabel(day, w); }
std::string formatHourLabel(const AlmanacDay& day, int hour, const AlmanacWords& w) { return hourLabel(day, hour, w); }
std::string formatLatitude(double latitude) { return latitudeLabel(latitude); }
std::string formatEventCell(const EventTime& e) { return eventCell(e); }
std::string formatPageDates(const std::vector<AlmanacDay>& days, const AlmanacWords& w) { return pageDates(days, w); }

int displayWidth(const std::string& text) {
  int w = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++w;
  }
  return w;
}

std::string formatHourAngle(double degrees) {
  long tenths = std::lround(degrees * 600.0);
  tenths %= 360 * 600;
  if (tenths < 0) tenths += 360 * 600;
  char text[48];
  std::snprintf(text, sizeof text, "%3ld %02ld.%ld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return text;
}

std::string formatDeclination(double degrees) {
  const long tenths = std::lround(std::fabs(degrees) * 600.0);
  char text[48];
  std::snprintf(text, sizeof text, "%c%2ld %02ld.%ld", degrees < 0.0 && tenths > 0 ? 'S' : 'N', tenths / 600,
                tenths % 600 / 10, tenths % 10);
  return text;
}

// Rounded to the minute; a time that rounds up to 24h stays within the day.
std::string formatClock(double hours, bool colon) {
  long minutes = std::lround(hours * 60.0);
  minutes = std::clamp(minutes, 0L, 24L * 60L - 1L);
  char text[48];
  std::snprintf(text, sizeof text, colon ? "%02ld:%02ld" : "%02ld%02ld", minutes / 60, minutes % 60);
  return text;
}

PageBlocks formatPageBlocks(const AlmanacPage& page, AlmanacLanguage language) {
  const AlmanacWords& w = almanacWords(language);
  PageBlocks blocks;
  blocks.heading = headingBlock(page, w);
  blocks.planets = planetsBlock(page, w);
  blocks.stars = starsBlock(page, w);
  blocks.sunMoon = sunMoonBlock(page, w);
  blocks.daily = dailyBlock(page, w);
  blocks.otherPlanets = otherPlanetsBlock(page, w);
  blocks.events = eventsBlock(page, w);
  return blocks;
}

std::string formatTextPage(const AlmanacPage& page, AlmanacLanguage language) {
  const PageBlocks b = formatPageBlocks(page, language);
  std::string out;
  const TextBlock none;
  appendSideBySide(out, b.heading, none);
  out += "\n";
  appendSideBySide(out, b.planets, b.stars);
  out += "\n";
  // The other planets under the daily figures, beside the Sun and Moon's
  // hours, which run longer.
  TextBlock daily = b.daily;
  daily.lines.emplace_back();
  daily.lines.insert(daily.lines.end(), b.otherPlanets.lines.begin(), b.otherPlanets.lines.end());
  daily.width = std::max(b.daily.width, b.otherPlanets.width);
  appendSideBySide(out, b.sunMoon, daily);
  out += "\n";
  appendSideBySide(out, b.events, none);
  return out;
}
