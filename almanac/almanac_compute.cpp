#include "almanac/almanac_compute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <tuple>

#include "almanac/almanac_events.h"
#include "bodies/moon_ephemeris.h"
#include "bodies/moon_phases.h"
#include "bodies/moon_position.h"
#include "bodies/planet_series.h"
#include "bodies/star_catalogue.h"
#include "bodies/star_place.h"
#include "bodies/sun.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "core/nutation.h"
#include "core/sidereal_time.h"
#include "engine/planet_files.h"
#include "engine/star_files.h"
#include "engine/state.h"

namespace {

constexpr int16 kEarth = 2;
// The series' body numbers of the columns Venus, Mars, Jupiter, Saturn.
constexpr std::array<int16, kAlmanacPlanetCount> kPlanetBodies = {1, 3, 4, 5};

constexpr double kSecondsPerDay = 86400.0;
constexpr double kSecondsPerCentury = 86400.0 * 36525.0;
// Light time for 1 AU (499.005 s) in Julian centuries.
constexpr double kLightTimePerAu = 1.5812507323750856e-07;
constexpr double kKilometresPerAu = 149597870.7;
constexpr double kMinutesPerDegree = 60.0;
constexpr double kMinutesOfTimePerDegree = 4.0;
// The Moon's standard hourly change of GHA, against which its v is counted.
constexpr double kMoonStandardHourlyGha = 14.0 + 19.0 / 60.0;  // degrees
// Mean length of the synodic month and a new moon near J2000.0 (JD, TT):
// only to pick the lunation; the phase itself comes from the phase series.
constexpr double kSynodicMonth = 29.530588861;
constexpr double kNewMoonNearJ2000 = 2451550.09766;

// The bulk path. A year of hourly places needs the planetary series (1725
// terms a body) far less often than every hour: the heliocentric places of
// the Earth and the planets are evaluated every four days and interpolated;
// from them the apparent places of the Sun and the planets, and the Moon from
// its own series, are computed as the driver does every six hours and
// interpolated to the hour. Each interpolation is an eight-point Lagrange
// polynomial centred on its interval. The shortest period the series' grid
// must follow is the Earth's monthly wobble about the Earth-Moon barycentre
// (29.5 days, 6.5" wide), which it keeps to a few ten-thousandths of an
// arcsecond; the tests hold the places to the direct computation's.
constexpr double kSeriesStep = 4.0;    // days, heliocentric places
constexpr double kPlaceStep = 0.25;    // days, apparent places and the Moon
constexpr int kPlaceMarginDays = 2;    // place nodes before the first day and after the last
constexpr int kHourMargin = 3;         // hourly samples before and after the run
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

// Time and frame of one instant (Julian day of UT): the bodies move in
// dynamical time, sidereal time runs on UT.
struct Frame {
  double centuriesUT = 0.0;
  double centuriesTT = 0.0;
  double meanObliquity = 0.0;
  double nutationInLongitude = 0.0;
  double nutationInObliquity = 0.0;
  double apparentSiderealTime = 0.0;  // Greenwich, radians
};

Frame frameAt(double julianDayUT) {
  Frame f;
  f.centuriesUT = toJulianCenturies(julianDayUT);
  f.centuriesTT = f.centuriesUT + computeDeltaT(f.centuriesUT) / kSecondsPerCentury;
  f.meanObliquity = computeMeanObliquity(f.centuriesTT);
  const Nutation n = computeNutation(f.centuriesTT);
  f.nutationInLongitude = n.inLongitude;
  f.nutationInObliquity = n.inObliquity;
  f.apparentSiderealTime =
      computeMeanSiderealTime(f.centuriesUT) + std::cos(f.meanObliquity) * f.nutationInLongitude;
  return f;
}

// The apparent place of a body from its geometric geocentric ecliptic place:
// nutation, then the annual aberration, as the program's driver does.
EquatorialPosition apparentPlace(const SphericalPosition& geocentric, const Frame& f) {
  EquatorialPosition p = eclipticToEquatorial(geocentric.longitude + f.nutationInLongitude, geocentric.latitude,
                                              f.meanObliquity + f.nutationInObliquity);
  applyAnnualAberration(f.centuriesTT, f.meanObliquity, p.rightAscension, p.declination);
  return p;
}

// Cubic (four-point Lagrange) interpolation in a table of equally spaced
// values at the fractional index x; x must leave one value before and two
// after its interval. For the hourly tables, whose values follow the hour
// angle's near-linear growth.
double interpolate(const std::vector<double>& v, double x) {
  const double base = std::floor(x);
  std::size_t i = static_cast<std::size_t>(std::clamp(base, 1.0, static_cast<double>(v.size() - 3)));
  const double p = x - static_cast<double>(i);
  const double a = -p * (p - 1.0) * (p - 2.0) / 6.0;
  const double b = (p + 1.0) * (p - 1.0) * (p - 2.0) / 2.0;
  const double c = -(p + 1.0) * p * (p - 2.0) / 2.0;
  const double d = (p + 1.0) * p * (p - 1.0) / 6.0;
  return a * v[i - 1] + b * v[i] + c * v[i + 1] + d * v[i + 2];
}

// Makes a table of angles (radians) continuous: each value within half a
// turn of the one before.
void unwrap(std::vector<double>& v) {
  for (std::size_t i = 1; i < v.size(); ++i) v[i] = v[i - 1] + reduceAngleSigned(v[i] - v[i - 1]);
}

// Equally spaced nodes: the argument of node k is first + k step.
struct Grid {
  double first = 0.0;
  double step = 0.0;
  std::size_t count = 0;
  double argument(std::size_t k) const { return first + static_cast<double>(k) * step; }
};

// The weights of the eight nodes around an argument, from node base on:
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

// Heliocentric longitude (continuous), latitude and radius vector of one
// body from its series, over a grid in Julian centuries of TT.
struct HeliocentricTable {
  std::vector<double> longitude, latitude, radius;

