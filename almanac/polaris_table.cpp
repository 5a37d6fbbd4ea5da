/*
 * Computes a year's Polaris tables from the star's place at noon UT of each day, and writes them
 * as CSV or as three printed pages. The daily places are averaged over the year and over each
 * month; a0, a1 and a2 are then all built from the one function correction, so that their sum less
 * a degree gives back latitude less Ho. The overloads of computePolarisTables narrow from a year,
 * to star files, to one star record, where the work is done. The computation runs in radians, but
 * PolarisTables holds degrees, and both outputs only read it.
 */
#include "almanac/polaris_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "almanac/almanac_compute.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/frames.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/star_files.h"
#include "engine/star_reduction.h"

namespace {

constexpr double kMinute = 1.0 / 60.0;  // degrees
// The constants of a0, a1 and a2 add up to 58.8' + 0.6' + 0.6' = 60', the one degree the formula
// takes off again. Changing one without the others shifts every latitude worked from the tables.
constexpr double kA0Constant = 58.8 * kMinute;
constexpr double kA1A2Constant = 0.6 * kMinute;
// a0 is computed at this latitude and a1 is the change from it, so the a1 row for 50 degrees is
// exactly its constant, 0.6', in every column.
constexpr double kReferenceLatitude = 50.0 * kRadiansPerDegree;


// Latitude less Ho, radians, for polar distance p and LHA of Polaris t
// (radians) at a latitude, from the altitude itself:
// sin Ho = sin lat cos p + cos lat sin p cos t. (The usual series,
// -p cos t + (1/2) p^2 sin^2 t tan lat, leaves 0.1' to 0.3' out when
// Polaris is two or three degrees from the pole, as in 1600 or 2500.)
double correction(double p, double t, double latitude) {
  // With p = 1 degree at latitude 50, t = 0 puts the star above the pole: Ho is 51 and the result
  // -1 degree. At t = 180 degrees it is below the pole, Ho is 49 and the result +1 degree.
  const double sinHo = std::sin(latitude) * std::cos(p) + std::cos(latitude) * std::sin(p) * std::cos(t);
  // Rounding can carry the sine just past 1 when the star is overhead, and asin would then give
  // NaN; the clamp prevents that.
  return latitude - std::asin(std::clamp(sinHo, -1.0, 1.0));
}

// The value a table gives for a column of ten degrees of LHA Aries from
// its first degree: the middle of the least and the greatest of f over
// the column (sampled every tenth of a degree), so that the largest error
// across the column is the least.
template <typename F>
double columnValue(int column, const F& f) {
  // The starting values are beyond anything f may return, so the first sample replaces both.
  double least = 1e9, greatest = -1e9;
  // k runs to 100 inclusive, so both edges of the column are sampled: column 3 covers 30.0 to 40.0
  // degrees.
  for (int k = 0; k <= 100; ++k) {
    const double v = f((10.0 * column + 0.1 * k) * kRadiansPerDegree);
    least = std::min(least, v);
    greatest = std::max(greatest, v);
  }
  // If f runs from 0.2' to 0.6' over the column, the value is 0.4' and is off by at most 0.2' at
  // either extreme; a mean of the samples could lie nearer one of them and miss the other by more.
  return 0.5 * (least + greatest);
}

// One day's place at noon, kept so that the days can be grouped by month once the year's means are
// known.
struct DayPlace {
  int month = 0;
  double sha = 0.0;           // radians
  double polarDistance = 0.0;  // radians
};

// Column 3 gives 35 degrees. The azimuth is taken at this one point, while a1 and a2 look at the
// whole width of the column.
double columnMiddle(int column) { return (10.0 * column + 5.0) * kRadiansPerDegree; }

// a0 with its sign: in the years Polaris is more than a degree from the
// pole (before about 1930 and after about 2310) it falls below 0 for some
// LHA, and is added as it is, negative.
std::string tableMinutes(double degrees) {
  // The sign is decided on the value rounded to tenths of a minute, 600 to the degree, so that
  // -0.0005 degrees (-0.3 of a tenth) prints as zero without a minus.
  const bool negative = std::lround(degrees * 600.0) < 0;
  return padLeft((negative ? "-" : "") + degreesMinutes(degrees, 0), 7);
}

// Minutes of arc to 0.1', a value that rounds to zero without a sign.
std::string tenthsOfMinute(double minutes) {
  const double rounded = std::round(minutes * 10.0) / 10.0;
  // Rounding -0.04 leaves -0.0, which equals 0.0 in the comparison but would print with its minus;
  // the literal 0.0 takes its place.
  return printedNumber("%.1f", rounded == 0.0 ? 0.0 : rounded);
}

// One page: twelve columns of ten degrees of LHA Aries.
PrintedPage pageOf(const PolarisTables& t, int firstColumn, int number, AlmanacLanguage language) {
  // firstColumn may be 24 at most: the loops below read twelve columns from it without a check,
  // and 10 * c + k has to stay under 360.
  PrintedPage page;
  page.number = number;
  page.runningHead = language == AlmanacLanguage::French
                         ? "TABLES DE LA POLAIRE " + std::to_string(t.year) +
                               ", POUR LA LATITUDE PAR LA HAUTEUR AU SEXTANT ET POUR L'AZIMUT"
                         : "POLARIS (POLE STAR) TABLES " + std::to_string(t.year) + ", FOR DETERMINING LATITUDE FROM " +
                               "SEXTANT ALTITUDE AND FOR AZIMUTH";
  std::vector<std::string> lines;
  // The row label is ten characters wide, here and in the rows below (three padded, then seven
  // blanks), which keeps the columns of eight under their headings.
  std::string head = inLanguage(language, "LHA ARIES ", "AHag B\u00c9L. ");
  std::string sub = "          ";
  for (int c = firstColumn; c < firstColumn + 12; ++c) {
    head += padLeft(printedNumber("%.0f", 10.0 * c) + "-" + printedNumber("%.0f", 10.0 * c + 9.0), 8);
    sub += padLeft("a0", 8);
  }
  lines.push_back(head);
  lines.push_back(sub);
  lines.push_back("");
  for (int k = 0; k < 10; ++k) {
    std::string line = padLeft(printedNumber("%.0f", k), 3) + "       ";
    // The row is the unit degree within the column: column 3, row 7 reads a0[37], for LHA Aries 37
    // degrees.
    for (int c = firstColumn; c < firstColumn + 12; ++c) line += padLeft(tableMinutes(t.a0[static_cast<std::size_t>(10 * c + k)]), 8);
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back("Lat.      a1");
  for (std::size_t l = 0; l < kPolarisA1Latitudes.size(); ++l) {
    std::string line = padLeft(printedNumber("%.0f", kPolarisA1Latitudes[l]), 3) + "       ";
    for (int c = firstColumn; c < firstColumn + 12; ++c) {
      line += padLeft(tenthsOfMinute(t.a1[static_cast<std::size_t>(c)][l] * 60.0), 8);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back(inLanguage(language, "Month     a2", "Mois      a2"));
  for (int m = 0; m < 12; ++m) {
    std::string line = padRight(monthShortName(language, m + 1), 3) + "       ";
    for (int c = firstColumn; c < firstColumn + 12; ++c) {
      line += padLeft(tenthsOfMinute(t.a2[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] * 60.0), 8);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back(inLanguage(language, "Lat.      AZIMUTH", "Lat.      AZIMUT"));
  for (std::size_t l = 0; l < kPolarisAzimuthLatitudes.size(); ++l) {
    std::string line = padLeft(printedNumber("%.0f", kPolarisAzimuthLatitudes[l]), 3) + "       ";
    for (int c = firstColumn; c < firstColumn + 12; ++c) {
      line += padLeft(printedNumber("%.1f", t.azimuth[static_cast<std::size_t>(c)][l]), 8);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  if (language == AlmanacLanguage::French) {
    lines.push_back("Latitude = Ho - 1 deg + a0 + a1 + a2, chacun avec son signe. a0 : par l'AHag du B\u00e9lier, en interpolant entre les degr\u00e9s ;");
    lines.push_back("a1 : par la latitude (interpol\u00e9), a2 : par le mois, tous deux dans la colonne de l'AHag du B\u00e9lier. Ho : la");
    lines.push_back("hauteur au sextant corrig\u00e9e (index, d\u00e9pression, r\u00e9fraction). Azimut en degr\u00e9s depuis le nord.");
    lines.push_back(printedNumber("La Polaire en %.0f : ", t.year) + "AHso moyen " + degreesMinutes(t.meanSha, 0) +
                    ", distance polaire moyenne " + degreesMinutes(t.meanPolarDistance, 0) + ".");
  } else {
    lines.push_back("Latitude = Ho - 1 deg + a0 + a1 + a2, each added with its sign. a0: by LHA Aries, interpolating between the degrees;");
    lines.push_back("a1: by latitude (interpolated), a2: by month, both in the column of LHA Aries. Ho: the");
    lines.push_back("sextant altitude corrected (index, dip, refraction). Azimuth in degrees from the north.");
    lines.push_back(printedNumber("Polaris for %.0f: ", t.year) + "mean SHA " + degreesMinutes(t.meanSha, 0) +
                    ", mean polar distance " + degreesMinutes(t.meanPolarDistance, 0) + ".");
  }
  TextBlock b;
  b.lines = std::move(lines);
  // The heading rows are head and sub, the first two lines pushed; a line put before or between
  // them needs this count changed too.
  b.headingRows = 2;
  fitWidth(b);
  page.stacks.push_back(PageStack{0, {b}});
  page.largestType = 9.0;
  return page;
}

}  // namespace

// Reads the star files on each call; a caller that already holds them saves that by using the next
// overload.
PolarisTables computePolarisTables(int year) { return computePolarisTables(year, readAlmanacStarFiles()); }

PolarisTables computePolarisTables(int year, const AlmanacStarFiles& files) {
  for (const NavigationListEntry& entry : files.navigationList) {
    std::string name = entry.commonName;
    // Cuts trailing blanks before the comparison. For a name of blanks alone find_last_not_of
    // gives npos, and npos + 1 wraps to 0, so the name becomes empty and does not match.
    name.erase(name.find_last_not_of(' ') + 1);
    if (name != "Polaris") continue;
    // An entry without a record in the files is passed over and the search goes on, so the
    // exception below stands for a missing record as well as a missing name.
    if (const std::optional<StarRecord> record = findStarRecord(files.records, entry.catalogueName)) {
      return computePolarisTables(year, *record);
    }
  }
  throw std::runtime_error("Polaris is not in the navigational list");
}

// Works in passes that depend on each other: the daily places first, then the year's means, then
// a0, then the monthly means, and last a1, a2 and the azimuth by column. The year's mean place is
// the reference of both a0 and a2, so the two must use the same sha and p.
PolarisTables computePolarisTables(int year, const StarRecord& polaris) {
  PolarisTables t;
  t.year = year;
  const Observer geocentre{};
  std::vector<DayPlace> days;
  CalendarDate first;
  // The calendar holds the year in 16 bits, so both year and year + 1 have to fit there.
  first.year = static_cast<int16>(year);
  first.month = 1;
  // Day 1.5 is noon. A Julian day at noon is a whole number, so steps of 1.0 gather no rounding,
  // and the loop stops before noon of the next 1 January, giving one place for each day of the
  // year.
  first.day = 1.5;
  CalendarDate next = first;
  next.year = static_cast<int16>(year + 1);
  const double from = calendarToJulianDay(first);
  const double to = calendarToJulianDay(next);
  double sumSha = 0.0, sumP = 0.0;
  for (double jd = from; jd < to; jd += 1.0) {
    const StarReductionSteps s = reduceStar(polaris, Instant::fromUT(jd), geocentre);
    DayPlace d;
    d.month = julianDayToCalendar(jd).month;
    d.sha = s.siderealHourAngle;
    d.polarDistance = kPi / 2.0 - s.apparentDeclination;
    sumSha += d.sha;
    sumP += d.polarDistance;
    days.push_back(d);
  }
  const double sha = sumSha / static_cast<double>(days.size());
  const double p = sumP / static_cast<double>(days.size());
  t.meanSha = sha * kDegreesPerRadian;
  t.meanPolarDistance = p * kDegreesPerRadian;
  for (int l = 0; l < 360; ++l) {
    // The sum may pass a full turn and is not reduced, since correction uses only its cosine.
    const double lha = l * kRadiansPerDegree + sha;
    t.a0[static_cast<std::size_t>(l)] = kA0Constant + correction(p, lha, kReferenceLatitude) * kDegreesPerRadian;
  }
  // The months' places, each its days' mean.
  std::array<double, 12> monthSha{}, monthP{};
  std::array<int, 12> count{};
  for (const DayPlace& d : days) {
    const std::size_t m = static_cast<std::size_t>(d.month - 1);
    monthSha[m] += d.sha;
    monthP[m] += d.polarDistance;
    ++count[m];
  }
  for (std::size_t m = 0; m < 12; ++m) {
    // The divisor is at least 1, so a month without days would stay at zero instead of becoming
    // NaN.
    monthSha[m] /= std::max(count[m], 1);
    monthP[m] /= std::max(count[m], 1);
  }
  for (int c = 0; c < kPolarisColumns; ++c) {
    const double lha = columnMiddle(c) + sha;
    for (std::size_t k = 0; k < kPolarisA1Latitudes.size(); ++k) {
      const double latitude = kPolarisA1Latitudes[k] * kRadiansPerDegree;
      // The two latitudes are subtracted at each LHA before the middle is taken; subtracting two
      // separate middles would pair values from different hour angles. With p = 0.6 degrees and t
      // = 90 degrees, latitude 0 gives about 0.22' less than latitude 50, so the value there is
      // about 0.38'.
      t.a1[static_cast<std::size_t>(c)][k] =
          kA1A2Constant + columnValue(c, [&](double aries) {
            return correction(p, aries + sha, latitude) - correction(p, aries + sha, kReferenceLatitude);
          }) * kDegreesPerRadian;
    }
    for (std::size_t m = 0; m < 12; ++m) {
      // Both the SHA and the polar distance change to the month's, while the latitude stays at 50
      // degrees: the tables take a2 as the same at all latitudes.
      t.a2[static_cast<std::size_t>(c)][m] =
          kA1A2Constant + columnValue(c, [&](double aries) {
            return correction(monthP[m], aries + monthSha[m], kReferenceLatitude) -
                   correction(p, aries + sha, kReferenceLatitude);
          }) * kDegreesPerRadian;
    }
    // The azimuth uses the year's mean place, so no month enters it.
    for (std::size_t k = 0; k < kPolarisAzimuthLatitudes.size(); ++k) {
      // Hour angle theta - alpha = the LHA of Polaris.
      const HorizontalPosition h =
          equatorialToHorizontal(0.0, kPi / 2.0 - p, lha, kPolarisAzimuthLatitudes[k] * kRadiansPerDegree);
      t.azimuth[static_cast<std::size_t>(c)][k] = azimuthCountedFromNorth(h.azimuth) * kDegreesPerRadian;
    }
  }
  return t;
}

std::string formatPolarisCsv(const PolarisTables& t) {
  std::string out = std::string(kPolarisHeader) + "\n";
  // Room to spare for the longest rows, such as azimuth,350,65,359.999999 with its 25 characters.
  char line[96];
  for (int l = 0; l < 360; ++l) {
    // The two commas together leave the argument field empty, so these rows have four fields like
    // the others.
    std::snprintf(line, sizeof line, "a0,%d,,%.6f\n", l, t.a0[static_cast<std::size_t>(l)]);
    out += line;
  }
  for (int c = 0; c < kPolarisColumns; ++c) {
    for (std::size_t k = 0; k < kPolarisA1Latitudes.size(); ++k) {
      std::snprintf(line, sizeof line, "a1,%d,%.0f,%.6f\n", 10 * c, kPolarisA1Latitudes[k], t.a1[static_cast<std::size_t>(c)][k]);
      out += line;
    }
  }
  for (int c = 0; c < kPolarisColumns; ++c) {
    for (std::size_t m = 0; m < 12; ++m) {
      std::snprintf(line, sizeof line, "a2,%d,%zu,%.6f\n", 10 * c, m + 1, t.a2[static_cast<std::size_t>(c)][m]);
      out += line;
    }
  }
  for (int c = 0; c < kPolarisColumns; ++c) {
    for (std::size_t k = 0; k < kPolarisAzimuthLatitudes.size(); ++k) {
      std::snprintf(line, sizeof line, "azimuth,%d,%.0f,%.6f\n", 10 * c, kPolarisAzimuthLatitudes[k],
                    t.azimuth[static_cast<std::size_t>(c)][k]);
      out += line;
    }
  }
  return out;
}

// Three pages of twelve columns cover the 36: the second begins at LHA Aries 120 degrees, the
// third at 240. The number of pages has to agree with kPolarisPageCount.
std::vector<PrintedPage> polarisPages(const PolarisTables& tables, int firstNumber, AlmanacLanguage language) {
  return {pageOf(tables, 0, firstNumber, language), pageOf(tables, 12, firstNumber + 1, language),
          pageOf(tables, 24, firstNumber + 2, language)};
}
