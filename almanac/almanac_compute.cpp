#include "almanac/almanac_compute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "almanac/almanac_events.h"
#include "bodies/moon_ephemeris.h"
#include "bodies/pluto.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/sidereal_time.h"
#include "engine/body.h"
#include "engine/bulk.h"
#include "engine/instant.h"
#include "engine/moon_physical.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/star_files.h"
#include "engine/star_reduction.h"

namespace {

constexpr std::array<Body, kAlmanacPlanetCount> kPlanets = {Body::Venus,   Body::Mars,   Body::Jupiter,
                                                            Body::Saturn,  Body::Mercury, Body::Uranus,
                                                            Body::Neptune, Body::Pluto};
constexpr std::size_t kPlutoColumn = static_cast<std::size_t>(AlmanacPlanet::Pluto);

constexpr double kMinutesPerDegree = 60.0;
constexpr double kMinutesOfTimePerDegree = 4.0;
// The Moon's standard hourly change of GHA, against which its v is counted.
constexpr double kMoonStandardHourlyGha = 14.0 + 19.0 / 60.0;  // degrees

// The places come from the engine's bulk path at nodes and are
// interpolated to the hour and to the instants the event searches ask for,
// each body on nodes of its own spacing, by an eight-point Lagrange
// polynomial centred on its interval. The spacings are chosen from the
// measured difference of the hourly places from the direct series (over
// 2027 at every hour, and Venus's inferior conjunction of 2026 October):
// three days hold the Sun and the planets from Venus out within 0.023"
// (Venus at inferior conjunction the largest), but Mercury, whose apparent
// motion turns fastest about its inferior conjunctions, to 1.9" only; a day
// and a half holds it within 0.015". The Moon (and with it the frame's
// nutation for the sidereal time) every twelve hours: within 0.006" (a day
// apart, 1.4").
constexpr double kSolarStep = 3.0;    // days: the Sun and the planets but Mercury
constexpr double kMercuryStep = 1.5;  // days
constexpr double kLunarStep = 0.5;    // days
constexpr int kHourMargin = 3;       // hourly samples before and after the run
constexpr int kInterpolationPoints = 8;

double degrees(double radians) { return radians * kDegreesPerRadian; }
double turnDegrees(double radians) { return degrees(reduceAngle(radians)); }

// Brings an angle in degrees into (-180, 180].
double foldDegrees(double a) {
  a = std::fmod(a, 360.0);
  if (a > 180.0) a -= 360.0;
  if (a <= -180.0) a += 360.0;
  return a;
}

// Cubic (four-point Lagrange) interpolation in a table of equally spaced
// values at the fractional index x; x must leave one value before and two
// after its interval. For the hourly tables, whose values follow the hour
// angle's near-linear growth.
// The weights are those of the position x in tables of n values; one set
// serves every table of the same length.
struct CubicWeights {
  std::size_t i = 0;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  CubicWeights(double x, std::size_t n) {
    const double base = std::floor(x);
    i = static_cast<std::size_t>(std::clamp(base, 1.0, static_cast<double>(n - 3)));
    const double p = x - static_cast<double>(i);
    a = -p * (p - 1.0) * (p - 2.0) / 6.0;
    b = (p + 1.0) * (p - 1.0) * (p - 2.0) / 2.0;
    c = -(p + 1.0) * p * (p - 2.0) / 2.0;
    d = (p + 1.0) * p * (p - 1.0) / 6.0;
  }
  double of(const std::vector<double>& v) const { return a * v[i - 1] + b * v[i] + c * v[i + 1] + d * v[i + 2]; }
};

double interpolate(const std::vector<double>& v, double x) { return CubicWeights(x, v.size()).of(v); }

// Makes a table of angles (radians) continuous: each value within half a
// turn of the one before.
void unwrap(std::vector<double>& v) {
  for (std::size_t i = 1; i < v.size(); ++i) v[i] = v[i - 1] + reduceAngleSigned(v[i] - v[i - 1]);
}

// Equally spaced nodes (Julian days of UT): node k at first + k step.
struct Grid {
  double first = 0.0;
  double step = 0.0;
  std::size_t count = 0;
  double argument(std::size_t k) const { return first + static_cast<double>(k) * step; }
};

// A grid over the days from firstDay, count of them, with room for the
// interpolation's nodes and the hourly margin on both sides; its nodes fall
// on 0h of the days.
Grid gridOver(double firstDay, int count, double step) {
  const double margin = std::ceil((kInterpolationPoints / 2 + 1) * step + 1.0);
  Grid g;
  g.first = firstDay - margin;
  g.step = step;
  g.count = static_cast<std::size_t>(std::ceil((count + 2.0 * margin) / step)) + 1;
  return g;
}

// The weights of the eight nodes around an instant, from node base on:
// three before its interval, its two ends, three after.
struct Weights {
  std::size_t base = 0;
  std::array<double, kInterpolationPoints> w{};

