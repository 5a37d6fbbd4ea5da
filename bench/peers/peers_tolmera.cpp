// tolmera's side of the comparisons with other almanac programs.
//
//   peers_tolmera almanac LAT LON ZONE YEAR MONTH DAY DAYS [EVENTS]
//     The daily summary's work (the driver for the Sun, the Moon, Venus, Mars,
//     Jupiter and Saturn, and the four principal phases of the Moon) for DAYS
//     consecutive days from YEAR-MONTH-DAY, 12 h UT, at latitude LAT and
//     longitude LON (degrees, east positive) in the zone ZONE (hours, east
//     positive). Prints "seconds S" (the work alone, clocked); with EVENTS,
//     also writes every rise, transit, set and phase there (Julian days UT).
//
//   peers_tolmera places
//     Reads lines "JD LAT LON ZONE" (Julian day UT, degrees east positive,
//     hours) and writes one JSON object a line: Delta T, the apparent
//     geocentric Greenwich hour angle and declination (degrees) of the Sun,
//     the Moon, the four planets and the navigational stars, the summary's
//     rise, transit and set (Julian days UT, with the status and the standard
//     altitude in degrees) and its four phases (Julian Ephemeris Days).
//
//   peers_tolmera riseset LAT LON ZONE YEAR MONTH DAY DAYS
//     For DAYS consecutive local days from YEAR-MONTH-DAY: one JSON object a
//     day with the start of the local day and, for the summary's six bodies,
//     the status and every rising, setting and transit the screens show
//     (Julian days UT; an event the day does not have is left out).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bodies/rise_set.h"
#include "bodies/star_catalogue.h"
#include "engine/star_files.h"
#include "bodies/star_place.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "support/state_driver.h"
#include "support/program_state.h"
#include "engine/moon_phases.h"
#include "support/driver_results.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

struct Body {
  const char* name;
  int16 index;
  const char* word;
};

// The summary's six driver calls, in its order.
const Body kBodies[] = {
    {"sun", 0, "Sun"}, {"moon", 0, "Moon"}, {"venus", 1, "Alm"},
    {"mars", 3, "Alm"}, {"jupiter", 4, "Alm"}, {"saturn", 5, "Alm"},
};

void setObserver(double latitude, double eastLongitude, double zone) {
  resetState();
  state.observerLatitude = latitude * kRadiansPerDegree;
  state.observerLongitude = -eastLongitude * kRadiansPerDegree;
  state.observerHeight = 0.0;
  state.timeZone = zone;
}

void setInstant(double julianDay) {
  state.julianDay = julianDay;
  state.instantDate = julianDayToCalendar(julianDay);
  state.instantDate0 = state.instantDate;
  state.instantDate0.day = std::floor(state.instantDate.day);
}

void request(const Body& body) {
  state.bodyIndex = body.index;
  computeEphemeris(std::string(body.word) == "Moon" ? EphemerisRequest::Moon : EphemerisRequest::Body);
}

// Julian day (UT) of the start of the summary's local day.
double baseJulianDay() {
  return kJ2000 + kDaysPerCentury * computeRiseSetBaseInstant(state.julianCenturies0h, state.timeZone);
}

struct Events {
  int16 status = 0;
  double rise = 0.0;  // Julian days UT
  double transit = 0.0;
  double set = 0.0;
};

Events eventsOf(const Body& body, double base) {
  const bool moon = std::string(body.word) == "Moon";
  Events e;
  e.status = moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus;
  e.rise = base + (moon ? driverResults.moonRiseTime : driverResults.riseTime) / kTwoPi;
  e.transit = base + (moon ? driverResults.moonTransitTime : driverResults.transitTime) / kTwoPi;
  e.set = base + (moon ? driverResults.moonSetTime : driverResults.setTime) / kTwoPi;
  return e;
}

double degrees(double radians) { return radians / kRadiansPerDegree; }

double hourAngle(double rightAscension) { return degrees(reduceAngle(driverResults.greenwichSiderealTime - rightAscension)); }

