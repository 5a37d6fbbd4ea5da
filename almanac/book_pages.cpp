#include "almanac/book_pages.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/increments_table.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kMinute = 1.0 / 60.0;

double reduceDegrees(double a) {
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

std::string arcmin(double minutes) { return printedNumber("%+.1f'", std::round(minutes * 10.0) / 10.0); }
double tenths(double minutes) { return std::round(minutes * 10.0) / 10.0; }
std::string latitudeText(double degrees) { return degreesMinutes(degrees, 0) + (degrees >= 0.0 ? " N" : " S"); }
std::string longitudeText(double degrees) { return degreesMinutes(degrees, 0) + (degrees >= 0.0 ? " E" : " W"); }

double altitudeOf(double latitude, double dec, double lha) {
  const double r = kRadiansPerDegree;
  return std::asin(std::sin(latitude * r) * std::sin(dec * r) + std::cos(latitude * r) * std::cos(dec * r) * std::cos(lha * r)) / r;
}

double azimuthOf(double latitude, double dec, double lha) {
  const double r = kRadiansPerDegree;
  const double z = std::atan2(-std::sin(lha * r), std::cos(latitude * r) * std::tan(dec * r) - std::sin(latitude * r) * std::cos(lha * r)) / r;
  return reduceDegrees(z);
}

// The apparent altitude whose correction brings it to the observed one.
template <typename Correction>
double apparentFor(double observed, Correction correction) {
  double ha = observed;
  for (int step = 0; step < 6; ++step) ha = observed - correction(ha) * kMinute;
  return ha;
}

// a1 at a latitude: linear between the table's latitudes.
double a1At(const PolarisTables& t, int column, double latitude) {
  const auto& lat = kPolarisA1Latitudes;
  std::size_t k = 0;
  while (k + 2 < lat.size() && latitude > lat[k + 1]) ++k;
  const double f = std::clamp((latitude - lat[k]) / (lat[k + 1] - lat[k]), 0.0, 1.0);
  const auto& row = t.a1[static_cast<std::size_t>(column)];
  return row[k] + f * (row[k + 1] - row[k]);
}

// Prose: its blank lines are space, not rules.
TextBlock textBlock(std::vector<std::string> lines, int headingRows) {
  TextBlock b;
  for (std::string& line : lines) {
    if (line.empty()) line = kHalfLineGap;
  }
  b.lines = std::move(lines);
  b.headingRows = headingRows;
  fitWidth(b);
  return b;
}

}  // namespace

PrintedPage bookTitlePage(int year) {
  PrintedPage page;
  page.runningHead = "";
  page.largestType = 16.0;
  page.titlePage = true;
  std::vector<std::string> lines = {"       THE NAUTICAL ALMANAC",
                                    "",
                                    "         FOR THE YEAR " + std::to_string(year),
                                    "",
                                    "",
                                    "",
                                    "    daily pages and the tables for",
                                    "      reducing a sight by hand",
                                    "",
                                    "",
                                    "",
                                    "       computed by tolmera",
                                    "",
                                    "",
                                    "",
                                    "  All times are Universal Time (UT)."};
  page.stacks.push_back(PageStack{0, {textBlock(lines, 0)}});
  return page;
}

PrintedPage bookContentsPage(int year, const std::vector<ContentsEntry>& entries, int number) {
  PrintedPage page;
  page.number = number;
  page.leftHand = number % 2 == 0;
  page.runningHead = "CONTENTS " + std::to_string(year);
  page.largestType = 11.0;
  std::vector<std::string> lines = {padRight("", 52) + "Pages", ""};
  for (const ContentsEntry& e : entries) {
    const std::string pages = e.firstPage == e.lastPage ? std::to_string(e.firstPage)
                                                        : std::to_string(e.firstPage) + "-" + std::to_string(e.lastPage);
    lines.push_back(padRight(e.title + " ", 52) + pages);
  }
  page.stacks.push_back(PageStack{0, {textBlock(lines, 1)}});
  return page;
}

