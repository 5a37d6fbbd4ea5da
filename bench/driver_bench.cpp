// One driver call for the Sun, the Moon and a planet, and the six calls of
// the daily summary (Sun, Moon, Venus, Mars, Jupiter, Saturn with "Alm"),
// for an observer in Paris on 2026 December 22, 12 h UT.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bodies/planet_series.h"
#include "engine/planet_files.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "support/state_driver.h"
#include "support/program_state.h"
#include "support/driver_results.h"

namespace {

void setObserverAndInstant() {
  resetState();
  state.observerLatitude = 48.85 * kRadiansPerDegree;
  state.observerLongitude = -2.35 * kRadiansPerDegree;
  state.observerHeight = 35.0;
  state.timeZone = 1.0;
  state.instantDate = CalendarDate{2026, 12, 22.5};
  state.instantDate0 = CalendarDate{2026, 12, 22.0};
  state.julianDay = calendarToJulianDay(state.instantDate);
}

void request(int16 body, EphemerisRequest what) {
  state.bodyIndex = body;
  computeEphemeris(what);
}

void BM_DriverSun(benchmark::State& s) {
  setObserverAndInstant();
  for (auto _ : s) {
    request(0, EphemerisRequest::Body);
    benchmark::DoNotOptimize(driverResults.riseTime);
  }
}
BENCHMARK(BM_DriverSun)->Unit(benchmark::kMicrosecond);

void BM_DriverMoon(benchmark::State& s) {
  setObserverAndInstant();
  for (auto _ : s) {
    request(0, EphemerisRequest::Moon);
    benchmark::DoNotOptimize(driverResults.moonRiseTime);
  }
}
BENCHMARK(BM_DriverMoon)->Unit(benchmark::kMicrosecond);

void BM_DriverPlanetMars(benchmark::State& s) {
  setObserverAndInstant();
  for (auto _ : s) {
    request(3, EphemerisRequest::Body);
    benchmark::DoNotOptimize(driverResults.riseTime);
  }
}
BENCHMARK(BM_DriverPlanetMars)->Unit(benchmark::kMicrosecond);

void BM_DriverSummarySixCalls(benchmark::State& s) {
  setObserverAndInstant();
  for (auto _ : s) {
    request(0, EphemerisRequest::Body);
    request(0, EphemerisRequest::Moon);
    request(1, EphemerisRequest::Body);
    request(3, EphemerisRequest::Body);
    request(4, EphemerisRequest::Body);
    request(5, EphemerisRequest::Body);
    benchmark::DoNotOptimize(driverResults.riseTime);
  }
}
BENCHMARK(BM_DriverSummarySixCalls)->Unit(benchmark::kMicrosecond);

// Where a driver call's time goes: one load of the Earth's series (a planet
// request makes eleven loads, the Sun and the Moon two each) and one
// evaluation of them.
void BM_LoadEarthSeries(benchmark::State& s) {
  for (auto _ : s) loadPlanetSeries(2);
}
BENCHMARK(BM_LoadEarthSeries)->Unit(benchmark::kMicrosecond);

void BM_EvaluateEarthSeries(benchmark::State& s) {
  loadPlanetSeries(2);
  double T = 0.25;
  for (auto _ : s) {
    benchmark::DoNotOptimize(computeHeliocentricPosition(2, T));
    T += 1e-9;
  }
}
BENCHMARK(BM_EvaluateEarthSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
