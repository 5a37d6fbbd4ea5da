/*
 * Lays out an opening's days as two printed pages of fixed-width text. openingPages fetches the
 * words and the date heading once, then has a builder for each table turn the same AlmanacOpening
 * into a TextBlock, and sets the blocks in two stacks per page. The builders mostly format values
 * already in the days; a planet's SHA and Aries's passage are derived here from the places at 0h.
 * Columns line up only by counted characters, so a heading and its rows must change together.
 */
#include "almanac/almanac_opening.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_words.h"

namespace {

// The width of the right page's second column: the events' width.
constexpr int kRightColumns = 73;

// Aries's hourly change of GHA for the passage within the hour, degrees.
constexpr double kAriesHourlyGha = 15.0 + 2.464 / 60.0;

// The rows between the groups of six hours and between the days.
void endOfHour(std::vector<std::string>& lines, int hour) {
  // The gaps fall after 5, 11 and 17; after 23 none is added, since the day's closing row follows
  // directly.
  if (hour % 6 == 5 && hour < 23) lines.push_back(kHalfLineGap);
}

std::string magnitude(double m) { return printedNumber("%+.1f", m); }

std::string hourText(int hour) { return printedNumber("%02.0f", hour); }

// headingRows counts from the first line, and the PDF writer sets that many rows in bold. fitWidth
// runs once all lines are in; openingPages later reads the block's width to place its neighbour.
TextBlock block(std::vector<std::string> lines, int headingRows) {
  TextBlock b;
  b.lines = std::move(lines);
  b.headingRows = headingRows;
  fitWidth(b);
  return b;
}

TextBlock planetsHourly(const AlmanacOpening& o, const AlmanacWords& w) {
  // Of three days the second is the middle one, of two the first, as (2 - 1) / 2 is 0. An empty
  // list has no middle day, so days must hold at least one.
  const AlmanacDay& middle = o.middleDay();
  std::string top = padRight(w.ut, 2) + "  " + centred(w.aries, 8);
  std::string second = std::string(4, ' ') + padLeft(w.gha, 6) + "  ";
  for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
    // The heading gives the middle day's magnitude for the whole opening. Each planet takes 2 + 17
    // characters here and 2 + 6 + 4 + 5 + 2 = 19 in the row below, so that the two rows keep step.
    top += "  " + centred(std::string(w.planets[p]) + " " + magnitude(middle.planets[static_cast<std::size_t>(p)].magnitude), 17);
    second += "  " + padLeft(w.gha, 6) + "    " + padLeft(w.dec, 5) + "  ";
  }
  std::vector<std::string> lines = {top, second};
  for (const AlmanacDay& day : o.days) {
    // An empty line is more than space: the PDF writer draws a thin rule in it, where kHalfLineGap
    // leaves the same height blank.
    lines.emplace_back();
    lines.push_back(formatDayLabel(day, w));
    for (int h = 0; h < 24; ++h) {
      const AlmanacHour& row = day.hours[static_cast<std::size_t>(h)];
      std::string line = hourText(h) + "  " + formatHourAngle(row.ariesGha);
      for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
        const HourAngleAndDeclination& place = row.planets[static_cast<std::size_t>(p)];
        line += "  " + formatHourAngle(place.gha) + " " + formatDeclination(place.dec);
      }
      lines.push_back(line);
      endOfHour(lines, h);
    }
    // Twelve blanks cover the hour and Aries's column (2 + 2 + 8); then 2 + 8 + 1 + 8 = 19 puts
    // each planet's v and d under its own places.
    std::string vd = std::string(12, ' ');
    for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
      const PlanetDay& planet = day.planets[static_cast<std::size_t>(p)];
      vd += "  " + padLeft(std::string(w.v) + " " + formatArcMinutes(planet.v, 4, true), 8) + " " +
            padLeft(std::string(w.d) + " " + formatArcMinutes(planet.d, 4, false), 8);
    }
    lines.push_back(vd);
  }
  return block(std::move(lines), 2);
}