  double of(const std::vector<double>& v) const {
    double sum = 0.0;
    for (std::size_t k = 0; k < w.size(); ++k) sum += w[k] * v[base + k];
    return sum;
  }
};

Weights weightsAt(const Grid& grid, double argument) {
  constexpr int kBefore = kInterpolationPoints / 2 - 1;
  const double x = (argument - grid.first) / grid.step;
  const double lowest = kBefore;
  const double highest = static_cast<double>(grid.count) - kInterpolationPoints / 2 - 1;
  const double i = std::clamp(std::floor(x), lowest, highest);
  Weights r;
  r.base = static_cast<std::size_t>(i) - kBefore;
  const double p = x - static_cast<double>(r.base);  // position among nodes 0..7
  for (int k = 0; k < kInterpolationPoints; ++k) {
    double weight = 1.0;
    for (int j = 0; j < kInterpolationPoints; ++j) {
      if (j != k) weight *= (p - j) / static_cast<double>(k - j);
    }
    r.w[static_cast<std::size_t>(k)] = weight;
  }
  return r;
}

// The apparent places of the Sun at its nodes and of each planet at its
// own, right ascensions continuous; radians, AU.
struct SolarTable {
  Grid grid;  // the Sun's
  std::vector<double> sunRa, sunDec, sunSemidiameter;
  std::array<Grid, kAlmanacPlanetCount> planetGrid;
  std::array<std::vector<double>, kAlmanacPlanetCount> ra, dec, magnitude;
};

// The node spacing of each planet (days), in the order of kPlanets.
double planetStep(std::size_t planet) { return kPlanets[planet] == Body::Mercury ? kMercuryStep : kSolarStep; }

// The Moon's apparent place and distance at the lunar nodes, with the
// frame's nutation and obliquity; radians, km.
struct LunarTable {
  Grid grid;
  std::vector<double> nutationInLongitude, meanObliquity;
  std::vector<double> ra, dec, distance;
};

// Places seen from the Earth's centre (the almanac's geocentric places).
const Observer kGeocentre{};

SolarTable tabulateSolar(Ephemeris& ephemeris, double firstDay, int count) {
  SolarTable t;
  t.grid = gridOver(firstDay, count, kSolarStep);
  for (std::size_t k = 0; k < t.grid.count; ++k) {
    const Instant instant = Instant::fromUT(t.grid.argument(k));
    const Place sun = ephemeris.place(Body::Sun, instant, kGeocentre);
    t.sunRa.push_back(sun.apparentRightAscension);
    t.sunDec.push_back(sun.apparentDeclination);
    t.sunSemidiameter.push_back(sun.semidiameter);
  }
  for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
    const Grid grid = gridOver(firstDay, count, planetStep(p));
    t.planetGrid[p] = grid;
    for (std::size_t k = 0; k < grid.count; ++k) {
      const Place planet = ephemeris.place(kPlanets[p], Instant::fromUT(grid.argument(k)), kGeocentre);
      t.ra[p].push_back(planet.apparentRightAscension);
      t.dec[p].push_back(planet.apparentDeclination);
      t.magnitude[p].push_back(planet.magnitude);
    }
  }
  unwrap(t.sunRa);
  for (auto& ra : t.ra) unwrap(ra);
  return t;
}

