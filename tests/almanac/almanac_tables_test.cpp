// The auxiliary tables: the increments and the v or d corrections against
// the rates at table cells; the altitude corrections against the sight
// reduction's own corrections at table arguments; a latitude taken through
// the Polaris tables (their CSV) against the latitude of an observed
// altitude of Polaris computed by PyEphem 4.1.4 (Debian's python3-ephem)
// with bench/peers/polaris_reference.py.
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/altitude_corrections_table.h"
#include "almanac/increments_table.h"
#include "almanac/polaris_table.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/sight_observation.h"

namespace {

constexpr double kMinuteOfArc = 1.0 / 60.0;  // degrees
constexpr double kRadiansPerMinute = kRadiansPerDegree / 60.0;

std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
      const std::size_t comma = line.find(',', at);
      fields.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

// The line of a block that starts with the text.
std::string lineStarting(const TextBlock& b, const std::string& start) {
  for (const std::string& line : b.lines) {
    if (line.rfind(start, 0) == 0) return line;
  }
  return {};
}

// ---- Increments and corrections ----

// Cells worked by hand from the rates: 15 deg, 15 deg 02.46' and 14 deg
// 19.0' an hour; the v or d correction v (m + 1/2) / 60.
struct IncrementCell {
  int minute, second;
  const char* sun;    // as printed
  const char* aries;
  const char* moon;
};
const IncrementCell kIncrementCells[] = {
    {0, 1, "0 00.3", "0 00.3", "0 00.2"},     // 0.25', 0.2507', 0.2386'
    {0, 3, "0 00.8", "0 00.8", "0 00.7"},     // 0.75' rounds up
    {17, 31, "4 22.8", "4 23.5", "4 10.8"},   // 1051 s: 262.75', 263.47', 250.78'
    {29, 60, "7 30.0", "7 31.2", "7 09.5"},   // half an hour
    {44, 15, "11 03.8", "11 05.6", "10 33.5"},  // 2655 s: 663.75', 665.64', 633.51'
    {59, 60, "15 00.0", "15 02.5", "14 19.0"},  // the hour
};

TEST(increments_table, cells_are_the_rates_to_a_tenth_of_a_minute) {
  const std::vector<PrintedPage> pages = incrementsPages(1);
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(kIncrementsPageCount));
  for (const IncrementCell& c : kIncrementCells) {
    SCOPED_TRACE(std::to_string(c.minute) + "m " + std::to_string(c.second) + "s");
    const IncrementsMinute table = incrementsForMinute(c.minute);
    const IncrementsRow& row = table.rows[static_cast<std::size_t>(c.second)];
    const double hours = (c.minute * 60.0 + c.second) / 3600.0;
    EXPECT_NEAR(row.sunPlanets, 15.0 * hours, 1e-12);
    EXPECT_NEAR(row.aries, (15.0 + 2.46 / 60.0) * hours, 1e-12);
    EXPECT_NEAR(row.moon, (14.0 + 19.0 / 60.0) * hours, 1e-12);
    // The page: the minute's block on its page, the row of the second.
    const PrintedPage& page = pages[static_cast<std::size_t>(c.minute / 2)];
    const TextBlock& block = page.stacks[static_cast<std::size_t>(c.minute % 2)].blocks[0];
    char label[8];
    std::snprintf(label, sizeof label, "%02d ", c.second);
    const std::string line = lineStarting(block, label);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%7s %7s %7s", c.sun, c.aries, c.moon);
    EXPECT_EQ(line.substr(3, 23), expected) << line;
  }
  // The CSV: every second of every minute, in degrees.
  const std::vector<std::vector<std::string>> rows = csvRows(formatIncrementsCsv());
  ASSERT_EQ(rows.size(), 60u * 61u);
  for (const auto& r : rows) {
    const double hours = (std::stoi(r[0]) * 60.0 + std::stoi(r[1])) / 3600.0;
    ASSERT_NEAR(std::stod(r[2]), 15.0 * hours, 1e-6);
    ASSERT_NEAR(std::stod(r[3]), (15.0 + 2.46 / 60.0) * hours, 1e-6);
    ASSERT_NEAR(std::stod(r[4]), (14.0 + 19.0 / 60.0) * hours, 1e-6);
  }
}

