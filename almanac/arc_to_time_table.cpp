/*
 * Turns arc into time at 4 minutes to the degree and lays the result out as one printed page.
 * arcToTimePage builds sixty rows, each with six columns of whole degrees from hoursMinutes and
 * four quarter-minute columns from minutesSeconds, and both helpers rest on arcToTimeMinutes. The
 * lines are gathered first, then the width is fitted to them, and the finished block goes on the
 * page last.
 */
#include "almanac/arc_to_time_table.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kMinutesOfTimePerDegree = 4.0;

// "23 56": hours and minutes of time for whole degrees.
std::string hoursMinutes(int degrees) {
  const long minutes = std::lround(arcToTimeMinutes(degrees));
  char text[24];
  std::snprintf(text, sizeof text, "%2ld %02ld", minutes / 60, minutes % 60);
  return text;
}

// "3 59": minutes and seconds of time for minutes of arc.
std::string minutesSeconds(double arcMinutes) {
  // A quarter of an arc minute is exactly one second of time, so lround only clears floating-point
  // error: 59.75' gives 239 s, printed as 3 59.
  const long seconds = std::lround(arcToTimeMinutes(arcMinutes / 60.0) * 60.0);
  char text[24];
  std::snprintf(text, sizeof text, "%ld %02ld", seconds / 60, seconds % 60);
  return text;
}

}  // namespace

double arcToTimeMinutes(double degrees) { return degrees * kMinutesOfTimePerDegree; }

PrintedPage arcToTimePage(int number, AlmanacLanguage language) {
  PrintedPage page;
  page.number = number;
  page.runningHead = inLanguage(language, "CONVERSION OF ARC TO TIME", "CONVERSION DE L'ARC EN TEMPS");
  std::vector<std::string> lines;
  std::string head;
  std::string sub;
  for (int c = 0; c < 6; ++c) {
    head += padRight(printedNumber("%.0f", 60.0 * c) + "-" + printedNumber("%.0f", 60.0 * c + 59.0) + " deg", 9) + "  ";
    sub += "deg  h  m  ";
  }
  head += inLanguage(language, "  min. of arc  0.00'  0.25'  0.50'  0.75'", "  min. d'arc   0.00'  0.25'  0.50'  0.75'");
  sub += "                m  s   m  s   m  s   m  s";
  lines.push_back(head);
  lines.push_back(sub);
  lines.push_back("");
  for (int r = 0; r < 60; ++r) {
    std::string line;
    for (int c = 0; c < 6; ++c) {
      // Degrees run down the columns: row 5 holds 5, 65, 125, 185, 245 and 305.
      const int degrees = 60 * c + r;
      line += padLeft(std::to_string(degrees), 3) + " " + hoursMinutes(degrees) + "  ";
    }
    line += "  " + padLeft(std::to_string(r) + "'", 8) + "   ";
    for (int q = 0; q < 4; ++q) line += " " + padLeft(minutesSeconds(r + 0.25 * q), 6);
    lines.push_back(line);
    // A gap follows every sixth row, from row 5 to row 53; row 59 has none because the empty line
    // after the loop ends the table.
    if (r % 6 == 5 && r < 59) lines.push_back(kHalfLineGap);
  }
  lines.push_back("");
  if (language == AlmanacLanguage::French) {
    lines.push_back("Un arc d'angle horaire ou de longitude en temps : 15 deg = 1 h, 1 deg = 4 min, 15' = 1 min, 1' = 4 s.");
    lines.push_back("Le temps des degr\u00e9s et celui des minutes s'ajoutent : 123 deg 45.5' = 8 h 12 min + 3 min 02 s = 8 h 15 min 02 s.");
  } else {
    lines.push_back("An arc of hour angle or longitude in time: 15 deg = 1 h, 1 deg = 4 min, 15' = 1 min, 1' = 4 s.");
    lines.push_back("The degrees' time and the minutes' are added: 123 deg 45.5' = 8 h 12 min + 3 min 02 s = 8 h 15 min 02 s.");
  }
  TextBlock b;
  b.lines = std::move(lines);
  b.headingRows = 2;
  fitWidth(b);
  page.stacks.push_back(PageStack{0, {b}});
  return page;
}