LunarTable tabulateLunar(Ephemeris& ephemeris, const Grid& grid) {
  LunarTable t;
  t.grid = grid;
  for (std::size_t k = 0; k < grid.count; ++k) {
    const Place moon = ephemeris.place(Body::Moon, Instant::fromUT(grid.argument(k)), kGeocentre);
    t.nutationInLongitude.push_back(moon.nutationInLongitude);
    t.meanObliquity.push_back(moon.meanObliquity);
    t.ra.push_back(moon.apparentRightAscension);
    t.dec.push_back(moon.apparentDeclination);
    t.distance.push_back(moon.geocentric.distance);
  }
  unwrap(t.ra);
  return t;
}

// Hourly values over the whole run and a margin, radians; GHAs continuous.
struct HourTable {
  double firstJulianDay = 0.0;  // of sample 0
  std::vector<double> aries, sunGha, sunDec, moonGha, moonDec, moonParallax, moonSemidiameter;
  std::array<std::vector<double>, kAlmanacPlanetCount> planetGha, planetDec;

  double indexOf(double julianDay) const { return (julianDay - firstJulianDay) * 24.0; }
};

HourTable computeHours(double firstJulianDay, int count, const SolarTable& solar, const LunarTable& lunar) {
  HourTable t;
  t.firstJulianDay = firstJulianDay;
  for (int k = 0; k < count; ++k) {
    const double jd = firstJulianDay + k / 24.0;
    const Weights s = weightsAt(solar.grid, jd);
    const Weights m = weightsAt(lunar.grid, jd);
    // Apparent sidereal time on UT: the mean one and the equation of the
    // equinoxes from the nutation, as the engine's frame has it.
    const double siderealTime = computeMeanSiderealTime(toJulianCenturies(jd)) +
                                std::cos(m.of(lunar.meanObliquity)) * m.of(lunar.nutationInLongitude);
    t.aries.push_back(siderealTime);
    t.sunGha.push_back(siderealTime - s.of(solar.sunRa));
    t.sunDec.push_back(s.of(solar.sunDec));
    t.moonGha.push_back(siderealTime - m.of(lunar.ra));
    t.moonDec.push_back(m.of(lunar.dec));
    const double distance = m.of(lunar.distance);
    t.moonParallax.push_back(computeMoonParallax(distance));
    t.moonSemidiameter.push_back(computeMoonSemidiameter(distance));
    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      const Weights w = weightsAt(solar.planetGrid[p], jd);
      t.planetGha[p].push_back(siderealTime - w.of(solar.ra[p]));
      t.planetDec[p].push_back(w.of(solar.dec[p]));
    }
  }
  unwrap(t.aries);
  unwrap(t.sunGha);
  unwrap(t.moonGha);
  for (auto& g : t.planetGha) unwrap(g);
  return t;
}


// The first instant (hours from the day's 0h, [0, 24)) at which a GHA,
// continuous and growing over the day's 25 hourly values from index first,
// passes target (radians, modulo a turn).
std::optional<double> passageHour(const std::vector<double>& gha, std::size_t first, double target) {
  for (int h = 0; h < 24; ++h) {
    const double a = gha[first + static_cast<std::size_t>(h)];
    const double b = gha[first + static_cast<std::size_t>(h) + 1];
    const double s = reduceAngle(target - a);
    if (b > a && s < b - a) return h + s / (b - a);
  }
  return std::nullopt;
}

// The sine of the geocentric altitude at Greenwich, latitude phi, from a GHA
// and a declination. The searches cross sines of altitudes: the sine grows
// with the altitude, so the crossings are the same, and the arcsine of every
// sample is saved.
double sineOfAltitude(double gha, double dec, double sinPhi, double cosPhi) {
  return sinPhi * std::sin(dec) + cosPhi * std::cos(dec) * std::cos(gha);
}

