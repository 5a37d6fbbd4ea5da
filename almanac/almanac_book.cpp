/*
 * Lays out the almanac as numbered pages and hands them one at a time to the caller's sink. Days
 * stream in from forEachAlmanacDay, gather in a short buffer and leave it up to three at a time as
 * two-page openings; front pages go out when the first day arrives, the auxiliary tables after the
 * last opening. One running page number links them. The contents page is printed before the pages
 * it lists, so its numbers are worked out from page-count constants and the calendar, and these
 * must agree with what is sent later.
 */
#include "almanac/almanac_book.h"

#include <optional>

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
const char* const kMonthFullNamesFrench[12] = {"janvier", "f\u00e9vrier", "mars",      "avril",   "mai",      "juin",
                                               "juillet", "ao\u00fbt",    "septembre", "octobre", "novembre", "d\u00e9cembre"};

// The contents page adds up these page counts to number the tables, while tablePages sends the
// pages themselves, so the rows must keep the order and the counts used there.
struct TableSection {
  const char* title;
  const char* frenchTitle;
  int pages;
};
// The tables in the order of the book.
const TableSection kTableSections[] = {
    {"Polaris tables", "Tables de la Polaire", kPolarisPageCount},
    {"Altitude correction tables", "Tables de correction des hauteurs", kAltitudeCorrectionPageCount},
    {"Conversion of arc to time", "Conversion de l'arc en temps", kArcToTimePageCount},
    {"Increments and corrections", "Accroissements et corrections", kIncrementsPageCount},
};

// Each group is numbered from the fixed page count of the one before, not from the number of pages
// it returned, so a table that grows needs its constant changed as well.
void tablePages(const CorrectionYear& corrections, const PolarisTables& polaris, int firstNumber,
                const std::function<void(const PrintedPage&)>& sink, AlmanacLanguage language) {
  int number = firstNumber;
  for (const PrintedPage& p : polarisPages(polaris, number, language)) sink(p);
  number += kPolarisPageCount;
  for (const PrintedPage& p : altitudeCorrectionPages(corrections, number, language)) sink(p);
  number += kAltitudeCorrectionPageCount;
  sink(arcToTimePage(number, language));
  number += kArcToTimePageCount;
  for (const PrintedPage& p : incrementsPages(number, language)) sink(p);
}

}  // namespace

// Rounds up to whole openings, since a short last one still takes two pages: 7 days give (7 + 2) /
// 3 = 3 openings and 6 pages, 365 days give 122 openings and 244 pages.
int dailyPageCount(int days) { return 2 * ((days + kDaysPerOpening - 1) / kDaysPerOpening); }

void produceTablePages(int year, int firstNumber, const std::function<void(const PrintedPage&)>& sink,
                       AlmanacLanguage language) {
  tablePages(correctionYearOf(year), computePolarisTables(year), firstNumber, sink, language);
}

void produceBookPages(const BookRequest& request, const std::function<void(const PrintedPage&)>& sink) {
  // The day after the last, for the last opening's moonrise and moonset.
  const bool withNext = almanacDaysSupported(request.from, request.days + 1);
  // The star files are read once, for the Polaris tables or else with the
  // first day, after the series' (a missing series file is then the first
  // fault told).
  std::optional<AlmanacStarFiles> starFilesRead;
  const auto starFiles = [&]() -> const AlmanacStarFiles& {
    if (!starFilesRead) starFilesRead = readAlmanacStarFiles();
    return *starFilesRead;
  };
  // Front pages bring the tables with them, because the contents list them and the explanation
  // page uses both corrections and polaris.
  const bool tables = request.tables || request.frontPages;
  CorrectionYear corrections;
  PolarisTables polaris;
  if (tables) {
    corrections = correctionYearOf(request.tablesYear);
    polaris = computePolarisTables(request.tablesYear, starFiles());
  }

  int number = 1;
  // The days come as they are computed; an opening is set once its three
  // days and the next one are in, so that the run holds a few days only.
  std::vector<AlmanacDay> days;
  int done = 0;  // days set on openings
  const auto setOpening = [&]() {
    AlmanacOpening opening;
    // Three days, or what is left of the run: for 7 days the third call finds done at 6 and takes
    // one. The extra day past the run is not counted here and can only serve as nextDay.
    const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(kDaysPerOpening),
                                                  static_cast<std::size_t>(request.days - done));
    opening.days.assign(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(end));
    if (end < days.size()) opening.nextDay = days[end];
    const AlmanacDay& middle = opening.middleDay();
    opening.stars = computeAlmanacStars(AlmanacDate{middle.year, middle.month, middle.day}, starFiles());
    for (const PrintedPage& page : openingPages(opening, request.language, number)) sink(page);
    number += 2;
    done += static_cast<int>(end);
    days.erase(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(std::min(end, days.size())));
  };
  forEachAlmanacDay(request.from, request.days + (withNext ? 1 : 0), AlmanacContents{true, false}, [&](AlmanacDay&& day) {
    // A page number still at 1 marks the first day. The block must run before day is moved into
    // the buffer, as the explanation page reads it.
    if (request.frontPages && number == 1) {
      const int dailyFirst = kFrontPageCount + 1;
      const AlmanacLanguage l = request.language;
      std::vector<ContentsEntry> contents = {
          {inLanguage(l, "Explanation, with a Sun sight and a Polaris sight",
                      "Explication, avec une observation du Soleil et une de la Polaire"),
           3, 3},
          {inLanguage(l, "Daily pages", "Pages quotidiennes"), dailyFirst, dailyFirst + dailyPageCount(request.days) - 1}};
      // Each month from the opening that holds its first day (from the
      // calendar: the days themselves are not made yet).
      for (int d = 0; d < request.days; ++d) {
        const AlmanacDate date = addDays(request.from, d);
        if (date.day != 1 && d != 0) continue;
        // Two months can share an opening: in a year's book January (d from 0 to 30) ends on
        // dailyFirst + 21, and February (d = 31) starts on dailyFirst + 20.
        const int page = dailyFirst + 2 * (d / kDaysPerOpening);
        int last = d;
        while (last + 1 < request.days && addDays(request.from, last + 1).month == date.month) ++last;
        contents.push_back({std::string("    ") +
                                (l == AlmanacLanguage::French ? kMonthFullNamesFrench : kMonthFullNames)[date.month - 1] +
                                " " + std::to_string(date.year),
                            page, dailyFirst + 2 * (last / kDaysPerOpening) + 1});
        d = last;
      }
      // The same sum that number reaches after the last opening, so the listed pages match those
      // tablePages prints.
      int at = dailyFirst + dailyPageCount(request.days);
      for (const TableSection& section : kTableSections) {
        contents.push_back({inLanguage(l, section.title, section.frenchTitle), at, at + section.pages - 1});
        at += section.pages;
      }
      sink(bookTitlePage(request.tablesYear, l));
      sink(bookContentsPage(request.tablesYear, contents, 2, l));
      sink(bookExplanationPage(day, computeAlmanacStars(AlmanacDate{day.year, day.month, day.day}, starFiles()),
                               corrections, polaris, 3, l));
      number = dailyFirst;
    }
    days.push_back(std::move(day));
    // An opening waits for a fourth day, its nextDay. The last opening is left to the loop below,
    // which also copes with fewer than three days or with no following day.
    if (static_cast<int>(days.size()) > kDaysPerOpening && done + kDaysPerOpening < request.days) setOpening();
  });
  while (done < request.days) setOpening();
  if (tables) tablePages(corrections, polaris, number, sink, request.language);
}