TextBlock starsBlock(const AlmanacOpening& o, const AlmanacWords& w) {
  std::vector<std::string> lines = {
      padLeft(w.number, 3) + " " + padRight(std::string(w.stars) + " " + formatDayLabel(o.middleDay(), w), 14) + "  " +
          "",
      std::string(3, ' ') + " " + std::string(14, ' ') + " " + padLeft(w.sha, 6) + "    " + padLeft(w.dec, 5),
      ""};
  int row = 0;
  for (const AlmanacStar& s : o.stars) {
    const std::string number = s.number > 0 ? std::to_string(s.number) : "";
    lines.push_back(padLeft(number, 3) + " " + padRight(s.name, 14) + " " + formatHourAngle(s.sha) + " " +
                    formatDeclination(s.dec));
    // row is raised before the test, so 58 stars get gaps after 6, 12 and so on to 54, and a list
    // that ends on a multiple of six gets none after its last star.
    if (++row % 6 == 0 && row < static_cast<int>(o.stars.size())) lines.push_back(kHalfLineGap);
  }
  return block(std::move(lines), 2);
}

TextBlock planetsDaily(const AlmanacOpening& o, const AlmanacWords& w) {
  const AlmanacDay& middle = o.middleDay();
  std::vector<std::string> lines = {std::string(3, ' ') + " " + padRight(formatDayLabel(middle, w), 10) + padLeft(w.sha, 6) +
                                        "    " + w.merPass,
                                    ""};
  for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
    const PlanetDay& planet = middle.planets[static_cast<std::size_t>(p)];
    lines.push_back(std::string(4, ' ') + padRight(w.planets[p], 8) + "  " + formatHourAngle(planetSha(middle, p)) + "    " +
                    formatPassage(planet.meridianPassage));
  }
  // Aries is the origin of SHA and has none of its own to print; eight blanks hold that column so
  // that its passage falls under the planets'.
  lines.push_back(std::string(4, ' ') + padRight(w.aries, 8) + "  " + std::string(8, ' ') + "    " +
                  formatPassage(ariesMeridianPassage(middle)));
  return block(std::move(lines), 1);
}

TextBlock sunMoonHourly(const AlmanacOpening& o, const AlmanacWords& w) {
  std::vector<std::string> lines = {
      padRight(w.ut, 2) + "  " + centred(w.sun, 17) + "  " + centred(w.moon, 32),
      std::string(2, ' ') + "  " + padLeft(w.gha, 6) + "    " + padLeft(w.dec, 5) + "  " + "  " + padLeft(w.gha, 6) +
          "  " + padLeft(w.v, 3) + "    " + padLeft(w.dec, 5) + "  " + padLeft(w.d, 3) + "  " + padLeft(w.hp, 3)};
  for (const AlmanacDay& day : o.days) {
    lines.emplace_back();
    lines.push_back(formatDayLabel(day, w));
    for (int h = 0; h < 24; ++h) {
      const AlmanacHour& row = day.hours[static_cast<std::size_t>(h)];
      lines.push_back(hourText(h) + "  " + formatHourAngle(row.sun.gha) + " " +
                      formatDeclination(row.sun.dec) + "  " + formatHourAngle(row.moon.gha) + " " +
                      formatArcMinutes(row.moonV, 4, false) + " " + formatDeclination(row.moon.dec) + " " +
                      formatArcMinutes(row.moonD, 4, false) + " " + formatArcMinutes(row.moonHp, 4, false));
      endOfHour(lines, h);
    }
    // The Sun's part fills 4 + 8 + 1 + 8 = 21 characters, as its heading does; after two spaces,
    // 14 blanks and 18 characters make up the 32 of the Moon's heading, so its SD ends at the
    // right edge.
    lines.push_back(std::string(4, ' ') + padLeft(std::string(w.sd) + " " + formatArcMinutes(day.sunSd, 4, false), 8) +
                    " " + padLeft(std::string(w.d) + " " + formatArcMinutes(day.sunD, 4, false), 8) + "  " +
                    std::string(14, ' ') + padLeft(std::string(w.sd) + " " + formatArcMinutes(dailyMoonSemidiameter(day), 4, false), 18));
  }
  return block(std::move(lines), 2);
}