// Standard altitudes: the Sun's centre at -50' (refraction 34', semidiameter
// 16'), civil and nautical twilight at -6 and -12 degrees; the Moon's upper
// limb with refraction: 0.7275 HP - 34' for the geocentric centre.
constexpr double kSunriseAltitude = -50.0 / 60.0 * kRadiansPerDegree;
constexpr double kCivilAltitude = -6.0 * kRadiansPerDegree;
constexpr double kNauticalAltitude = -12.0 * kRadiansPerDegree;
constexpr double kMoonParallaxFactor = 0.7275;
constexpr double kMoonRefraction = -34.0 / 60.0 * kRadiansPerDegree;

// The Sun's and the Moon's terms of the sine of the altitude at the hourly
// samples the crossing search takes for a day (its 27 instants from an hour
// before the day to an hour after it, computed as it computes them): they
// do not depend on the latitude, so they are worked out once for the 31.
struct DaySamples {
  static constexpr int kCount = 27;
  double start = 0.0;
  double step = 0.0;
  std::array<double, kCount> instant{};
  std::array<double, kCount> sunSinDec{}, sunCosDecCosGha{};
  std::array<double, kCount> moonSinDec{}, moonCosDecCosGha{}, moonSinStandard{};

  // The sample index of an instant of the search, or -1 for any other.
  int indexOf(double jd) const {
    const long k = std::lround((jd - start) / step) + 1;
    if (k < 0 || k >= kCount || instant[static_cast<std::size_t>(k)] != jd) return -1;
    return static_cast<int>(k);
  }
};

// The Moon's standard altitude changes with its parallax: the search
// crosses zero with the difference of the sines.
double moonSinStandardAltitude(const HourTable& hours, double x) {
  return std::sin(kMoonParallaxFactor * interpolate(hours.moonParallax, x) + kMoonRefraction);
}

DaySamples daySamples(double dayStart, const HourTable& hours) {
  DaySamples d;
  d.start = dayStart;
  const double end = dayStart + 1.0;
  const int steps = static_cast<int>(std::ceil((end - dayStart) / kCrossingSearchStep - 1e-9));
  d.step = (end - dayStart) / steps;
  for (int i = -1; i <= steps + 1; ++i) {
    const auto k = static_cast<std::size_t>(i + 1);
    const double t = i == steps ? end : dayStart + i * d.step;
    const double x = hours.indexOf(t);
    d.instant[k] = t;
    const double sunDec = interpolate(hours.sunDec, x);
    d.sunSinDec[k] = std::sin(sunDec);
    d.sunCosDecCosGha[k] = std::cos(sunDec) * std::cos(interpolate(hours.sunGha, x));
    const double moonDec = interpolate(hours.moonDec, x);
    d.moonSinDec[k] = std::sin(moonDec);
    d.moonCosDecCosGha[k] = std::cos(moonDec) * std::cos(interpolate(hours.moonGha, x));
    d.moonSinStandard[k] = moonSinStandardAltitude(hours, x);
  }
  return d;
}

