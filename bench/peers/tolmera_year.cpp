// tolmera's side of the year benchmark (scripts/bench_year.sh), through the
// engine's typed functions and its bulk ephemeris (engine/bulk.h).
//
//   tolmera_year hourly LAT LON ZONE YEAR DAYS [PLACES EVENTS]
//     (a) the hourly almanac: the apparent geocentric Greenwich hour angle
//     and declination of the Sun, the Moon, Venus, Mars, Jupiter and Saturn
//     every hour of DAYS days from YEAR January 1, 0 h UT; the Sun's and the
//     Moon's rising, transit and setting for each local day at latitude LAT,
//     longitude LON (degrees, east positive) in the zone ZONE (hours); and
//     the principal phases of the Moon of those days.
//   tolmera_year hourly-direct LAT LON ZONE YEAR DAYS [PLACES EVENTS]
//     the same through the direct functions (computePlace, whole places with
//     the observer's horizon, and computeRiseTransitSet: the series
//     evaluated for every request), for comparison with the bulk path.
//   tolmera_year summary LAT LON ZONE YEAR DAYS [EVENTS]
//     (b) the summary's year: for each day (the instant at 12 h UT) the
//     rising, transit and setting of the six bodies and the summary's four
//     phases.
//
// Prints "seconds S", the work alone; with the files, writes the places
// ("body gha dec" a line, degrees, in the order computed) and the events in
// the format of peers_tolmera (Julian days UT).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/calendar.h"
#include "engine/bulk.h"
#include "engine/moon_phases.h"
#include "engine/place.h"
#include "engine/rise_set.h"

namespace {

struct Named {
  const char* name;
  Body body;
};
const Named kBodies[] = {{"sun", Body::Sun},         {"moon", Body::Moon},     {"venus", Body::Venus},
                         {"mars", Body::Mars},       {"jupiter", Body::Jupiter}, {"saturn", Body::Saturn}};

double degrees(double radians) { return radians / kRadiansPerDegree; }

struct DayEvents {
  double base = 0.0;
  std::vector<std::pair<const char*, RiseTransitSet>> bodies;
  std::vector<PhaseEvent> phases;
};

void writeEvents(const char* path, const std::vector<DayEvents>& days) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) std::exit(1);
  for (const DayEvents& d : days) {
    std::fprintf(out, "day %.6f", d.base);
    for (const auto& [name, r] : d.bodies) {
      const int status = r.state == DayState::RisesAndSets ? 0 : r.state == DayState::AboveAllDay ? 1 : 2;
      // An event that the day lacks is written as 0.
      std::fprintf(out, " %s %d %.6f %.6f %.6f", name, status, r.rising ? r.rising->julianDayUT() : 0.0,
                   r.transit ? r.transit->julianDayUT() : 0.0, r.setting ? r.setting->julianDayUT() : 0.0);
    }
    for (const PhaseEvent& p : d.phases) {
      std::fprintf(out, " phase %d %.6f", static_cast<int>(p.phase), p.instant.julianDayUT());
    }
    std::fprintf(out, "\n");
  }
  std::fclose(out);
}

struct Arguments {
  Observer observer;
  double zone = 0.0;
  int year = 2026;
  int days = 365;
};

Arguments parse(char** argv) {
  Arguments a;
  a.observer = Observer{std::atof(argv[2]) * kRadiansPerDegree, std::atof(argv[3]) * kRadiansPerDegree, 0.0};
  a.zone = std::atof(argv[4]);
  a.year = std::atoi(argv[5]);
  a.days = std::atoi(argv[6]);
  return a;
}

