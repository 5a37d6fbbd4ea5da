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
#include "core/state.h"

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

// Sun and planet places are computed twice a day and interpolated to the
// hour; the Moon is computed every hour. A cubic through four places half a
// day apart keeps the planets (Venus at inferior conjunction the fastest)
// within 0.01' of the direct computation.
constexpr double kNodeStep = 0.5;          // days
constexpr int kNodeMarginDays = 2;         // nodes before the first day and after the last
constexpr int kHourMargin = 3;             // hourly samples before and after the run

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
// after its interval.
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

// Places at the nodes, half a day apart.
struct NodeTable {
  double firstJulianDay = 0.0;
  std::vector<double> sunRa, sunDec, sunDistance, sunLongitude;
  std::array<std::vector<double>, kAlmanacPlanetCount> ra, dec, magnitude;

  double indexOf(double julianDay) const { return (julianDay - firstJulianDay) / kNodeStep; }
};

NodeTable computeNodes(double firstJulianDay, int count) {
  NodeTable t;
  t.firstJulianDay = firstJulianDay;
  std::vector<Frame> frames(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) frames[static_cast<std::size_t>(k)] = frameAt(firstJulianDay + k * kNodeStep);

  std::vector<SphericalPosition> earth(frames.size());
  loadPlanetSeries(kEarth);
  for (std::size_t k = 0; k < frames.size(); ++k) {
    earth[k] = computeHeliocentricPosition(kEarth, frames[k].centuriesTT);
    const SphericalPosition sun = heliocentricToGeocentric(SphericalPosition{}, earth[k]);
    const EquatorialPosition p = apparentPlace(sun, frames[k]);
    t.sunRa.push_back(p.rightAscension);
    t.sunDec.push_back(p.declination);
    t.sunDistance.push_back(sun.distance);
    t.sunLongitude.push_back(sun.longitude);
  }
  for (int planet = 0; planet < kAlmanacPlanetCount; ++planet) {
    const int16 body = kPlanetBodies[static_cast<std::size_t>(planet)];
    auto& ra = t.ra[static_cast<std::size_t>(planet)];
    auto& dec = t.dec[static_cast<std::size_t>(planet)];
    auto& magnitude = t.magnitude[static_cast<std::size_t>(planet)];
    loadPlanetSeries(body);
    for (std::size_t k = 0; k < frames.size(); ++k) {
      const double T = frames[k].centuriesTT;
      const SphericalPosition first = heliocentricToGeocentric(computeHeliocentricPosition(body, T), earth[k]);
      // One pass of light time; the Earth stays at T.
      const SphericalPosition heliocentric = computeHeliocentricPosition(body, T - first.distance * kLightTimePerAu);
      const SphericalPosition geocentric = heliocentricToGeocentric(heliocentric, earth[k]);
      const EquatorialPosition p = apparentPlace(geocentric, frames[k]);
      ra.push_back(p.rightAscension);
      dec.push_back(p.declination);
      const double illuminated =
          computeIlluminatedFraction(heliocentric.distance, earth[k].distance, geocentric.distance);
      magnitude.push_back(computePlanetMagnitude(body, heliocentric.distance, geocentric.distance,
                                                 arcCosine(2.0 * illuminated - 1.0)));
    }
    unwrap(ra);
  }
  unwrap(t.sunRa);
  return t;
}

// Hourly values over the whole run and a margin, radians; GHAs continuous.
struct HourTable {
  double firstJulianDay = 0.0;  // of sample 0
  std::vector<double> aries, sunGha, sunDec, moonGha, moonDec, moonParallax, moonSemidiameter;
  std::vector<double> moonLongitude, moonLatitude, moonDistance;  // geometric, for the phase
  std::array<std::vector<double>, kAlmanacPlanetCount> planetGha, planetDec;

  double indexOf(double julianDay) const { return (julianDay - firstJulianDay) * 24.0; }
};