// The events of the day at the standard latitudes: for each, one search of
// the Sun's sine of altitude for its three altitudes together and one of
// the Moon's.
void fillEvents(AlmanacDay& day, double dayStart, const HourTable& hours) {
  const DaySamples samples = daySamples(dayStart, hours);
  const std::vector<double> sunAltitudes = {std::sin(kSunriseAltitude), std::sin(kCivilAltitude),
                                            std::sin(kNauticalAltitude)};
  for (double latitude : kStandardLatitudes) {
    const double phi = latitude * kRadiansPerDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const auto sunHeight = [&](double jd) {
      const int k = samples.indexOf(jd);
      if (k >= 0) {
        const auto i = static_cast<std::size_t>(k);
        return sinPhi * samples.sunSinDec[i] + cosPhi * samples.sunCosDecCosGha[i];
      }
      const CubicWeights w(hours.indexOf(jd), hours.sunGha.size());
      return sineOfAltitude(w.of(hours.sunGha), w.of(hours.sunDec), sinPhi, cosPhi);
    };
    const auto moonAboveStandard = [&](double jd) {
      const int k = samples.indexOf(jd);
      if (k >= 0) {
        const auto i = static_cast<std::size_t>(k);
        return sinPhi * samples.moonSinDec[i] + cosPhi * samples.moonCosDecCosGha[i] - samples.moonSinStandard[i];
      }
      const CubicWeights w(hours.indexOf(jd), hours.moonGha.size());
      return sineOfAltitude(w.of(hours.moonGha), w.of(hours.moonDec), sinPhi, cosPhi) -
             std::sin(kMoonParallaxFactor * w.of(hours.moonParallax) + kMoonRefraction);
    };
    LatitudeEvents row;
    row.latitude = latitude;
    const std::vector<DayCrossings> sun = dayCrossings(sunHeight, dayStart, sunAltitudes, kSineOfAltitudeCurvature);
    const DayCrossings& sunrise = sun[0];
    const DayCrossings& civil = sun[1];
    const DayCrossings& nautical = sun[2];
    const DayCrossings moon =
        std::move(dayCrossings(moonAboveStandard, dayStart, std::vector<double>{0.0}, kSineOfAltitudeCurvature).front());
    row[AlmanacEvent::Sunrise] = risingEvent(sunrise);
    row[AlmanacEvent::Sunset] = settingEvent(sunrise);
    row[AlmanacEvent::CivilBegin] = twilightEvent(risingEvent(civil), sunrise);
    row[AlmanacEvent::CivilEnd] = twilightEvent(settingEvent(civil), sunrise);
    row[AlmanacEvent::NauticalBegin] = twilightEvent(risingEvent(nautical), sunrise);
    row[AlmanacEvent::NauticalEnd] = twilightEvent(settingEvent(nautical), sunrise);
    row[AlmanacEvent::Moonrise] = risingEvent(moon);
    row[AlmanacEvent::Moonset] = settingEvent(moon);
    day.events.push_back(std::move(row));
  }
}


double julianDayOf(const AlmanacDate& date) {
  CalendarDate c;
  c.year = static_cast<int16>(date.year);
  c.month = static_cast<int16>(date.month);
  c.day = date.day;
  return calendarToJulianDay(c);
}

AlmanacDate dateOf(double julianDay) {
  const CalendarDate c = julianDayToCalendar(julianDay);
  return AlmanacDate{c.year, c.month, static_cast<int>(std::floor(c.day))};
}