TEST(increments_table, v_and_d_corrections_for_the_middle_of_the_minute) {
  struct Case {
    int minute;
    double v;
    const char* printed;
  };
  // v (m + 1/2) / 60: 12.3 x 17.5 / 60 = 3.5875; 19.9 x 59.5 / 60 = 19.73;
  // 2.0 x 0.5 / 60 = 0.017; 6.0 x 29.5 / 60 = 2.95 (a half rounds up).
  const Case cases[] = {{17, 12.3, "3.6"}, {59, 19.9, "19.7"}, {0, 2.0, "0.0"}, {29, 6.0, "3.0"}, {45, 4.9, "3.7"}};
  const std::vector<PrintedPage> pages = incrementsPages(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minute) + "m v " + std::to_string(c.v));
    const IncrementsMinute table = incrementsForMinute(c.minute);
    const int tenths = static_cast<int>(std::lround(c.v * 10.0));
    EXPECT_NEAR(table.vdCorrection[static_cast<std::size_t>(tenths)], c.v * (c.minute + 0.5) / 60.0, 1e-12);
    // The page: the row of the tenths within 5', the column of 0, 5, 10, 15.
    const TextBlock& block = pages[static_cast<std::size_t>(c.minute / 2)].stacks[static_cast<std::size_t>(c.minute % 2)].blocks[0];
    const int row = tenths % 50;
    const int column = tenths / 50;
    char label[8];
    std::snprintf(label, sizeof label, "%02d ", row);
    const std::string line = lineStarting(block, label);
    std::istringstream cells(line.substr(26));
    std::string v, cell;
    cells >> v;
    EXPECT_EQ(v, std::to_string(row / 10) + "." + std::to_string(row % 10));
    for (int k = 0; k <= column; ++k) cells >> cell;
    EXPECT_EQ(cell, c.printed) << line;
  }
}

// ---- Altitude corrections ----

std::map<std::tuple<std::string, double, double>, double> correctionCells(const CorrectionYear& year) {
  std::map<std::tuple<std::string, double, double>, double> cells;
  for (const auto& r : csvRows(formatCorrectionsCsv(year))) {
    cells[{r[0], std::stod(r[1]), r[2].empty() ? -1.0 : std::stod(r[2])}] = std::stod(r[3]);
  }
  return cells;
}

using CorrectionCells = std::map<std::tuple<std::string, double, double>, double>;

// The cell of a table at its arguments as the CSV prints them (six figures).
double cell(const CorrectionCells& cells, const std::string& table, double argument, double second = -1.0) {
  for (const auto& [key, value] : cells) {
    if (std::get<0>(key) == table && std::fabs(std::get<1>(key) - argument) < 1e-4 &&
        std::fabs(std::get<2>(key) - second) < 1e-4) {
      return value;
    }
  }
  ADD_FAILURE() << "no cell " << table << " " << argument << " " << second;
  return 0.0;
}