HourTable computeHours(double firstJulianDay, int count, const NodeTable& nodes) {
  HourTable t;
  t.firstJulianDay = firstJulianDay;
  for (int k = 0; k < count; ++k) {
    const double jd = firstJulianDay + k / 24.0;
    const Frame f = frameAt(jd);
    const MoonPosition moon = computeMoonPosition(f.centuriesTT);
    const EquatorialPosition m = eclipticToEquatorial(moon.longitude + f.nutationInLongitude, moon.latitude,
                                                      f.meanObliquity + f.nutationInObliquity);
    const double x = nodes.indexOf(jd);
    t.aries.push_back(f.apparentSiderealTime);
    t.sunGha.push_back(f.apparentSiderealTime - interpolate(nodes.sunRa, x));
    t.sunDec.push_back(interpolate(nodes.sunDec, x));
    t.moonGha.push_back(f.apparentSiderealTime - m.rightAscension);
    t.moonDec.push_back(m.declination);
    t.moonParallax.push_back(computeMoonParallax(moon.distance));
    t.moonSemidiameter.push_back(computeMoonSemidiameter(moon.distance));
    t.moonLongitude.push_back(moon.longitude);
    t.moonLatitude.push_back(moon.latitude);
    t.moonDistance.push_back(moon.distance);
    for (int p = 0; p < kAlmanacPlanetCount; ++p) {
      const auto i = static_cast<std::size_t>(p);
      t.planetGha[i].push_back(f.apparentSiderealTime - interpolate(nodes.ra[i], x));
      t.planetDec[i].push_back(interpolate(nodes.dec[i], x));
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

// Geocentric altitude (radians) at Greenwich, latitude phi, from a GHA and a
// declination.
double altitudeOf(double gha, double dec, double sinPhi, double cosPhi) {
  return arcSine(sinPhi * std::sin(dec) + cosPhi * std::cos(dec) * std::cos(gha));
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
    const auto sunAltitude = [&](double jd) { return altitudeOf(sunGha(jd), sunDec(jd), sinPhi, cosPhi); };
    const auto moonAboveStandard = [&](double jd) {
      const double x = hours.indexOf(jd);
      const double h0 = kMoonParallaxFactor * interpolate(hours.moonParallax, x) + kMoonRefraction;
      return altitudeOf(interpolate(hours.moonGha, x), interpolate(hours.moonDec, x), sinPhi, cosPhi) - h0;
    };
    LatitudeEvents row;
    row.latitude = latitude;
    const DayCrossings sunrise = dayCrossings(sunAltitude, dayStart, kSunriseAltitude);
    const DayCrossings civil = dayCrossings(sunAltitude, dayStart, kCivilAltitude);
    const DayCrossings nautical = dayCrossings(sunAltitude, dayStart, kNauticalAltitude);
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
  const double nodeStart = firstDay - kNodeMarginDays;
  const int nodeCount = static_cast<int>((count + 2 * kNodeMarginDays) / kNodeStep) + 1;
  const NodeTable nodes = computeNodes(nodeStart, nodeCount);
  const HourTable hours = computeHours(firstDay - kHourMargin / 24.0, 24 * count + 2 * kHourMargin + 1, nodes);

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
    const double noonNode = nodes.indexOf(dayStart + 0.5);
    const auto noon = static_cast<std::size_t>(std::lround(noonNode));
    day.sunSd = computeSemidiameter(0, nodes.sunDistance[noon]) / kMinutesPerDegree;
    day.sunD = degrees(hours.sunDec[h24] - hours.sunDec[h0]) * kMinutesPerDegree / 24.0;
    day.equationOfTime0h = foldDegrees(degrees(hours.sunGha[h0]) + 180.0) * kMinutesOfTimePerDegree;
    day.equationOfTime12h = foldDegrees(degrees(hours.sunGha[h12])) * kMinutesOfTimePerDegree;
    day.sunMeridianPassage = passageHour(hours.sunGha, h0, 0.0);
    day.moonUpperPassage = passageHour(hours.moonGha, h0, 0.0);
    day.moonLowerPassage = passageHour(hours.moonGha, h0, kPi);

    const double noonDeltaT = computeDeltaT(toJulianCenturies(dayStart + 0.5));
    day.moonAgeDays = moonAge(dayStart + 0.5, noonDeltaT);
    day.moonIlluminatedPercent =
        illuminatedPercent(hours.moonLongitude[h12], hours.moonLatitude[h12], hours.moonDistance[h12],
                           nodes.sunLongitude[noon], nodes.sunDistance[noon] * kKilometresPerAu);

    for (std::size_t p = 0; p < kAlmanacPlanetCount; ++p) {
      PlanetDay& planet = day.planets[p];
      const double change = degrees(hours.planetGha[p][h24] - hours.planetGha[p][h0]);
      planet.v = foldDegrees(change) / 24.0 * kMinutesPerDegree;
      planet.d = degrees(hours.planetDec[p][h24] - hours.planetDec[p][h0]) * kMinutesPerDegree / 24.0;
      planet.magnitude = nodes.magnitude[p][noon];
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
  // The star reduction reads the frame from the engine's record, and the
  // precession its rates at the day's 0h.
  engine.meanObliquity = f.meanObliquity;
  engine.nutationInLongitude = f.nutationInLongitude;
  engine.nutationInObliquity = f.nutationInObliquity;
  state.julianCenturies0h = toJulianCenturies(midnight);

  const std::vector<StarRecord> records = readStarFile(kNavigationStarFile);
  std::vector<AlmanacStar> stars;
  std::optional<AlmanacStar> polaris;
  for (const NavigationListEntry& entry : readNavigationList()) {
    const std::optional<StarRecord> record = findStarRecord(records, entry.catalogueName);
    if (!record) continue;
    std::string name = entry.commonName;
    name.erase(name.find_last_not_of(' ') + 1);
    const StarPlaces p = computeStarPlaces(*record, f.centuriesUT);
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