bool before(const AlmanacDate& a, const AlmanacDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

const char* almanacPlanetName(AlmanacPlanet planet) {
  switch (planet) {
    case AlmanacPlanet::Venus: return "Venus";
    case AlmanacPlanet::Mars: return "Mars";
    case AlmanacPlanet::Jupiter: return "Jupiter";
    case AlmanacPlanet::Saturn: return "Saturn";
    case AlmanacPlanet::Mercury: return "Mercury";
    case AlmanacPlanet::Uranus: return "Uranus";
    case AlmanacPlanet::Neptune: return "Neptune";
    case AlmanacPlanet::Pluto: return "Pluto";
  }
  return "";
}

const char* almanacEventName(AlmanacEvent event) {
  switch (event) {
    case AlmanacEvent::NauticalBegin: return "nautical_begin";
    case AlmanacEvent::CivilBegin: return "civil_begin";
    case AlmanacEvent::Sunrise: return "sunrise";
    case AlmanacEvent::Sunset: return "sunset";
    case AlmanacEvent::CivilEnd: return "civil_end";
    case AlmanacEvent::NauticalEnd: return "nautical_end";
    case AlmanacEvent::Moonrise: return "moonrise";
    case AlmanacEvent::Moonset: return "moonset";
  }
  return "";
}

const char* eventStateName(EventState eventState) {
  switch (eventState) {
    case EventState::Times: return "";
    case EventState::Above: return "above";
    case EventState::Below: return "below";
    case EventState::AllNight: return "all_night";
    case EventState::None: return "none";
  }
  return "";
}

std::string almanacRangeText() { return computedDatesText(); }

bool parseAlmanacDate(const std::string& text, AlmanacDate& date) {
  // YYYY-MM-DD: four digits, two, two.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (month < 1 || month > 12 || day < 1 || day > gregorianDaysInMonth(year, month)) return false;
  date = AlmanacDate{year, month, day};
  return true;
}

bool almanacDaysSupported(const AlmanacDate& first, int count) {
  if (count < 1 || count > kAlmanacMostDays) return false;
  if (before(first, kAlmanacFirstDate) || before(kAlmanacLastDate, first)) return false;
  return !before(kAlmanacLastDate, addDays(first, count - 1));
}

AlmanacDate addDays(const AlmanacDate& date, int count) { return dateOf(julianDayOf(date) + count); }

namespace {

// The days of a run are computed a chunk at a time, so that a run of any
// length holds one chunk's tables: a whole number of the solar, Mercury's
// and the lunar node spacings (3, 1.5 and 0.5 days), so that every chunk's
// nodes are those the run would have on one grid and the values the same.
constexpr int kChunkDays = 30;

void computeAlmanacChunk(Ephemeris& ephemeris, double firstDay, int count, const AlmanacContents& contents,
                         const std::function<void(AlmanacDay&&)>& sink) {
  const SolarTable solar = tabulateSolar(ephemeris, firstDay, count);
  const LunarTable lunar = tabulateLunar(ephemeris, gridOver(firstDay, count, kLunarStep));
  const HourTable hours =
      computeHours(firstDay - kHourMargin / 24.0, 24 * count + 2 * kHourMargin + 1, solar, lunar);

  for (int d = 0; d < count; ++d) {
    const double dayStart = firstDay + d;
    AlmanacDay day;
    const AlmanacDate date = dateOf(dayStart);
    day.year = date.year;
    day.month = date.month;
    day.day = date.day;
    day.weekday = static_cast<int>(static_cast<long long>(std::floor(dayStart + 1.5)) % 7);

    const std::size_t h0 = static_cast<std::size_t>(24 * d + kHourMargin);  // the day's 0h
    for (std::size_t h = 0; h < 24; ++h) {
      const std::size_t k = h0 + h;
      AlmanacHour& row = day.hours[h];
      row.ariesGha = turnDegrees(hours.aries[k]);
      row.sun = {turnDegrees(hours.sunGha[k]), degrees(hours.sunDec[k])};
      row.moon = {turnDegrees(hours.moonGha[k]), degrees(hours.moonDec[k])};
      row.moonV = (degrees(hours.moonGha[k + 1] - hours.moonGha[k]) - kMoonStandardHourlyGha) * kMinutesPerDegree;
      row.moonD = degrees(hours.moonDec[k + 1] - hours.moonDec[k]) * kMinutesPerDegree;
      row.moonHp = degrees(hours.moonParallax[k]) * kMinutesPerDegree;
      row.moonSd = degrees(hours.moonSemidiameter[k]) * kMinutesPerDegree;
      for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
        row.planets[p] = {turnDegrees(hours.planetGha[p][k]), degrees(hours.planetDec[p][k])};
        row.planetV[p] = foldDegrees(degrees(hours.planetGha[p][k + 1] - hours.planetGha[p][k]) - 15.0) * kMinutesPerDegree;
        row.planetD[p] = degrees(hours.planetDec[p][k + 1] - hours.planetDec[p][k]) * kMinutesPerDegree;
      }
    }

    const std::size_t h12 = h0 + 12;
    const std::size_t h24 = h0 + 24;
    const Weights noonSolar = weightsAt(solar.grid, dayStart + 0.5);
    day.sunSd = degrees(noonSolar.of(solar.sunSemidiameter)) * kMinutesPerDegree;
    day.sunD = degrees(hours.sunDec[h24] - hours.sunDec[h0]) * kMinutesPerDegree / 24.0;
    day.equationOfTime0h = foldDegrees(degrees(hours.sunGha[h0]) + 180.0) * kMinutesOfTimePerDegree;
    day.equationOfTime12h = foldDegrees(degrees(hours.sunGha[h12])) * kMinutesOfTimePerDegree;
    day.sunMeridianPassage = passageHour(hours.sunGha, h0, 0.0);
    day.moonUpperPassage = passageHour(hours.moonGha, h0, 0.0);
    day.moonLowerPassage = passageHour(hours.moonGha, h0, kPi);

    const MoonPhysical moon = computeMoonPhysical(Instant::fromUT(dayStart + 0.5));
    day.moonAgeDays = moon.ageDays;
    day.moonIlluminatedPercent = 100.0 * moon.fractionIlluminated;

    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      PlanetDay& planet = day.planets[p];
      const double change = degrees(hours.planetGha[p][h24] - hours.planetGha[p][h0]);
      planet.v = foldDegrees(change) / 24.0 * kMinutesPerDegree;
      planet.d = degrees(hours.planetDec[p][h24] - hours.planetDec[p][h0]) * kMinutesPerDegree / 24.0;
      planet.magnitude = weightsAt(solar.planetGrid[p], dayStart + 0.5).of(solar.magnitude[p]);
      planet.meridianPassage = passageHour(hours.planetGha[p], h0, 0.0);
      for (std::size_t half = 0; half < 2; ++half) {
        const std::size_t from = h0 + 12 * half;
        const double halfChange = degrees(hours.planetGha[p][from + 12] - hours.planetGha[p][from]);
        planet.halfDayV[half] = foldDegrees(halfChange - 12.0 * 15.0) / 12.0 * kMinutesPerDegree;
        planet.halfDayD[half] = degrees(hours.planetDec[p][from + 12] - hours.planetDec[p][from]) * kMinutesPerDegree / 12.0;
      }
    }
    // Pluto's series holds over whole years (1885 to 2099): a day is in them
    // when its noon is. Its 0h and 24h then lie at most half a day and Delta
    // T beyond the series' ends, where its terms are as smooth as within.
    day.planets[kPlutoColumn].covered = plutoSeriesCovers(Instant::fromUT(dayStart + 0.5).centuriesTT());
    if (contents.events) fillEvents(day, dayStart, hours);
    sink(std::move(day));
  }
}

}  // namespace

