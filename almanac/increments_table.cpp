/*
 * Computes how far the hour angles advance within an hour, and the v or d corrections, then sets
 * them out as CSV or as printed pages. Both outputs draw on the same unrounded table for one
 * minute, so they cannot disagree except by rounding. For print, each minute becomes a text block,
 * and two blocks with a note on their use make a page. Blocks must have their width fitted before
 * they are placed side by side.
 */
#include "almanac/increments_table.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kSecondsPerHour = 3600.0;
// The v or d corrections run down four columns of 50 beside the seconds.
constexpr int kCorrectionRows = 50;
// 200 steps over 50 rows give 4 columns. The division must be exact, or the last steps would never
// be printed.
constexpr int kCorrectionColumns = kVdCorrectionSteps / kCorrectionRows;

// "4 22.5" with the degrees to the width the table needs.
std::string increment(double degrees) { return degreesMinutes(degrees, 7); }

// One minute's table as a block: a heading over the seconds' rows, with the
// v or d corrections beside the first fifty.
// The v or d corrections run down four columns of fifty beside the
// seconds: the row gives v or d to the tenth within five minutes of arc
// (0.0' to 4.9'), the column adds 0', 5', 10' or 15'.
TextBlock minuteBlock(int minute, AlmanacLanguage language) {
  const IncrementsMinute table = incrementsForMinute(minute);
  TextBlock b;
  b.headingRows = 2;
  const AlmanacLanguage l = language;
  std::string top = printedNumber("%02.0fm", minute) + " " + centred(inLanguage(l, "SUN", "SOLEIL"), 7) + " " +
                    centred(inLanguage(l, "ARIES", "B\u00c9LIER"), 7) + " " + centred(inLanguage(l, "MOON", "LUNE"), 7) +
                    inLanguage(l, "   v/d   corr for v/d +", "   v/d   corr. pour v/d +");
  // The planets share the Sun's column, so their name goes under the Sun's; the blanks keep the
  // place of Aries and the Moon.
  std::string second = "   " + centred(inLanguage(l, "PLANETS", "PLAN\u00c8T."), 7) + " " + std::string(7, ' ') + " " + std::string(7, ' ') + "        ";
  for (int c = 0; c < kCorrectionColumns; ++c) second += padLeft(std::to_string(5 * c), 5);
  b.lines.push_back(top);
  b.lines.push_back(second);
  b.lines.emplace_back();
  // Second 60 is included, giving 61 rows; it equals second 0 of the next minute.
  for (int s = 0; s <= 60; ++s) {
    const IncrementsRow& row = table.rows[static_cast<std::size_t>(s)];
    std::string line = printedNumber("%02.0f", s) + " " + increment(row.sunPlanets) + " " + increment(row.aries) + " " +
                       increment(row.moon);
    if (s < kCorrectionRows) {
      line += "   " + padLeft(printedNumber("%.1f", s / 10.0), 3) + "   ";
      for (int c = 0; c < kCorrectionColumns; ++c) {
        // The corrections are stored in one run and read here by column: row 23 of column 2 is
        // index 123, the correction for 12.3'.
        const double correction = table.vdCorrection[static_cast<std::size_t>(c * kCorrectionRows + s)];
        // The small nudge sends halves upward even when binary storage leaves them just short. In
        // minute 0 a v of 18.0' gives 0.15', printed 0.2, where formatting the stored value
        // directly could give 0.1.
        line += padLeft(printedNumber("%.1f", std::round(correction * 10.0 + 1e-7) / 10.0), 5);
      }
    }
    b.lines.push_back(line);
    // A half-line gap follows seconds 5, 11 and so on to 59, grouping the rows in sixes and
    // leaving 60 by itself.
    if (s % 6 == 5 && s < 60) b.lines.push_back(kHalfLineGap);
  }
  // Must follow the last line added, since the page places the right-hand block by this width.
  fitWidth(b);
  return b;
}

}  // namespace

// The minute is not checked; callers keep it within 0 to 59.
IncrementsMinute incrementsForMinute(int minute) {
  IncrementsMinute table;
  table.minute = minute;
  for (int s = 0; s <= 60; ++s) {
    // Minute 30, second 0 is 1800 / 3600 = 0.5 hour, so the Sun's increment is 7.5 degrees.
    const double hours = (minute * 60.0 + s) / kSecondsPerHour;
    table.rows[static_cast<std::size_t>(s)] = {s, kSunPlanetsDegreesPerHour * hours, kAriesDegreesPerHour * hours,
                                               kMoonDegreesPerHour * hours};
  }
  for (int k = 0; k < kVdCorrectionSteps; ++k) {
    table.vdCorrection[static_cast<std::size_t>(k)] = vdCorrectionFor(k / 10.0, minute);
  }
  return table;
}

double vdCorrectionFor(double vOrD, int minute) { return vOrD * (minute + 0.5) / 60.0; }

std::string formatIncrementsCsv() {
  std::string out = std::string(kIncrementsHeader) + "\n";
  char line[96];
  for (int m = 0; m < 60; ++m) {
    const IncrementsMinute table = incrementsForMinute(m);
    // All 61 rows are written, so the instant between two minutes appears twice, as 0,60 and as
    // 1,0, with the same increments.
    for (const IncrementsRow& row : table.rows) {
      std::snprintf(line, sizeof line, "%d,%d,%.6f,%.6f,%.6f\n", m, row.second, row.sunPlanets, row.aries, row.moon);
      out += line;
    }
  }
  return out;
}

std::vector<PrintedPage> incrementsPages(int firstNumber, AlmanacLanguage language) {
  std::vector<PrintedPage> pages;
  // Steps of two give 30 pages, which must stay equal to kIncrementsPageCount.
  for (int m = 0; m < 60; m += 2) {
    PrintedPage page;
    page.runningHead = std::string(inLanguage(language, "INCREMENTS AND CORRECTIONS  ", "ACCROISSEMENTS ET CORRECTIONS  ")) + printedNumber("%02.0fm", m) + " " +
                       printedNumber("%02.0fm", m + 1);
    // The size is read before this page is added, so the first page gets firstNumber itself.
    page.number = firstNumber + static_cast<int>(pages.size());
    const TextBlock left = minuteBlock(m, language);
    TextBlock use;
    use.headingRows = 0;
    if (language == AlmanacLanguage::French) {
      use.lines = {"L'accroissement pour les minutes et secondes apr\u00e8s l'heure s'ajoute \u00e0",
                   "l'AHvo de l'heure. La correction de v ou d (v ou d de 0.0' \u00e0 19.9' : la ligne",
                   "donne les dixi\u00e8mes dans 5', la colonne ajoute 0', 5', 10' ou 15') s'ajoute",
                   "\u00e0 l'AHvo, ou \u00e0 la D\u00e9c avec le signe de d ; elle vaut pour le milieu de la minute."};
    } else {
      use.lines = {"The increment for the minutes and seconds after the hour is added to the",
                   "GHA of the hour. The correction of v or d (v or d 0.0' to 19.9': the row",
                   "gives the tenths within 5', the column adds 0', 5', 10' or 15') is added",
                   "to the GHA, or to the Dec with d's sign; it is for the minute's middle."};
    }
    fitWidth(use);
    page.stacks.push_back(PageStack{0, {left, use}});
    // The right-hand table starts three columns past the left-hand one; the note under the left
    // table plays no part in the offset.
    page.stacks.push_back(PageStack{left.width + 3, {minuteBlock(m + 1, language)}});
    page.dividers = true;
    pages.push_back(std::move(page));
  }
  return pages;
}
