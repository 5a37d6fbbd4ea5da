// The almanac's parts for a year from 2027 January 1, in the process: the
// hourly values alone (what --table hourly computes), the same with the
// events at the 31 latitudes, the hourly CSV text, and the year's text pages
// and PDF from days already computed. The whole command against its peers
// is scripts/bench_almanac.sh.
#include <benchmark/benchmark.h>

#include <vector>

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

void BM_AlmanacPdfYear(benchmark::State& s) {
  const std::vector<AlmanacPage> pages = yearPages();
  for (auto _ : s) benchmark::DoNotOptimize(renderAlmanacPdf(pages, AlmanacLanguage::English));
}
BENCHMARK(BM_AlmanacPdfYear)->Unit(benchmark::kMillisecond);

}  // namespace