// A run of more than one chunk computes up to this many chunks at once, on
// as many threads with an ephemeris each, and hands the days on in order:
// the same days as one thread makes, in a fraction of the time, with at
// most two chunks a thread held.
constexpr unsigned kMostWorkers = 4;

void forEachAlmanacDay(const AlmanacDate& first, int count, const AlmanacContents& contents,
                       const std::function<void(AlmanacDay&&)>& sink) {
  const double firstDay = julianDayOf(first);
  const int chunks = (count + kChunkDays - 1) / kChunkDays;
  const unsigned workers =
      std::min<unsigned>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers), static_cast<unsigned>(chunks));
  if (workers <= 1 || !contents.threads) {
    Ephemeris ephemeris;
    for (int d = 0; d < count; d += kChunkDays) {
      computeAlmanacChunk(ephemeris, firstDay + d, std::min(kChunkDays, count - d), contents, sink);
    }
    return;
  }
  // Worker w computes the chunks w, w + workers, ... with an ephemeris of
  // its own (made here, one after the other: each checks the planet files,
  // which only this thread does) and hands each over through its slot,
  // which holds one finished chunk; this thread takes the chunks in order.
  struct Slot {
    std::mutex lock;
    std::condition_variable changed;
    std::optional<std::vector<AlmanacDay>> days;
    std::exception_ptr failure;
  };
  std::vector<std::unique_ptr<Ephemeris>> ephemerides;
  for (unsigned w = 0; w < workers; ++w) ephemerides.push_back(std::make_unique<Ephemeris>());
  std::vector<Slot> slots(workers);
  std::atomic<bool> stop{false};
  const auto work = [&](unsigned w) {
    Slot& slot = slots[w];
    try {
      for (int chunk = static_cast<int>(w); chunk < chunks && !stop; chunk += static_cast<int>(workers)) {
        std::vector<AlmanacDay> days;
        const int d = chunk * kChunkDays;
        computeAlmanacChunk(*ephemerides[w], firstDay + d, std::min(kChunkDays, count - d), contents,
                            [&days](AlmanacDay&& day) { days.push_back(std::move(day)); });
        std::unique_lock<std::mutex> hold(slot.lock);
        slot.changed.wait(hold, [&] { return !slot.days || stop; });
        if (stop) return;
        slot.days = std::move(days);
        slot.changed.notify_all();
      }
    } catch (...) {
      std::lock_guard<std::mutex> hold(slot.lock);
      slot.failure = std::current_exception();
      slot.changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  // The workers are stopped and joined however this function ends.
  struct Join {
    std::atomic<bool>& stop;
    std::vector<Slot>& slots;
    std::vector<std::thread>& threads;
    ~Join() {
      stop = true;
      for (Slot& slot : slots) {
        std::lock_guard<std::mutex> hold(slot.lock);
        slot.changed.notify_all();
      }
      for (std::thread& t : threads) t.join();
    }
  } join{stop, slots, threads};
  for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work, w);
  for (int chunk = 0; chunk < chunks; ++chunk) {
    Slot& slot = slots[static_cast<std::size_t>(chunk) % workers];
    std::vector<AlmanacDay> days;
    {
      std::unique_lock<std::mutex> hold(slot.lock);
      slot.changed.wait(hold, [&] { return slot.days || slot.failure; });
      if (!slot.days) std::rethrow_exception(slot.failure);
      days = std::move(*slot.days);
      slot.days.reset();
      slot.changed.notify_all();
    }
    for (AlmanacDay& day : days) sink(std::move(day));
  }
}