PrintedPage bookExplanationPage(const AlmanacDay& day, const std::vector<AlmanacStar>& stars,
                                const CorrectionYear& corrections, const PolarisTables& polaris, int number) {
  PrintedPage page;
  page.number = number;
  page.leftHand = number % 2 == 0;
  page.runningHead = "EXPLANATION";
  page.largestType = 9.0;
  const double drLatitude = 48.0 + 20.0 * kMinute;
  const double drLongitude = -(5.0 + 10.0 * kMinute);
  const double trueLatitude = 48.0 + 24.0 * kMinute;
  const double trueLongitude = -(5.0 + 5.0 * kMinute);
  const double indexCorrection = -1.5;  // minutes: the sextant reads 1.5' high
  const double eye = 3.0;
  const double dip = tenths(dipCorrectionMetres(eye));
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
  const bool winter = day.month <= 3 || day.month >= 10;
  const double sd = winter ? corrections.sunSdOctMar : corrections.sunSdAprSep;

  // The Sun's lower limb at 10h 17m 31s UT.
  const AlmanacHour& ten = day.hours[10];
  const double increment = incrementsForMinute(17).rows[31].sunPlanets;
  const double gha = ten.sun.gha + increment;
  const double dCorrection = std::copysign(tenths(vdCorrectionFor(std::fabs(day.sunD), 17)), day.sunD);
  const double dec = ten.sun.dec + dCorrection * kMinute;
  const auto sunCorr = [&](double ha) { return sunCorrection(ha, sd, corrections.sunHp, true); };
  const double sunTrue = altitudeOf(trueLatitude, dec, reduceDegrees(gha + trueLongitude));
  const double sunHs = std::round((apparentFor(sunTrue, sunCorr) - (indexCorrection + dip) * kMinute) * 600.0) / 600.0;
  const double sunHa = sunHs + (indexCorrection + dip) * kMinute;
  const double sunMain = tenths(sunCorr(sunHa));
  const double sunHo = sunHa + sunMain * kMinute;
  const double sunLha = reduceDegrees(gha + drLongitude);
  const double sunHc = altitudeOf(drLatitude, dec, sunLha);
  const double intercept = (sunHo - sunHc) * 60.0;
  const double zn = azimuthOf(drLatitude, dec, sunLha);

  // Polaris at 17h 52m 10s UT.
  const AlmanacStar* star = nullptr;
  for (const AlmanacStar& s : stars) {
    if (s.name == "Polaris") star = &s;
  }
  std::vector<std::string> lines = {
      "HOW THE TABLES ARE USED",
      "",
      "The daily pages give the GHA and Dec of the Sun, the Moon, Aries and the planets for each whole hour of UT;",
      "the increments and corrections add the minutes and seconds, and the v or d correction. The altitude",
      "correction tables bring the apparent altitude Ha (Hs with the index correction and the dip) to the",
      "observed altitude Ho. LHA = GHA + longitude east (- west).",
      "",
      "A SUN SIGHT. " + std::string(date) + ", 10h 17m 31s UT, DR " + latitudeText(drLatitude) + " " +
          longitudeText(drLongitude) + "; lower limb Hs " + degreesMinutes(sunHs, 0) + ",",
      "index correction " + arcmin(indexCorrection) + ", height of eye " + printedNumber("%.0f", eye) + " m.",
      "",
      "  GHA 10h (daily page)         " + padLeft(degreesMinutes(ten.sun.gha, 0), 9) + "   Dec 10h " + formatDeclination(ten.sun.dec) +
          "   d " + arcmin(day.sunD),
      "  Increment 17m 31s            " + padLeft(degreesMinutes(increment, 0), 9) + "   d corr.  " + arcmin(dCorrection) +
          (day.sunD >= 0.0 ? " (d north)" : " (d south)"),
      "  GHA                          " + padLeft(degreesMinutes(reduceDegrees(gha), 0), 9) + "   Dec     " + formatDeclination(dec),
      "  Longitude                    " + padLeft(longitudeText(drLongitude), 11),
      "  LHA                          " + padLeft(degreesMinutes(sunLha, 0), 9),
      "",
      "  Hs " + degreesMinutes(sunHs, 0) + "   index corr. " + arcmin(indexCorrection) + "   dip (3 m) " + arcmin(dip) +
          "   Ha " + degreesMinutes(sunHa, 0),
      "  Sun lower limb, " + std::string(winter ? "Oct.-Mar." : "Apr.-Sept.") + " (interpolated at Ha) " + arcmin(sunMain) +
          "   Ho " + degreesMinutes(sunHo, 0),
      "  Hc from DR, Dec and LHA: sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA;  Hc " + degreesMinutes(sunHc, 0),
      "  Intercept Ho - Hc " + printedNumber("%.1f", std::fabs(intercept)) + " NM " + (intercept >= 0.0 ? "toward" : "away") +
          ", Zn " + printedNumber("%03.0f", zn) + " deg.",
  };
  if (star) {
    const AlmanacHour& seventeen = day.hours[17];
    const double ariesIncrement = incrementsForMinute(52).rows[10].aries;
    const double ariesGha = reduceDegrees(seventeen.ariesGha + ariesIncrement);
    const double lhaAries = reduceDegrees(ariesGha + drLongitude);
    const double trueAltitude = altitudeOf(trueLatitude, star->dec, reduceDegrees(ariesGha + trueLongitude + star->sha));
    const auto starCorr = [](double ha) { return starCorrection(ha); };
    const double hs = std::round((apparentFor(trueAltitude, starCorr) - (indexCorrection + dip) * kMinute) * 600.0) / 600.0;
    const double ha = hs + (indexCorrection + dip) * kMinute;
    const double main = tenths(starCorrection(ha));
    const double ho = ha + main * kMinute;
    const int whole = static_cast<int>(std::floor(lhaAries));
    const double fraction = lhaAries - whole;
    const double a0 = polaris.a0[static_cast<std::size_t>(whole)] +
                      fraction * (polaris.a0[static_cast<std::size_t>((whole + 1) % 360)] - polaris.a0[static_cast<std::size_t>(whole)]);
    const int column = whole / 10;
    const double a1 = a1At(polaris, column, drLatitude);
    const double a2 = polaris.a2[static_cast<std::size_t>(column)][static_cast<std::size_t>(day.month - 1)];
    const double latitude = ho - 1.0 + tenths(a0 * 60.0) * kMinute + tenths(a1 * 60.0) * kMinute + tenths(a2 * 60.0) * kMinute;
    std::vector<std::string> more = {
        "",
        "A POLARIS SIGHT. The same day, 17h 52m 10s UT, DR longitude " + longitudeText(drLongitude) + "; Hs " +
            degreesMinutes(hs, 0) + ", index correction " + arcmin(indexCorrection) + ", 3 m.",
        "",
        "  GHA Aries 17h (daily page)   " + padLeft(degreesMinutes(seventeen.ariesGha, 0), 9),
        "  Increment 52m 10s (Aries)    " + padLeft(degreesMinutes(ariesIncrement, 0), 9),
        "  Longitude                    " + padLeft(longitudeText(drLongitude), 11),
        "  LHA Aries                    " + padLeft(degreesMinutes(lhaAries, 0), 9),
        "",
        "  Hs " + degreesMinutes(hs, 0) + "   index corr. " + arcmin(indexCorrection) + "   dip (3 m) " + arcmin(dip) +
            "   Ha " + degreesMinutes(ha, 0) + "   stars' corr. " + arcmin(main) + "   Ho " + degreesMinutes(ho, 0),
        "  Polaris tables, column " + std::to_string(column * 10) + "-" + std::to_string(column * 10 + 9) + ": a0 " +
            degreesMinutes(a0, 0) + " (interpolated)   a1 (Lat. 48) " + printedNumber("%.1f'", tenths(a1 * 60.0)) + "   a2 (" +
            std::string(kMonthShortNames[day.month - 1]) + ") " + printedNumber("%.1f'", tenths(a2 * 60.0)),
        "  Latitude = Ho - 1 deg + a0 + a1 + a2 = " + latitudeText(latitude) + "   (true latitude " + latitudeText(trueLatitude) + ")",
    };
    lines.insert(lines.end(), more.begin(), more.end());
  }
  std::vector<std::string> tail = {
      "",
      "THE PAGES. Each opening of the daily pages holds three days: at the left Aries, the planets and the",
      "stars (SHA and Dec for the middle day, with their numbers in the navigators' list); at the right the Sun",
      "and the Moon, twilight, sunrise and sunset at the standard latitudes for the three days, moonrise and",
      "moonset for them and the day after, the equation of time, the meridian passages, and the Moon's age,",
      "phase and semidiameter. v: the excess of the hourly change of GHA over 15 deg (the Moon: 14 deg 19.0');",
      "d: the hourly change of Dec. Events are for the Greenwich meridian; at another longitude a moonrise",
      "falls later by about the day's change times longitude / 360. In the text form an opening prints as its",
      "two pages, the left one and then the right, each of 132 columns.",
  };
  lines.insert(lines.end(), tail.begin(), tail.end());
  page.stacks.push_back(PageStack{0, {textBlock(lines, 1)}});
  return page;
}