TEST(altitude_corrections_table, stars_dip_and_air_are_the_sight_reductions) {
  const auto cells = correctionCells(correctionYearOf(2027));
  const double kTolerance = 0.001;  // minutes of arc: the CSV's last digit
  for (double ha : {0.0, 0.5, 1.0 + 10.0 / 60.0, 3.25, 10.0, 24.0, 45.0, 90.0}) {
    SCOPED_TRACE(ha);
    const double refraction = refractionForAir(ha * kRadiansPerDegree, 10.0, 1010.0) / kRadiansPerMinute;
    EXPECT_NEAR(cell(cells, "stars_planets", ha), -refraction, kTolerance);
  }
  for (double metres : {1.0, 3.0, 10.0, 50.0}) {
    EXPECT_NEAR(cell(cells, "dip_m", metres), -dipOfHorizon(metres) / kRadiansPerMinute, kTolerance) << metres;
  }
  for (double feet : {2.0, 10.0, 40.0, 150.0}) {
    EXPECT_NEAR(cell(cells, "dip_ft", feet), -dipOfHorizon(feet * 0.3048) / kRadiansPerMinute, kTolerance) << feet;
  }
  struct Air {
    double ha, temperature, pressure;
  };
  for (const Air& a : {Air{0.0, -20.0, 1010.0}, Air{5.0, 40.0, 1010.0}, Air{2.0, 10.0, 970.0}, Air{20.0, 10.0, 1050.0}}) {
    SCOPED_TRACE(a.ha);
    const double standard = refractionForAir(a.ha * kRadiansPerDegree, 10.0, 1010.0);
    const double extra = (refractionForAir(a.ha * kRadiansPerDegree, a.temperature, a.pressure) - standard) / kRadiansPerMinute;
    if (a.pressure == 1010.0) {
      EXPECT_NEAR(cell(cells, "refraction_temperature", a.ha, a.temperature), -extra, kTolerance);
    } else {
      EXPECT_NEAR(cell(cells, "refraction_pressure", a.ha, a.pressure), -extra, kTolerance);
    }
  }
}

// A table's value at an altitude between its arguments: linear between the
// two next to it.
double between(const CorrectionCells& cells, const std::string& table,
               double ha, double second) {
  double below = -1.0, above = 1e9;
  for (const auto& [key, value] : cells) {
    if (std::get<0>(key) != table || std::get<2>(key) != second) continue;
    const double a = std::get<1>(key);
    if (a <= ha && a > below) below = a;
    if (a >= ha && a < above) above = a;
  }
  const double lo = cell(cells, table, below, second);
  const double hi = cell(cells, table, above, second);
  return above == below ? lo : lo + (ha - below) / (above - below) * (hi - lo);
}

double julianDay(int year, int month, double day) {
  CalendarDate c;
  c.year = static_cast<int16>(year);
  c.month = static_cast<int16>(month);
  c.day = day;
  return calendarToJulianDay(c);
}

// Real sights reduced by the program (its refraction, semidiameter and
// parallax of the instant and place) against the table at their apparent
// altitude: the Sun's limbs (the table's semidiameter is the half year's
// mean: within 0.15'), the Moon's limbs by HP from an observer on the
// equator (within 0.1'; elsewhere the Earth's flattening moves the parallax
// by up to 0.2').
TEST(altitude_corrections_table, sun_and_moon_are_the_sight_reductions) {
  const auto cells = correctionCells(correctionYearOf(2027));
  struct Case {
    const char* body;
    int month;
    double day;  // UT, fraction of the day
    double longitude;  // degrees east
    bool lower;
  };
  const Case cases[] = {
      {"Sun", 1, 10.45, 0.0, true},    {"Sun", 2, 3.60, -20.0, false}, {"Sun", 6, 21.30, 30.0, true},
      {"Sun", 8, 15.70, -60.0, false}, {"Moon", 1, 5.20, 10.0, true},  {"Moon", 3, 12.80, -100.0, false},
      {"Moon", 7, 4.10, 60.0, true},   {"Moon", 11, 20.40, -30.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + std::to_string(c.month) + " " + std::to_string(c.day));
    Sight sight;
    sight.body = *findSightBody(c.body);
    sight.instant = Instant::fromUT(julianDay(2027, c.month, c.day));
    sight.limb = c.lower ? Limb::Lower : Limb::Upper;
    const Observer position{0.0, c.longitude * kRadiansPerDegree, 0.0};
    // Hs the airless altitude plus the refraction: Ha where the body is seen.
    const BodyAtPosition at = locateBody(sight.body, sight.instant, position);
    double ha = at.altitude;
    for (int i = 0; i < 4; ++i) ha = at.altitude + refractionForAir(ha, 10.0, 1010.0);
    ASSERT_GT(ha, 2.0 * kRadiansPerDegree) << "the case must see the body";
    sight.sextantAltitude = ha;
    const ReducedSight r = reduceSightAt(sight, position);
    const double correction = (r.observedAltitude - r.apparentAltitude) / kRadiansPerMinute;
    const double haDegrees = r.apparentAltitude / kRadiansPerDegree;
    if (std::string(c.body) == "Sun") {
      const bool winter = c.month <= 3 || c.month >= 10;
      const std::string table = std::string(c.lower ? "sun_lower_" : "sun_upper_") + (winter ? "oct_mar" : "apr_sep");
      EXPECT_NEAR(between(cells, table, haDegrees, -1.0), correction, 0.15);
    } else {
      const Place moon = computePlace(Body::Moon, sight.instant, Observer{});
      const double hp = moon.horizontalParallax / kRadiansPerMinute;
      const double step = 0.5;
      const double hpBelow = std::floor(hp / step) * step;
      const std::string table = c.lower ? "moon_lower" : "moon_upper";
      const double lo = between(cells, table, haDegrees, hpBelow);
      const double hi = between(cells, table, haDegrees, hpBelow + step);
      EXPECT_NEAR(lo + (hp - hpBelow) / step * (hi - lo), correction, 0.1);
    }
  }
}