// Twilight and sunrise (morning) or sunset and twilight (evening) at each
// latitude for the opening's days, and moonrise or moonset for them and the
// day after.
TextBlock eventsBlock(const AlmanacOpening& o, const AlmanacWords& w, bool morning) {
  const std::array<AlmanacEvent, 3> sunEvents =
      morning ? std::array<AlmanacEvent, 3>{AlmanacEvent::NauticalBegin, AlmanacEvent::CivilBegin, AlmanacEvent::Sunrise}
              : std::array<AlmanacEvent, 3>{AlmanacEvent::Sunset, AlmanacEvent::CivilEnd, AlmanacEvent::NauticalEnd};
  const AlmanacEvent moonEvent = morning ? AlmanacEvent::Moonrise : AlmanacEvent::Moonset;
  std::vector<const AlmanacDay*> moonDays;
  for (const AlmanacDay& d : o.days) moonDays.push_back(&d);
  if (o.nextDay) moonDays.push_back(&*o.nextDay);
  constexpr int kDayWidth = 3 * 5 - 1;
  std::string top = std::string(4, ' ');
  std::string first = padRight(w.latitude, 4);
  std::string second = std::string(4, ' ');
  for (const AlmanacDay& day : o.days) {
    top += "  " + centred(formatDayLabel(day, w), kDayWidth);
    first += " ";
    second += " ";
    for (AlmanacEvent e : sunEvents) {
      first += " " + padRight(w.eventTop[static_cast<int>(e)], 4);
      second += " " + padRight(w.eventBottom[static_cast<int>(e)], 4);
    }
  }
  top += "  " + centred(morning ? w.moonriseHeading : w.moonsetHeading, 4 * 5 - 1);
  first += " ";
  second += " ";
  for (const AlmanacDay* day : moonDays) {
    first += " " + padRight(w.weekdays[day->weekday], 4);
    second += " " + padLeft(std::to_string(day->day), 4);
  }
  std::vector<std::string> lines = {morning ? w.morning : w.evening, top, first, second};
  // row indexes both kStandardLatitudes and each day's events, so every day, nextDay too, must
  // hold its events in that order and in full.
  for (std::size_t row = 0; row < kStandardLatitudes.size(); ++row) {
    const double latitude = kStandardLatitudes[row];
    // The breaks group the latitudes by their spacing: 2 degrees down to 50, 5 from 45 to 30, 10
    // from 20 to -20, then 5 and 2 again. Comparing doubles with == is exact here, as the table
    // holds whole numbers.
    if (row > 0 && (latitude == 45 || latitude == 20 || latitude == -30 || latitude == -50)) lines.push_back("");
    std::string line = formatLatitude(latitude);
    for (const AlmanacDay& day : o.days) {
      line += " ";
      for (AlmanacEvent e : sunEvents) line += " " + formatEventCell(day.events[row][e]);
    }
    line += " ";
    for (const AlmanacDay* day : moonDays) line += " " + formatEventCell(day->events[row][moonEvent]);
    lines.push_back(line);
  }
  return block(std::move(lines), 4);
}

