// The almanac's parts for a year from 2027 January 1, in the process: the
// hourly values alone (what --table hourly computes), the same with the
// events at the 31 latitudes, the hourly CSV text, the year's text pages
// from days already computed, and the whole year's book in PDF. The whole command against its peers
// is scripts/bench_almanac.sh.
#include <benchmark/benchmark.h>

#include <vector>

#include "almanac/almanac_book.h"
#include "almanac/almanac_compute.h"
#include "almanac/almanac_csv.h"
#include "almanac/almanac_pdf.h"
#include "almanac/almanac_text.h"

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

std::vector<AlmanacPage> yearPages() {
  std::vector<AlmanacDay> days = computeAlmanacDays(kFirst, kYear);
  const std::vector<AlmanacStar> stars = computeAlmanacStars(kFirst);
  std::vector<AlmanacPage> pages;
  for (std::size_t i = 0; i < days.size(); i += 3) {
    AlmanacPage page;
    for (std::size_t k = i; k < days.size() && k < i + 3; ++k) page.days.push_back(days[k]);
    page.stars = stars;
    pages.push_back(std::move(page));
  }
  return pages;
}

void BM_AlmanacTextPagesYear(benchmark::State& s) {
  const std::vector<AlmanacPage> pages = yearPages();
  for (auto _ : s) {
    for (const AlmanacPage& page : pages) benchmark::DoNotOptimize(formatTextPage(page, AlmanacLanguage::English));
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