  SphericalPosition at(const Weights& w) const { return {w.of(longitude), w.of(latitude), w.of(radius)}; }
};

HeliocentricTable tabulateSeries(int16 body, const Grid& grid) {
  HeliocentricTable t;
  loadPlanetSeries(body);
  for (std::size_t k = 0; k < grid.count; ++k) {
    const SphericalPosition p = computeHeliocentricPosition(body, grid.argument(k));
    t.longitude.push_back(p.longitude);
    t.latitude.push_back(p.latitude);
    t.radius.push_back(p.distance);
  }
  unwrap(t.longitude);
  return t;
}

// Apparent places, every six hours (Julian days of UT); right ascensions
// continuous.
struct PlaceTable {
  Grid grid;
  std::vector<double> nutationInLongitude, meanObliquity;
  std::vector<double> sunRa, sunDec, sunDistance, sunLongitude;
  std::array<std::vector<double>, kAlmanacPlanetCount> ra, dec, magnitude;
  std::vector<double> moonRa, moonDec, moonLongitude, moonLatitude, moonDistance;

  // The node at a Julian day that falls on one.
  std::size_t nodeAt(double julianDay) const {
    return static_cast<std::size_t>(std::lround((julianDay - grid.first) / grid.step));
  }
};

PlaceTable computePlaces(const Grid& grid) {
  PlaceTable t;
  t.grid = grid;
  std::vector<Frame> frames(grid.count);
  for (std::size_t k = 0; k < grid.count; ++k) frames[k] = frameAt(grid.argument(k));

  // The series' grid covers the places' instants in TT and their light time
  // (Saturn's is under two hours) with room for the interpolation's nodes.
  constexpr double kDaysPerCentury = 36525.0;
  Grid series;
  series.step = kSeriesStep / kDaysPerCentury;
  series.first = frames.front().centuriesTT - (kInterpolationPoints + 1) * series.step;
  series.count = static_cast<std::size_t>(
      std::ceil((frames.back().centuriesTT - series.first) / series.step) + kInterpolationPoints + 2);
  const HeliocentricTable earth = tabulateSeries(kEarth, series);
  std::array<HeliocentricTable, kAlmanacPlanetCount> planets;
  for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) planets[p] = tabulateSeries(kPlanetBodies[p], series);

