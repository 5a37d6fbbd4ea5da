#include "almanac/almanac_book.h"

#include "almanac/almanac_opening.h"
#include "almanac/altitude_corrections_table.h"
#include "almanac/arc_to_time_table.h"
#include "almanac/book_pages.h"
#include "almanac/increments_table.h"
#include "almanac/polaris_table.h"

namespace {

constexpr int kDaysPerOpening = 3;

const char* const kMonthFullNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

struct TableSection {
  const char* title;
  int pages;
};
// The tables in the order of the book.
const TableSection kTableSections[] = {
    {"Polaris tables", kPolarisPageCount},
    {"Altitude correction tables", kAltitudeCorrectionPageCount},
    {"Conversion of arc to time", kArcToTimePageCount},
    {"Increments and corrections", kIncrementsPageCount},
};

void tablePages(const CorrectionYear& corrections, const PolarisTables& polaris, int firstNumber,
                const std::function<void(const PrintedPage&)>& sink) {
  int number = firstNumber;
  for (const PrintedPage& p : polarisPages(polaris, number)) sink(p);
  number += kPolarisPageCount;
  for (const PrintedPage& p : altitudeCorrectionPages(corrections, number)) sink(p);
  number += kAltitudeCorrectionPageCount;
  sink(arcToTimePage(number));
  number += kArcToTimePageCount;
  for (const PrintedPage& p : incrementsPages(number)) sink(p);
}

}  // namespace

int dailyPageCount(int days) { return 2 * ((days + kDaysPerOpening - 1) / kDaysPerOpening); }

void produceTablePages(int year, int firstNumber, const std::function<void(const PrintedPage&)>& sink) {
  tablePages(correctionYearOf(year), computePolarisTables(year), firstNumber, sink);
}

void produceBookPages(const BookRequest& request, const std::function<void(const PrintedPage&)>& sink) {
  // The day after the last, for the last opening's moonrise and moonset.
  const bool withNext = almanacDaysSupported(request.from, request.days + 1);
  const std::vector<AlmanacDay> days = computeAlmanacDays(request.from, request.days + (withNext ? 1 : 0));
  const AlmanacStarFiles starFiles = readAlmanacStarFiles();
  const bool tables = request.tables || request.frontPages;
  CorrectionYear corrections;
  PolarisTables polaris;
  if (tables) {
    corrections = correctionYearOf(request.tablesYear);
    polaris = computePolarisTables(request.tablesYear);
  }

  int number = 1;
  if (request.frontPages) {
    const int dailyFirst = kFrontPageCount + 1;
    std::vector<ContentsEntry> contents = {{"Explanation, with a Sun sight and a Polaris sight", 3, 3},
                                           {"Daily pages", dailyFirst, dailyFirst + dailyPageCount(request.days) - 1}};
    // Each month from the opening that holds its first day.
    for (int d = 0; d < request.days; ++d) {
      const AlmanacDay& day = days[static_cast<std::size_t>(d)];
      if (day.day != 1 && d != 0) continue;
      const int page = dailyFirst + 2 * (d / kDaysPerOpening);
      int last = d;
      while (last + 1 < request.days && days[static_cast<std::size_t>(last + 1)].month == day.month) ++last;
      contents.push_back({std::string("    ") + kMonthFullNames[day.month - 1] + " " + std::to_string(day.year), page,
                          dailyFirst + 2 * (last / kDaysPerOpening) + 1});
    }
    int at = dailyFirst + dailyPageCount(request.days);
    for (const TableSection& section : kTableSections) {
      contents.push_back({section.title, at, at + section.pages - 1});
      at += section.pages;
    }
    sink(bookTitlePage(request.tablesYear));
    sink(bookContentsPage(request.tablesYear, contents, 2));
    const AlmanacDay& first = days.front();
    sink(bookExplanationPage(first, computeAlmanacStars(AlmanacDate{first.year, first.month, first.day}, starFiles),
                             corrections, polaris, 3));
    number = dailyFirst;
  }
  for (int d = 0; d < request.days; d += kDaysPerOpening) {
    AlmanacOpening opening;
    const int end = std::min(request.days, d + kDaysPerOpening);
    opening.days.assign(days.begin() + d, days.begin() + end);
    if (static_cast<std::size_t>(end) < days.size()) opening.nextDay = days[static_cast<std::size_t>(end)];
    const AlmanacDay& middle = opening.middleDay();
    opening.stars = computeAlmanacStars(AlmanacDate{middle.year, middle.month, middle.day}, starFiles);
    for (const PrintedPage& page : openingPages(opening, request.language, number)) sink(page);
    number += 2;
  }
  if (tables) tablePages(corrections, polaris, number, sink);
}