// ---- Polaris ----

struct PolarisCase {
  const char* utc;  // YYYY/MM/DD hh:mm:ss
  double longitude, latitude;  // degrees, east and north positive
  double lhaAries, ho;         // degrees, PyEphem
};
// bench/peers/polaris_reference.py, PyEphem 4.1.4.
const PolarisCase kPolarisCases[] = {
    {"2027/01/01 18:00:00", -5.0, 48.4, 6.16407, 48.86486},
    {"2027/01/20 03:10:00", 150.0, 5.0, 316.78245, 4.99695},
    {"2027/02/14 21:30:00", -70.0, 20.0, 37.17662, 20.60777},
    {"2027/03/21 02:00:00", 10.0, 0.0, 218.37336, -0.61125},
    {"2027/04/30 20:45:00", 120.0, 35.0, 289.81907, 34.71972},
    {"2027/06/03 23:15:00", -40.0, 42.5, 200.93387, 41.93712},
    {"2027/06/30 01:00:00", 0.0, 60.0, 292.88288, 59.74241},
    {"2027/07/16 04:20:00", -150.0, 66.0, 208.79042, 65.40457},
    {"2027/08/09 19:55:00", 75.0, 10.0, 331.83604, 10.15859},
    {"2027/09/01 12:00:00", 179.0, 50.0, 339.43082, 50.23177},
    {"2027/09/23 22:40:00", -120.0, 68.0, 222.55293, 67.37891},
    {"2027/10/15 05:05:00", 30.0, 55.0, 129.76481, 55.08022},
    {"2027/11/11 17:30:00", -10.0, 63.0, 303.13719, 62.83812},
    {"2027/12/10 06:00:00", 100.0, 25.0, 268.74893, 24.53463},
    {"2027/12/31 20:00:00", -60.0, 45.0, 340.02293, 45.23130},
};

