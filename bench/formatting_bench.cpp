// The picture formatter and one time print operation, as the screens call
// them many times a redraw.
#include <string>

#include <benchmark/benchmark.h>

#include "ui/formatting.h"
#include "ui/text_output.h"

namespace {

void BM_formatPicture_decimals(benchmark::State& s) {
  double value = 123.456789;
  for (auto _ : s) {
    benchmark::DoNotOptimize(formatPicture("####.###", value));
    value += 0.001;
  }
}
BENCHMARK(BM_formatPicture_decimals);

void BM_printTimeHms_level6(benchmark::State& s) {
  std::string sink;
  TextOutput output([&sink](const std::string& text) { sink = text; });
  double time = 1.2345;
  for (auto _ : s) {
    printTimeHms(time, 6);
    benchmark::DoNotOptimize(sink);
    time += 1e-6;
  }
}
BENCHMARK(BM_printTimeHms_level6);

}  // namespace