int runHourly(int argc, char** argv, bool direct) {
  if (argc < 7) return 2;
  const Arguments a = parse(argv);
  const double first = Instant::fromCalendarUT(a.year, 1, 1, 0, 0, 0.0).julianDayUT();
  const auto hours = static_cast<std::size_t>(a.days) * 24;
  std::vector<AlmanacPlace> places(hours * 6);
  std::vector<DayEvents> days(static_cast<std::size_t>(a.days));

  const auto start = std::chrono::steady_clock::now();
  Ephemeris ephemeris;
  for (std::size_t h = 0; h < hours; ++h) {
    const Instant instant = Instant::fromUT(first + static_cast<double>(h) / 24.0);
    for (std::size_t b = 0; b < 6; ++b) {
      if (direct) {
        const Place p = computePlace(kBodies[b].body, instant, a.observer);
        places[h * 6 + b] = AlmanacPlace{p.greenwichHourAngle, p.apparentRightAscension, p.apparentDeclination,
                                         p.distanceAu, p.greenwichApparentSiderealTime};
      } else {
        places[h * 6 + b] = ephemeris.almanacPlace(kBodies[b].body, instant);
      }
    }
  }
  for (int d = 0; d < a.days; ++d) {
    const Instant noon = Instant::fromUT(first + d + 0.5);
    const CalendarDate date = julianDayToCalendar(noon.julianDayUT());
    const LocalDay day{date.year, date.month, static_cast<int>(date.day), a.zone};
    DayEvents& e = days[static_cast<std::size_t>(d)];
    for (std::size_t b = 0; b < 2; ++b) {
      e.bodies.emplace_back(kBodies[b].name,
                            direct ? computeRiseTransitSet(kBodies[b].body, day, a.observer, noon)
                                   : ephemeris.riseTransitSet(kBodies[b].body, day, a.observer, noon));
    }
    e.base = e.bodies[0].second.dayStart.julianDayUT();
  }
  // The phases of the days: all from the first instant to the end.
  const double end = first + a.days;
  std::vector<PhaseEvent> phases = moonPhasesAfter(Instant::fromUT(first), 4 * a.days / 29 + 8);
  while (!phases.empty() && phases.back().instant.julianDayUT() >= end) phases.pop_back();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seconds %.6f\n", seconds);

  if (argc > 8) {
    std::FILE* out = std::fopen(argv[7], "w");
    if (out == nullptr) return 1;
    for (std::size_t i = 0; i < places.size(); ++i) {
      std::fprintf(out, "%s %.9f %.9f\n", kBodies[i % 6].name, degrees(places[i].greenwichHourAngle),
                   degrees(places[i].declination));
    }
    std::fclose(out);
    if (!days.empty()) days.back().phases = phases;
    writeEvents(argv[8], days);
  }
  return 0;
}

int runSummary(int argc, char** argv) {
  if (argc < 7) return 2;
  const Arguments a = parse(argv);
  const double first = Instant::fromCalendarUT(a.year, 1, 1, 0, 0, 0.0).julianDayUT();
  std::vector<DayEvents> days(static_cast<std::size_t>(a.days));

  const auto start = std::chrono::steady_clock::now();
  Ephemeris ephemeris;
  for (int d = 0; d < a.days; ++d) {
    const Instant noon = Instant::fromUT(first + d + 0.5);
    const CalendarDate date = julianDayToCalendar(noon.julianDayUT());
    const LocalDay day{date.year, date.month, static_cast<int>(date.day), a.zone};
    DayEvents& e = days[static_cast<std::size_t>(d)];
    for (const Named& n : kBodies) e.bodies.emplace_back(n.name, ephemeris.riseTransitSet(n.body, day, a.observer, noon));
    e.phases = summaryPhases(day.year, day.month, noon);
    e.base = e.bodies[0].second.dayStart.julianDayUT();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seconds %.6f\n", seconds);
  if (argc > 7) writeEvents(argv[7], days);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  int status = 2;
  if (mode == "hourly") status = runHourly(argc, argv, false);
  if (mode == "hourly-direct") status = runHourly(argc, argv, true);
  if (mode == "summary") status = runSummary(argc, argv);
  if (status == 2) {
    std::fprintf(stderr,
                 "usage: tolmera_year hourly|hourly-direct LAT LON ZONE YEAR DAYS [PLACES EVENTS] | "
                 "summary LAT LON ZONE YEAR DAYS [EVENTS]\n");
  }
  return status;
}