// bench/peers/polaris_reference.py (OTHER_YEARS), PyEphem 4.1.4: years when
// Polaris stands farther from the pole.
const PolarisCase kPolarisOtherYears[] = {
    {"1600/02/10 04:00:00", 20.0, 10.0, 219.44499, 7.61931},
    {"1600/05/21 22:30:00", -30.0, 40.0, 187.25475, 37.13899},
    {"1600/08/02 01:15:00", 60.0, 55.0, 29.58489, 57.60338},
    {"1600/11/28 19:45:00", -100.0, 66.0, 264.15071, 65.26733},
    {"1700/03/15 03:20:00", 140.0, 20.0, 2.70608, 22.29310},
    {"1700/09/09 23:00:00", -8.0, 62.0, 325.95831, 63.64272},
    {"1900/01/25 18:30:00", 5.0, 30.0, 47.10365, 31.08967},
    {"1900/07/04 02:10:00", -75.0, 68.0, 239.13611, 67.02597},
    {"2100/04/12 21:40:00", 110.0, 45.0, 276.17924, 44.55101},
    {"2100/10/30 05:30:00", -160.0, 5.0, 321.13107, 4.71303},
    {"2400/06/18 00:50:00", 45.0, 50.0, 324.20961, 48.39102},
    {"2400/12/05 17:05:00", -20.0, 64.0, 311.18727, 62.55670},
    {"2499/03/03 20:25:00", 170.0, 0.0, 278.32348, -0.68406},
    {"2499/08/27 03:45:00", -50.0, 58.0, 342.09789, 55.74520},
    {"2499/12/20 06:15:00", 80.0, 35.0, 263.04934, 34.87664},
};

// The year's tables as the CSV gives them.
struct PolarisCsv {
  std::map<int, double> a0;
  std::map<std::pair<int, int>, double> a1, a2;
};

PolarisCsv polarisCsv(int year) {
  PolarisCsv t;
  for (const auto& r : csvRows(formatPolarisCsv(computePolarisTables(year)))) {
    const int lha = std::stoi(r[1]);
    if (r[0] == "a0") t.a0[lha] = std::stod(r[3]);
    if (r[0] == "a1") t.a1[{lha, std::stoi(r[2])}] = std::stod(r[3]);
    if (r[0] == "a2") t.a2[{lha, std::stoi(r[2])}] = std::stod(r[3]);
  }
  return t;
}

// The latitude a navigator takes through the tables, degrees.
double latitudeThrough(const PolarisCsv& t, const PolarisCase& c) {
  static const std::vector<int> latitudes = {0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68};
  const int month = std::stoi(std::string(c.utc).substr(5, 2));
  // a0 between the whole degrees of LHA Aries.
  const int whole = static_cast<int>(std::floor(c.lhaAries));
  const double f = c.lhaAries - whole;
  const double a0Value = t.a0.at(whole) + f * (t.a0.at((whole + 1) % 360) - t.a0.at(whole));
  // a1 and a2 in the column of ten degrees, a1 between the latitudes.
  const int column = whole / 10 * 10;
  std::size_t k = 0;
  while (k + 2 < latitudes.size() && c.latitude > latitudes[k + 1]) ++k;
  const double g = (c.latitude - latitudes[k]) / (latitudes[k + 1] - latitudes[k]);
  const double a1Value =
      t.a1.at({column, latitudes[k]}) + g * (t.a1.at({column, latitudes[k + 1]}) - t.a1.at({column, latitudes[k]}));
  const double a2Value = t.a2.at({column, month});
  return c.ho - 1.0 + a0Value + a1Value + a2Value;
}

TEST(polaris_table, latitude_through_the_csv_tables_within_a_fifth_of_a_minute) {
  const PolarisCsv t = polarisCsv(2027);
  ASSERT_EQ(t.a0.size(), 360u);
  double worst = 0.0;
  for (const PolarisCase& c : kPolarisCases) {
    SCOPED_TRACE(c.utc);
    const double latitude = latitudeThrough(t, c);
    EXPECT_NEAR(latitude, c.latitude, 0.2 * kMinuteOfArc);
    worst = std::max(worst, std::fabs(latitude - c.latitude) / kMinuteOfArc);
  }
  RecordProperty("worst_arcmin", std::to_string(worst));
  std::printf("largest difference %.3f'\n", worst);
}