  for (std::size_t k = 0; k < grid.count; ++k) {
    const Frame& f = frames[k];
    t.nutationInLongitude.push_back(f.nutationInLongitude);
    t.meanObliquity.push_back(f.meanObliquity);
    const Weights now = weightsAt(series, f.centuriesTT);
    const SphericalPosition earthNow = earth.at(now);
    const SphericalPosition sun = heliocentricToGeocentric(SphericalPosition{}, earthNow);
    const EquatorialPosition s = apparentPlace(sun, f);
    t.sunRa.push_back(s.rightAscension);
    t.sunDec.push_back(s.declination);
    t.sunDistance.push_back(sun.distance);
    t.sunLongitude.push_back(reduceAngle(sun.longitude));
    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      const SphericalPosition first = heliocentricToGeocentric(planets[p].at(now), earthNow);
      // One pass of light time; the Earth stays at T.
      const SphericalPosition heliocentric =
          planets[p].at(weightsAt(series, f.centuriesTT - first.distance * kLightTimePerAu));
      const SphericalPosition geocentric = heliocentricToGeocentric(heliocentric, earthNow);
      const EquatorialPosition e = apparentPlace(geocentric, f);
      t.ra[p].push_back(e.rightAscension);
      t.dec[p].push_back(e.declination);
      const double illuminated =
          computeIlluminatedFraction(heliocentric.distance, earthNow.distance, geocentric.distance);
      t.magnitude[p].push_back(computePlanetMagnitude(kPlanetBodies[p], heliocentric.distance, geocentric.distance,
                                                      arcCosine(2.0 * illuminated - 1.0)));
    }
    const MoonPosition moon = computeMoonPosition(f.centuriesTT);
    const EquatorialPosition m = eclipticToEquatorial(moon.longitude + f.nutationInLongitude, moon.latitude,
                                                      f.meanObliquity + f.nutationInObliquity);
    t.moonRa.push_back(m.rightAscension);
    t.moonDec.push_back(m.declination);
    t.moonLongitude.push_back(moon.longitude);
    t.moonLatitude.push_back(moon.latitude);
    t.moonDistance.push_back(moon.distance);
  }
  unwrap(t.sunRa);
  unwrap(t.moonRa);
  for (auto& ra : t.ra) unwrap(ra);
  return t;
}

// Hourly values over the whole run and a margin, radians; GHAs continuous.
struct HourTable {
  double firstJulianDay = 0.0;  // of sample 0
  std::vector<double> aries, sunGha, sunDec, moonGha, moonDec, moonParallax, moonSemidiameter;
  std::array<std::vector<double>, kAlmanacPlanetCount> planetGha, planetDec;

  double indexOf(double julianDay) const { return (julianDay - firstJulianDay) * 24.0; }
};

