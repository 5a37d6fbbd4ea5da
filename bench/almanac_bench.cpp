// The almanac's parts for a year from 2027 January 1, in the process: the
// hourly values alone (what --table hourly computes), the same with the
// events at the 31 latitudes, the hourly CSV text, the year's daily pages
// as text (the openings set and printed) from days already computed, and the whole year's book in PDF. The whole command against its peers
// is scripts/bench_almanac.sh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "almanac/almanac_book.h"
#include "almanac/almanac_compute.h"
#include "almanac/almanac_csv.h"
#include "almanac/almanac_pdf.h"
#include "almanac/almanac_opening.h"
#include "almanac/printed_page.h"

namespace {

constexpr AlmanacDate kFirst{2027, 1, 1};
constexpr int kYear = 365;

void BM_AlmanacHourlyYear(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(computeAlmanacDays(kFirst, kYear, AlmanacContents{false}));
}
BENCHMARK(BM_AlmanacHourlyYear)->Unit(benchmark::kMillisecond);

void BM_AlmanacYearWithEvents(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(computeAlmanacDays(kFirst, kYear));
}
BENCHMARK(BM_AlmanacYearWithEvents)->Unit(benchmark::kMillisecond);

void BM_AlmanacHourlyCsvYear(benchmark::State& s) {
  const std::vector<AlmanacDay> days = computeAlmanacDays(kFirst, kYear, AlmanacContents{false});
  for (auto _ : s) benchmark::DoNotOptimize(formatHourlyCsv(days));
}
BENCHMARK(BM_AlmanacHourlyCsvYear)->Unit(benchmark::kMillisecond);

// The year's openings as the book makes them: three days each, the day
// after for the moonrise and moonset, the stars for the middle day.
std::vector<AlmanacOpening> yearOpenings() {
  const std::vector<AlmanacDay> days = computeAlmanacDays(kFirst, kYear + 1);
  std::vector<AlmanacOpening> openings;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kYear); i += 3) {
    AlmanacOpening o;
    const std::size_t end = std::min<std::size_t>(i + 3, kYear);
    o.days.assign(days.begin() + static_cast<std::ptrdiff_t>(i), days.begin() + static_cast<std::ptrdiff_t>(end));
    o.nextDay = days[end];
    const AlmanacDay& middle = o.middleDay();
    o.stars = computeAlmanacStars(AlmanacDate{middle.year, middle.month, middle.day});
    openings.push_back(std::move(o));
  }
  return openings;
}

void BM_AlmanacTextPagesYear(benchmark::State& s) {
  const std::vector<AlmanacOpening> openings = yearOpenings();
  for (auto _ : s) {
    int number = 1;
    for (const AlmanacOpening& o : openings) {
      const std::array<PrintedPage, 2> pages = openingPages(o, AlmanacLanguage::English, number);
      benchmark::DoNotOptimize(pagesText({pages[0], pages[1]}));
      number += 2;
    }
  }
}
BENCHMARK(BM_AlmanacTextPagesYear)->Unit(benchmark::kMillisecond);

// The year's book as `tolmera almanac --year 2027 --format pdf` makes it:
// the days computed, the openings, front pages and tables set, the PDF
// written (to memory). Run on one core (taskset -c 0) for the book's time.
void BM_AlmanacYearBookPdf(benchmark::State& s) {
  BookRequest request;
  request.from = kFirst;
  request.days = kYear;
  request.frontPages = true;
  request.tables = true;
  request.tablesYear = kFirst.year;
  for (auto _ : s) {
    AlmanacPdfWriter writer("The nautical almanac for 2027");
    produceBookPages(request, [&](const PrintedPage& page) { writer.addPage(page); });
    benchmark::DoNotOptimize(writer.finish());
  }
}
BENCHMARK(BM_AlmanacYearBookPdf)->Unit(benchmark::kMillisecond);

}  // namespace