// Far from 2000 Polaris is up to three degrees from the pole and the
// tables' columns of ten degrees of LHA Aries hold less well: the
// tolerances are the largest differences of 2000 random sights a year
// (bench/peers/polaris_tables_check.py), a little over.
TEST(polaris_table, latitude_through_the_csv_tables_in_other_years) {
  const std::map<int, double> tolerance = {{1600, 0.5}, {1700, 0.4}, {1900, 0.2}, {2100, 0.2}, {2400, 0.25}, {2499, 0.4}};
  std::map<int, PolarisCsv> tables;
  for (const PolarisCase& c : kPolarisOtherYears) {
    SCOPED_TRACE(c.utc);
    const int year = std::stoi(std::string(c.utc).substr(0, 4));
    if (tables.count(year) == 0) tables[year] = polarisCsv(year);
    const double latitude = latitudeThrough(tables[year], c);
    EXPECT_NEAR(latitude, c.latitude, tolerance.at(year) * kMinuteOfArc);
    std::printf("%s lat %4.1f: %+.3f'\n", c.utc, c.latitude, (latitude - c.latitude) / kMinuteOfArc);
  }
}

// The printed a0 is the CSV's to 0.1', with its sign: in 1600 Polaris is
// almost three degrees from the pole and a0 is below 0 for half the LHA.
TEST(polaris_table, printed_a0_keeps_its_sign) {
  const PolarisTables t = computePolarisTables(1600);
  int negative = 0;
  const std::vector<PrintedPage> pages = polarisPages(t, 1);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::vector<std::string> lines = pageTextLines(pages[page]);
    // The rows of a0: after the two heading rows and the blank line, "  k" then twelve cells of 8.
    for (int k = 0; k < 10; ++k) {
      const std::string& line = lines[static_cast<std::size_t>(5 + k)];
      for (int c = 0; c < 12; ++c) {
        const std::string cell = line.substr(static_cast<std::size_t>(10 + 8 * c), 8);
        const bool minus = cell.find('-') != std::string::npos;
        int degrees = 0;
        double minutes = 0;
        ASSERT_EQ(std::sscanf(cell.c_str() + cell.find_first_of("0123456789"), "%d %lf", &degrees, &minutes), 2) << line;
        const double printed = (minus ? -1.0 : 1.0) * (degrees + minutes / 60.0);
        const double value = t.a0[static_cast<std::size_t>(10 * (12 * static_cast<int>(page) + c) + k)];
        EXPECT_NEAR(printed, value, 0.051 / 60.0) << line;
        negative += minus;
      }
    }
  }
  EXPECT_GT(negative, 60);
}

TEST(polaris_table, azimuth_and_the_pages) {
  const PolarisTables t = computePolarisTables(2027);
  // Polaris's azimuth lies within its greatest elongation of the north,
  // arcsin(sin p / cos latitude).
  for (int c = 0; c < kPolarisColumns; ++c) {
    for (std::size_t k = 0; k < kPolarisAzimuthLatitudes.size(); ++k) {
      const double z = t.azimuth[static_cast<std::size_t>(c)][k];
      const double off = std::remainder(z, 360.0);
      const double p = t.meanPolarDistance * kRadiansPerDegree;
      const double elongation = std::asin(std::sin(p) / std::cos(kPolarisAzimuthLatitudes[k] * kRadiansPerDegree));
      EXPECT_LE(std::fabs(off), elongation / kRadiansPerDegree + 1e-9);
    }
  }
  const std::vector<PrintedPage> pages = polarisPages(t, 10);
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(kPolarisPageCount));
  for (const PrintedPage& page : pages) {
    const std::vector<std::string> lines = pageTextLines(page);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_NE(text.find("POLARIS (POLE STAR) TABLES 2027"), std::string::npos);
    EXPECT_NE(text.find("Latitude = Ho - 1 deg + a0 + a1 + a2"), std::string::npos);
  }
}

}  // namespace