TextBlock dailyFigures(const AlmanacOpening& o, const AlmanacWords& w) {
  std::vector<std::string> lines = {
      padRight(w.day, 7) + centred(w.sun, 28) + "  " + centred(w.moon, 34),
      std::string(7, ' ') + centred(w.eqtHeading, 17) + "  " + padRight(w.merPass, 9) + "  " + centred(w.merPass, 13) +
          "  " + padLeft(w.age, 5) + "  " + padLeft(w.illuminated, 5) + "  " + padLeft(w.sd, 4),
      std::string(7, ' ') + centred(w.eqt0, 8) + " " + centred(w.eqt12, 8) + "  " + std::string(9, ' ') + "  " +
          centred(w.upper, 6) + " " + centred(w.lower, 6),
      ""};
  for (const AlmanacDay& day : o.days) {
    lines.push_back(padRight(formatDayLabel(day, w), 7) + centred(formatEquationOfTime(day.equationOfTime0h), 8) + " " +
                    centred(formatEquationOfTime(day.equationOfTime12h), 8) + "  " +
                    padRight(formatPassage(day.sunMeridianPassage), 9) + "  " +
                    centred(formatPassage(day.moonUpperPassage), 6) + " " + centred(formatPassage(day.moonLowerPassage), 6) +
                    "  " + padLeft(printedNumber("%.1f", day.moonAgeDays), 5) + "  " +
                    padLeft(printedNumber("%.0f", day.moonIlluminatedPercent) + "%", 5) + "  " +
                    formatArcMinutes(dailyMoonSemidiameter(day), 4, false));
  }
  lines.emplace_back();
  for (const char* legend : {w.legend1, w.legend2, w.legend3}) {
    // Wrapped at 73, the legends are no wider than a full events block, which takes 4 + 3 * 16 + 1
    // + 4 * 5 = 73 characters.
    for (std::string& line : wrappedText(legend, kRightColumns)) lines.push_back(std::move(line));
  }
  return block(std::move(lines), 3);
}

// The divider is drawn one column left of a stack, so two columns leave one on each side of it.
constexpr int kGap = 2;  // columns between the stacks

}  // namespace

double dailyMoonSemidiameter(const AlmanacDay& day) { return day.hours[12].moonSd; }

// Works from the GHA at 0h alone, with a constant hourly motion: at 100 degrees 260 are left, and
// 260 / 15.0411 is 17.286, about 17h 17m. A GHA of exactly 0 gives the passage at 23.934, near the
// day's end, not the one at 0h.
std::optional<double> ariesMeridianPassage(const AlmanacDay& day) {
  const double toGo = 360.0 - day.hours[0].ariesGha;
  const double hours = toGo / kAriesHourlyGha;
  if (hours >= 24.0) return std::nullopt;
  return hours;
}

double planetSha(const AlmanacDay& day, int planet) {
  // GHA of the planet = GHA Aries + SHA.
  const double sha = day.hours[0].planets[static_cast<std::size_t>(planet)].gha - day.hours[0].ariesGha;
  // Both angles lie in 0..360, so one added turn is enough: 20 - 300 = -280 becomes 80.
  return sha < 0.0 ? sha + 360.0 : sha;
}

std::array<PrintedPage, 2> openingPages(const AlmanacOpening& o, AlmanacLanguage language, int firstNumber) {
  const AlmanacWords& w = almanacWords(language);
  const std::string dates = formatPageDates(o.days, w);
  std::array<PrintedPage, 2> pages;
  PrintedPage& left = pages[0];
  left.runningHead = dates;
  left.number = firstNumber;
  left.leftHand = true;
  const TextBlock planets = planetsHourly(o, w);
  left.stacks.push_back(PageStack{0, {planets}});
  left.stacks.push_back(PageStack{planets.width + kGap, {starsBlock(o, w), planetsDaily(o, w)}});
  left.dividers = true;

  PrintedPage& right = pages[1];
  right.runningHead = dates;
  right.number = firstNumber + 1;
  const TextBlock sunMoon = sunMoonHourly(o, w);
  right.stacks.push_back(PageStack{0, {sunMoon}});
  right.stacks.push_back(
      PageStack{sunMoon.width + kGap, {eventsBlock(o, w, true), eventsBlock(o, w, false), dailyFigures(o, w)}});
  right.dividers = true;
  return pages;
}