int runAlmanac(int argc, char** argv) {
  if (argc < 9) return 2;
  const double latitude = std::atof(argv[2]);
  const double longitude = std::atof(argv[3]);
  const double zone = std::atof(argv[4]);
  const CalendarDate first{static_cast<int16>(std::atoi(argv[5])), static_cast<int16>(std::atoi(argv[6])),
                           std::atof(argv[7]) + 0.5};
  const int days = std::atoi(argv[8]);
  setObserver(latitude, longitude, zone);
  const double firstDay = calendarToJulianDay(first);

  struct Day {
    double base;
    double deltaT;
    Events events[6];
    std::vector<PhaseEvent> phases;
  };
  std::vector<Day> results(static_cast<std::size_t>(days));

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < days; ++i) {
    Day& day = results[static_cast<std::size_t>(i)];
    setInstant(firstDay + i);
    for (std::size_t b = 0; b < 6; ++b) {
      request(kBodies[b]);
      day.base = baseJulianDay();
      day.events[b] = eventsOf(kBodies[b], day.base);
      if (b == 1) {
        day.phases = summaryPhases(state.instantDate.year, state.instantDate.month, Instant::fromUT(state.julianDay));
        day.deltaT = state.deltaT;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seconds %.6f\n", seconds);

  if (argc > 9) {
    std::FILE* out = std::fopen(argv[9], "w");
    if (out == nullptr) return 1;
    for (const Day& day : results) {
      std::fprintf(out, "day %.6f", day.base);
      for (std::size_t b = 0; b < 6; ++b) {
        const Events& e = day.events[b];
        std::fprintf(out, " %s %d %.6f %.6f %.6f", kBodies[b].name, e.status, e.rise, e.transit, e.set);
      }
      // In UT, as the summary shows them.
      for (const PhaseEvent& p : day.phases) {
        std::fprintf(out, " phase %d %.6f", static_cast<int>(p.phase), p.instant.julianDayTT() - day.deltaT / 86400.0);
      }
      std::fprintf(out, "\n");
    }
    std::fclose(out);
  }
  return 0;
}

struct NavigationStar {
  std::string name;  // common name
  std::string catalogueName;
  StarRecord record;
};

std::vector<NavigationStar> navigationStars() {
  std::vector<NavigationStar> stars;
  const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
  for (const NavigationListEntry& entry : readNavigationList()) {
    std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    if (!record) continue;
    std::string name = entry.commonName;
    name.erase(name.find_last_not_of(' ') + 1);
    stars.push_back({name, entry.catalogueName, *record});
  }
  return stars;
}

int runPlaces() {
  const std::vector<NavigationStar> stars = navigationStars();
  double julianDay = 0.0, latitude = 0.0, longitude = 0.0, zone = 0.0;
  while (std::scanf("%lf %lf %lf %lf", &julianDay, &latitude, &longitude, &zone) == 4) {
    setObserver(latitude, longitude, zone);
    setInstant(julianDay);
    std::printf("{\"jd\":%.8f,\"lat\":%.6f,\"lon\":%.6f,\"zone\":%.2f", julianDay, latitude, longitude, zone);
    double base = 0.0;
    for (const Body& body : kBodies) {
      request(body);
      base = baseJulianDay();
      const bool moon = std::string(body.word) == "Moon";
      const double alpha = moon ? driverResults.moonRightAscension : driverResults.apparentRightAscension;
      const double delta = moon ? driverResults.moonDeclination : driverResults.apparentDeclination;
      // The standard altitudes: the Moon's of its parallax, the Sun's -50',
      // the planets' -34'.
      const double h0 = moon                               ? 0.7275 * driverResults.moonParallax - 0.009890780871051864
                        : std::string(body.word) == "Sun" ? -0.014543828656868749
                                                           : -0.009890780871051864;
      const Events e = eventsOf(body, base);
      std::printf(",\"%s\":{\"gha\":%.9f,\"dec\":%.9f,\"status\":%d,\"h0\":%.9f,"
                  "\"rise\":%.8f,\"transit\":%.8f,\"set\":%.8f}",
                  body.name, hourAngle(alpha), degrees(delta), e.status, degrees(h0), e.rise, e.transit, e.set);
      if (moon) {
        std::printf(",\"phases\":[");
        const std::vector<PhaseEvent> phases =
            summaryPhases(state.instantDate.year, state.instantDate.month, Instant::fromUT(state.julianDay));
        for (std::size_t i = 0; i < phases.size(); ++i) {
          std::printf("%s[%d,%.8f]", i ? "," : "", static_cast<int>(phases[i].phase), phases[i].instant.julianDayTT());
        }
        std::printf("]");
      }
    }
    std::printf(",\"base\":%.8f,\"deltaT\":%.4f,\"stars\":[", base, state.deltaT);
    state.bodyIndex = 0;
    computeEphemeris(EphemerisRequest::FrameOnly);
    const double siderealTime = driverResults.greenwichSiderealTime;
    for (std::size_t i = 0; i < stars.size(); ++i) {
      const StarPlaces p = reduceStarPlace(stars[i].record).places;
      std::printf("%s[\"%s\",\"%s\",%.9f,%.9f]", i ? "," : "", stars[i].name.c_str(), stars[i].catalogueName.c_str(),
                  degrees(reduceAngle(siderealTime - p.apparentRightAscension)), degrees(p.apparentDeclination));
    }
    std::printf("]}\n");
  }
  return 0;
}

struct ShownEvents {
  int16 status;
  float rise, secondRise, transit, set, secondSet;
  bool noRise, twoRises, noTransit, noSet, twoSets;
};

ShownEvents shownEvents(bool moon) {
  if (moon) {
    return {driverResults.moonRiseSetStatus, driverResults.moonRiseTime,       driverResults.moonSecondRiseTime, driverResults.moonTransitTime,
            driverResults.moonSetTime,       driverResults.moonSecondSetTime,  driverResults.moonNoRiseThisDay,  driverResults.moonTwoRisesThisDay,
            driverResults.moonNoTransitThisDay, driverResults.moonNoSetThisDay, driverResults.moonTwoSetsThisDay};
  }
  return {driverResults.riseSetStatus, driverResults.riseTime,       driverResults.secondRiseTime, driverResults.transitTime,
          driverResults.setTime,       driverResults.secondSetTime,  driverResults.noRiseThisDay,  driverResults.twoRisesThisDay,
          driverResults.noTransitThisDay, driverResults.noSetThisDay, driverResults.twoSetsThisDay};
}

void printTimes(const char* name, bool shown, float first, bool two, float second, double base) {
  std::printf(",\"%s\":[", name);
  if (shown) std::printf("%.8f", base + first / kTwoPi);
  if (shown && two) std::printf(",%.8f", base + second / kTwoPi);
  std::printf("]");
}

// Every event of the day the screens show for the body just computed.
void printShownEvents(const Body& body, double base) {
  const ShownEvents e = shownEvents(std::string(body.word) == "Moon");
  std::printf(",\"%s\":{\"status\":%d", body.name, e.status);
  const bool risesAndSets = e.status == kRisesAndSets;
  printTimes("rise", risesAndSets && !e.noRise, e.rise, e.twoRises, e.secondRise, base);
  printTimes("set", risesAndSets && !e.noSet, e.set, e.twoSets, e.secondSet, base);
  printTimes("transit", !e.noTransit, e.transit, false, 0.0f, base);
  std::printf("}");
}

int runRiseSet(int argc, char** argv) {
  if (argc < 9) return 2;
  const double latitude = std::atof(argv[2]);
  const double longitude = std::atof(argv[3]);
  const double zone = std::atof(argv[4]);
  const CalendarDate first{static_cast<int16>(std::atoi(argv[5])), static_cast<int16>(std::atoi(argv[6])),
                           std::atof(argv[7]) + 0.5};
  const int days = std::atoi(argv[8]);
  setObserver(latitude, longitude, zone);
  const double firstDay = calendarToJulianDay(first);
  for (int i = 0; i < days; ++i) {
    setInstant(firstDay + i);
    double base = 0.0;
    std::printf("{\"lat\":%.6f", latitude);
    for (const Body& body : kBodies) {
      request(body);
      base = baseJulianDay();
      printShownEvents(body, base);
    }
    std::printf(",\"base\":%.8f}\n", base);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  int status = 2;
  if (mode == "almanac") status = runAlmanac(argc, argv);
  if (mode == "places") status = runPlaces();
  if (mode == "riseset") status = runRiseSet(argc, argv);
  if (status == 2) {
    std::fprintf(stderr, "usage: peers_tolmera almanac LAT LON ZONE YEAR MONTH DAY DAYS [EVENTS] | places\n"
                 "       peers_tolmera riseset LAT LON ZONE YEAR MONTH DAY DAYS\n");
  }
  return status;
}
