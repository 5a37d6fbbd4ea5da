// tolmera's side of the per-call benchmark (scripts/bench_calls.sh): the
// engine's functions one call at a time over the instants of a file.
//
//   calls_tolmera INSTANTS RESULTS
//
// INSTANTS: lines "JD_UT LAT LON" (degrees, east positive). For each body
// (Sun, Moon, Mars, Jupiter) computePlace at every instant (the full place:
// apparent, topocentric, horizontal); for each instant's UT date,
// computeRiseTransitSet of the Sun (the local day at zone 0) and
// computeTwilight at -6 degrees (civil: begins and ends). Prints "time WHAT
// MICROSECONDS" (the median of 5 rounds, a call), writes the results:
// "place BODY I ALT AZ" (degrees), "rise I JD", "set I JD", "civil_begin I
// JD", "civil_end I JD".
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "core/angles.h"
#include "core/calendar.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/twilight.h"

namespace {

struct Case {
  double jd, latitude, longitude;
};

double medianMicroseconds(std::size_t calls, const std::function<void()>& round) {
  std::vector<double> times;
  for (int r = 0; r < 5; ++r) {
    const auto start = std::chrono::steady_clock::now();
    round();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(calls));
  }
  std::sort(times.begin(), times.end());
  return times[2];
}

Observer observerOf(const Case& c) { return Observer{c.latitude * kRadiansPerDegree, c.longitude * kRadiansPerDegree, 0.0}; }

LocalDay dayOf(const Case& c) {
  const CalendarDate d = julianDayToCalendar(c.jd);
  return LocalDay{d.year, d.month, static_cast<int>(std::floor(d.day)), 0.0};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::vector<Case> cases;
  std::ifstream in(argv[1]);
  for (Case c; in >> c.jd >> c.latitude >> c.longitude;) cases.push_back(c);
  std::FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr || cases.empty()) return 1;
  // One call beforehand: the file is mapped once for the program.
  computePlace(Body::Sun, Instant::fromUT(cases[0].jd), observerOf(cases[0]));

  const struct {
    const char* name;
    Body body;
  } bodies[] = {{"sun", Body::Sun}, {"moon", Body::Moon}, {"mars", Body::Mars}, {"jupiter", Body::Jupiter}};
  double sink = 0.0;
  for (const auto& b : bodies) {
    const double us = medianMicroseconds(cases.size(), [&] {
      for (const Case& c : cases) sink += computePlace(b.body, Instant::fromUT(c.jd), observerOf(c)).altitude;
    });
    std::printf("time place_%s %.3f\n", b.name, us);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Place p = computePlace(b.body, Instant::fromUT(cases[i].jd), observerOf(cases[i]));
      std::fprintf(out, "place %s %zu %.7f %.7f\n", b.name, i, p.altitude * kDegreesPerRadian,
                   p.azimuth * kDegreesPerRadian);
    }
  }
  const std::size_t days = std::min<std::size_t>(cases.size(), 500);
  const double riseUs = medianMicroseconds(days, [&] {
    for (std::size_t i = 0; i < days; ++i) sink += computeRiseTransitSet(Body::Sun, dayOf(cases[i]), observerOf(cases[i])).dayStart.julianDayUT();
  });
  std::printf("time riseset_sun %.3f\n", riseUs);
  const double twilightUs = medianMicroseconds(days, [&] {
    for (std::size_t i = 0; i < days; ++i) {
      sink += computeTwilight(localDayStart(dayOf(cases[i])), observerOf(cases[i]),
                              -6.0 * kRadiansPerDegree).state == TwilightState::None;
    }
  });
  std::printf("time twilight_civil %.3f\n", twilightUs);
  for (std::size_t i = 0; i < days; ++i) {
    const RiseTransitSet r = computeRiseTransitSet(Body::Sun, dayOf(cases[i]), observerOf(cases[i]));
    if (r.rising.has_value()) std::fprintf(out, "rise %zu %.7f\n", i, r.rising->julianDayUT());
    if (r.setting.has_value()) std::fprintf(out, "set %zu %.7f\n", i, r.setting->julianDayUT());
    const Twilight t = computeTwilight(localDayStart(dayOf(cases[i])), observerOf(cases[i]),
                                       -6.0 * kRadiansPerDegree);
    if (t.begins) std::fprintf(out, "civil_begin %zu %.7f\n", i, t.begins->julianDayUT());
    if (t.ends) std::fprintf(out, "civil_end %zu %.7f\n", i, t.ends->julianDayUT());
  }
  std::fclose(out);
  return sink == 12345.678 ? 3 : 0;
}