HourTable computeHours(double firstJulianDay, int count, const PlaceTable& places) {
  HourTable t;
  t.firstJulianDay = firstJulianDay;
  for (int k = 0; k < count; ++k) {
    const double jd = firstJulianDay + k / 24.0;
    const Weights w = weightsAt(places.grid, jd);
    // Sidereal time on UT, the equation of the equinoxes from the nutation.
    const double siderealTime = computeMeanSiderealTime(toJulianCenturies(jd)) +
                                std::cos(w.of(places.meanObliquity)) * w.of(places.nutationInLongitude);
    t.aries.push_back(siderealTime);
    t.sunGha.push_back(siderealTime - w.of(places.sunRa));
    t.sunDec.push_back(w.of(places.sunDec));
    t.moonGha.push_back(siderealTime - w.of(places.moonRa));
    t.moonDec.push_back(w.of(places.moonDec));
    const double distance = w.of(places.moonDistance);
    t.moonParallax.push_back(computeMoonParallax(distance));
    t.moonSemidiameter.push_back(computeMoonSemidiameter(distance));
    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      t.planetGha[p].push_back(siderealTime - w.of(places.ra[p]));
      t.planetDec[p].push_back(w.of(places.dec[p]));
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

void fillEvents(AlmanacDay& day, double dayStart, const HourTable& hours) {
  auto sunGha = [&](double jd) { return interpolate(hours.sunGha, hours.indexOf(jd)); };
  auto sunDec = [&](double jd) { return interpolate(hours.sunDec, hours.indexOf(jd)); };
  for (double latitude : kStandardLatitudes) {
    const double phi = latitude * kRadiansPerDegree;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const auto sunHeight = [&](double jd) { return sineOfAltitude(sunGha(jd), sunDec(jd), sinPhi, cosPhi); };
    // The Moon's standard altitude changes with its parallax: the search
    // crosses zero with the difference of the sines.
    const auto moonAboveStandard = [&](double jd) {
      const double x = hours.indexOf(jd);
      const double h0 = kMoonParallaxFactor * interpolate(hours.moonParallax, x) + kMoonRefraction;
      return sineOfAltitude(interpolate(hours.moonGha, x), interpolate(hours.moonDec, x), sinPhi, cosPhi) -
             std::sin(h0);
    };
    LatitudeEvents row;
    row.latitude = latitude;
    const DayCrossings sunrise = dayCrossings(sunHeight, dayStart, std::sin(kSunriseAltitude));
    const DayCrossings civil = dayCrossings(sunHeight, dayStart, std::sin(kCivilAltitude));
    const DayCrossings nautical = dayCrossings(sunHeight, dayStart, std::sin(kNauticalAltitude));
    const DayCrossings moon = dayCrossings(moonAboveStandard, dayStart, 0.0);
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

// Days (UT) from the last new moon before the instant (Julian day, UT).
double moonAge(double julianDayUT, double deltaTSeconds) {
  auto newMoonUT = [&](std::int32_t lunation) {
    return computePhaseInstant(lunation, kNewMoon) - deltaTSeconds / kSecondsPerDay;
  };
  auto lunation = static_cast<std::int32_t>(std::floor((julianDayUT - kNewMoonNearJ2000) / kSynodicMonth));
  while (newMoonUT(lunation) > julianDayUT) --lunation;
  while (newMoonUT(lunation + 1) <= julianDayUT) ++lunation;
  return julianDayUT - newMoonUT(lunation);
}

// Percentage of the Moon's disc lit: the phase angle from the geocentric
// elongation and the distances.
double illuminatedPercent(double moonLongitude, double moonLatitude, double moonDistanceKm, double sunLongitude,
                          double sunDistanceKm) {
  const double elongation = arcCosine(std::cos(moonLatitude) * std::cos(moonLongitude - sunLongitude));
  const double phaseAngle = arcTangent2(sunDistanceKm * std::sin(elongation),
                                        moonDistanceKm - sunDistanceKm * std::cos(elongation));
  return 50.0 * (1.0 + std::cos(phaseAngle));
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

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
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

const char* eventStateName(EventState state) {
  switch (state) {
    case EventState::Times: return "";
    case EventState::Above: return "above";
    case EventState::Below: return "below";
    case EventState::AllNight: return "all_night";
    case EventState::None: return "none";
  }
  return "";
}

std::string almanacRangeText() {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d to %04d-%02d-%02d", kAlmanacFirstDate.year,
                kAlmanacFirstDate.month, kAlmanacFirstDate.day, kAlmanacLastDate.year, kAlmanacLastDate.month,
                kAlmanacLastDate.day);
  return text;
}

bool parseAlmanacDate(const std::string& text, AlmanacDate& date) {
  // YYYY-MM-DD: four digits, two, two.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  date = AlmanacDate{year, month, day};
  return true;
}

bool almanacDaysSupported(const AlmanacDate& first, int count) {
  if (count < 1 || count > kAlmanacMostDays) return false;
  if (before(first, kAlmanacFirstDate) || before(kAlmanacLastDate, first)) return false;
  return !before(kAlmanacLastDate, addDays(first, count - 1));
}

AlmanacDate addDays(const AlmanacDate& date, int count) { return dateOf(julianDayOf(date) + count); }

std::vector<AlmanacDay> computeAlmanacDays(const AlmanacDate& first, int count, const AlmanacContents& contents) {
  const double firstDay = julianDayOf(first);
  Grid grid;
  grid.first = firstDay - kPlaceMarginDays;
  grid.step = kPlaceStep;
  grid.count = static_cast<std::size_t>((count + 2 * kPlaceMarginDays) / kPlaceStep) + 1;
  const PlaceTable places = computePlaces(grid);
  const HourTable hours = computeHours(firstDay - kHourMargin / 24.0, 24 * count + 2 * kHourMargin + 1, places);

  std::vector<AlmanacDay> days;
  days.reserve(static_cast<std::size_t>(count));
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
      }
    }

    const std::size_t h12 = h0 + 12;
    const std::size_t h24 = h0 + 24;
    const std::size_t noon = places.nodeAt(dayStart + 0.5);
    day.sunSd = computeSemidiameter(0, places.sunDistance[noon]) / kMinutesPerDegree;
    day.sunD = degrees(hours.sunDec[h24] - hours.sunDec[h0]) * kMinutesPerDegree / 24.0;
    day.equationOfTime0h = foldDegrees(degrees(hours.sunGha[h0]) + 180.0) * kMinutesOfTimePerDegree;
    day.equationOfTime12h = foldDegrees(degrees(hours.sunGha[h12])) * kMinutesOfTimePerDegree;
    day.sunMeridianPassage = passageHour(hours.sunGha, h0, 0.0);
    day.moonUpperPassage = passageHour(hours.moonGha, h0, 0.0);
    day.moonLowerPassage = passageHour(hours.moonGha, h0, kPi);

    const double noonDeltaT = computeDeltaT(toJulianCenturies(dayStart + 0.5));
    day.moonAgeDays = moonAge(dayStart + 0.5, noonDeltaT);
    day.moonIlluminatedPercent =
        illuminatedPercent(places.moonLongitude[noon], places.moonLatitude[noon], places.moonDistance[noon],
                           places.sunLongitude[noon], places.sunDistance[noon] * kKilometresPerAu);

    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      PlanetDay& planet = day.planets[p];
      const double change = degrees(hours.planetGha[p][h24] - hours.planetGha[p][h0]);
      planet.v = foldDegrees(change) / 24.0 * kMinutesPerDegree;
      planet.d = degrees(hours.planetDec[p][h24] - hours.planetDec[p][h0]) * kMinutesPerDegree / 24.0;
      planet.magnitude = places.magnitude[p][noon];
      planet.meridianPassage = passageHour(hours.planetGha[p], h0, 0.0);
    }
    if (contents.events) fillEvents(day, dayStart, hours);
    days.push_back(std::move(day));
  }
  return days;
}

std::vector<AlmanacStar> computeAlmanacStars(const AlmanacDate& date) {
  const double midnight = julianDayOf(date);
  const Frame f = frameAt(midnight + 0.5);
  // The precession takes its rates at the day's 0h.
  const StarFrame frame{f.meanObliquity, f.nutationInLongitude, f.nutationInObliquity, toJulianCenturies(midnight)};

  const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
  std::vector<AlmanacStar> stars;
  std::optional<AlmanacStar> polaris;
  for (const NavigationListEntry& entry : readNavigationList()) {
    const std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    if (!record) continue;
    std::string name = entry.commonName;
    name.erase(name.find_last_not_of(' ') + 1);
    const StarPlaces p = computeStarPlaces(*record, f.centuriesUT, frame);
    AlmanacStar star{name, turnDegrees(-p.apparentRightAscension), degrees(p.apparentDeclination)};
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
