// Cost of one planet series load (both files read again, as every position
// request does) and of one evaluation of the loaded series.
#include <benchmark/benchmark.h>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "platform/datafiles.h"

namespace {

void loadMars(benchmark::State& state) {
  setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
  for (auto _ : state) loadPlanetSeries(3);
}
BENCHMARK(loadMars);

void evaluateMars(benchmark::State& state) {
  setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
  loadPlanetSeries(3);
  double T = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(computeHeliocentricPosition(3, T));
    T += 1e-6;
  }
}
BENCHMARK(evaluateMars);

}  // namespace