std::vector<AlmanacDay> computeAlmanacDays(const AlmanacDate& first, int count, const AlmanacContents& contents) {
  std::vector<AlmanacDay> days;
  days.reserve(static_cast<std::size_t>(count));
  forEachAlmanacDay(first, count, contents, [&days](AlmanacDay&& day) { days.push_back(std::move(day)); });
  return days;
}

AlmanacStarFiles readAlmanacStarFiles() {
  AlmanacStarFiles files;
  files.records = readStarFile(kNavigationStarFile);
  files.navigationList = readNavigationList();
  return files;
}

std::vector<AlmanacStar> computeAlmanacStars(const AlmanacDate& date) {
  return computeAlmanacStars(date, readAlmanacStarFiles());
}

std::vector<AlmanacStar> computeAlmanacStars(const AlmanacDate& date, const AlmanacStarFiles& files) {
  const Instant noon = Instant::fromUT(julianDayOf(date) + 0.5);
  std::vector<AlmanacStar> stars;
  std::optional<AlmanacStar> polaris;
  // The list holds the stars in the order of their numbers, then Polaris.
  int number = 0;
  for (const NavigationListEntry& entry : files.navigationList) {
    ++number;
    const std::optional<StarRecord> record = findStarRecord(files.records, entry.catalogueName);
    if (!record) continue;
    std::string name = entry.commonName;
    name.erase(name.find_last_not_of(' ') + 1);
    const StarReductionSteps p = reduceStar(*record, noon, kGeocentre);
    AlmanacStar star{name, turnDegrees(p.siderealHourAngle), degrees(p.apparentDeclination),
                     name == "Polaris" ? 0 : number};
    if (name == "Polaris") {
      polaris = star;
    } else {
      stars.push_back(star);
    }
  }
  std::sort(stars.begin(), stars.end(), [](const AlmanacStar& a, const AlmanacStar& b) { return a.name < b.name; });
  if (polaris) stars.push_back(*polaris);
  return stars;
}
