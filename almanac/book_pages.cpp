/*
 * Builds the title, contents and explanation pages as lines of text, one block to a page. The
 * explanation works its sights in both directions: it computes the altitude at an assumed true
 * position, undoes the corrections to get a sextant reading, rounds that to 0.1', and then reduces
 * the reading from the DR position as a reader would. The figures come from the caller's day,
 * stars and tables and from the increments table, so the examples follow the book's year. Language
 * changes the wording but not the figures.
 */
#include "almanac/book_pages.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/increments_table.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kMinute = 1.0 / 60.0;

// fmod keeps the sign of its argument, so a negative remainder needs a full turn added: -2.5 gives
// 357.5, and 362.5 gives 2.5.
double reduceDegrees(double a) {
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

std::string arcmin(double minutes) { return printedNumber("%+.1f'", std::round(minutes * 10.0) / 10.0); }
// Rounds the value itself and not just its print, so that the sums in the examples agree with the
// corrections the reader sees. Halves go away from zero: 2.25 becomes 2.3 and -2.25 becomes -2.3.
double tenths(double minutes) { return std::round(minutes * 10.0) / 10.0; }
std::string latitudeText(double degrees) { return degreesMinutes(degrees, 0) + (degrees >= 0.0 ? " N" : " S"); }
std::string longitudeText(double degrees) { return degreesMinutes(degrees, 0) + (degrees >= 0.0 ? " E" : " W"); }

// Altitude by the sine formula that the explanation page quotes. Arguments and result are in
// degrees, north positive; the hour angle may be outside 0 to 360, since only its cosine is used.
double altitudeOf(double latitude, double dec, double lha) {
  const double r = kRadiansPerDegree;
  return std::asin(std::sin(latitude * r) * std::sin(dec * r) + std::cos(latitude * r) * std::cos(dec * r) * std::cos(lha * r)) / r;
}

// Azimuth from north through east. Both atan2 arguments are the usual ones divided by cos dec,
// which is positive, so the quadrant is kept. With dec 0 and an hour angle of 90 degrees the angle
// is -90, which reduceDegrees turns into 270, due west.
double azimuthOf(double latitude, double dec, double lha) {
  const double r = kRadiansPerDegree;
  const double z = std::atan2(-std::sin(lha * r), std::cos(latitude * r) * std::tan(dec * r) - std::sin(latitude * r) * std::cos(lha * r)) / r;
  return reduceDegrees(z);
}

// The apparent altitude whose correction brings it to the observed one.
template <typename Correction>
double apparentFor(double observed, Correction correction) {
  // The correction depends on the apparent altitude being sought, so it is found by repetition:
  // start from the observed altitude, take off the correction at the current guess, and try again
  // with the result. A steady correction of +15' on 40 deg gives 39 deg 45' at the first step, and
  // the later steps only follow the change of the correction with altitude.
  double ha = observed;
  for (int step = 0; step < 6; ++step) ha = observed - correction(ha) * kMinute;
  return ha;
}

// a1 at a latitude: linear between the table's latitudes.
double a1At(const PolarisTables& t, int column, double latitude) {
  const auto& lat = kPolarisA1Latitudes;
  // k stops at the last but one latitude at the latest, so that k + 1 below is still inside the
  // table.
  std::size_t k = 0;
  while (k + 2 < lat.size() && latitude > lat[k + 1]) ++k;
  // The clamp holds a latitude beyond either end of the table at the end value instead of
  // extending the line past it.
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

PrintedPage bookTitlePage(int year, AlmanacLanguage language) {
  PrintedPage page;
  page.runningHead = "";
  page.largestType = 16.0;
  page.titlePage = true;
  const bool french = language == AlmanacLanguage::French;
  std::vector<std::string> lines = {french ? "      \u00c9PH\u00c9M\u00c9RIDES NAUTIQUES" : "       THE NAUTICAL ALMANAC",
                                    "",
                                    (french ? "         POUR L'ANN\u00c9E " : "         FOR THE YEAR ") + std::to_string(year),
                                    "",
                                    "",
                                    "",
                                    french ? "  pages quotidiennes et tables pour" : "    daily pages and the tables for",
                                    french ? "   le calcul d'une droite \u00e0 la main" : "      reducing a sight by hand",
                                    "",
                                    "",
                                    "",
                                    french ? "        calcul\u00e9es par tolmera" : "       computed by tolmera",
                                    "",
                                    "",
                                    "",
                                    french ? "  Toutes les heures en temps universel (TU)." : "  All times are Universal Time (UT)."};
  page.stacks.push_back(PageStack{0, {textBlock(lines, 0)}});
  return page;
}

PrintedPage bookContentsPage(int year, const std::vector<ContentsEntry>& entries, int number, AlmanacLanguage language) {
  PrintedPage page;
  page.number = number;
  // Even page numbers are left-hand pages, here and on the explanation page.
  page.leftHand = number % 2 == 0;
  page.runningHead = inLanguage(language, "CONTENTS ", "SOMMAIRE ") + std::to_string(year);
  page.largestType = 11.0;
  constexpr int kTitleWidth = 66;
  std::vector<std::string> lines = {padRight("", kTitleWidth) + "Pages", ""};
  for (const ContentsEntry& e : entries) {
    // An entry of a single page prints as 7, a longer one as 7-9. Padding the titles to a common
    // width lines the numbers up under the heading "Pages".
    const std::string pages = e.firstPage == e.lastPage ? std::to_string(e.firstPage)
                                                        : std::to_string(e.firstPage) + "-" + std::to_string(e.lastPage);
    lines.push_back(padRight(e.title + " ", kTitleWidth) + pages);
  }
  page.stacks.push_back(PageStack{0, {textBlock(lines, 1)}});
  return page;
}

// Needs a day whose hours reach index 17 and tables for the same year. The Sun example is written
// in every case; the Polaris example only when the star list has an entry of that name.
PrintedPage bookExplanationPage(const AlmanacDay& day, const std::vector<AlmanacStar>& stars,
                                const CorrectionYear& corrections, const PolarisTables& polaris, int number,
                                AlmanacLanguage language) {
  const bool fr = language == AlmanacLanguage::French;
  const auto T = [&](const char* english, const char* french) { return std::string(fr ? french : english); };
  PrintedPage page;
  page.number = number;
  page.leftHand = number % 2 == 0;
  page.runningHead = T("EXPLANATION", "EXPLICATION");
  page.largestType = 9.0;
  // Latitudes are north positive and longitudes east positive, so 5 deg 10' W is negative. The
  // true position lies 4' north and 5' east of the DR, which gives the sights a real difference to
  // find.
  const double drLatitude = 48.0 + 20.0 * kMinute;
  const double drLongitude = -(5.0 + 10.0 * kMinute);
  const double trueLatitude = 48.0 + 24.0 * kMinute;
  const double trueLongitude = -(5.0 + 5.0 * kMinute);
  const double indexCorrection = -1.5;  // minutes: the sextant reads 1.5' high
  const double eye = 3.0;
  const double dip = tenths(dipCorrectionMetres(eye));
  char date[64];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
  // January to March and October to December take the first semidiameter. The same flag picks the
  // table's name in the printed line, so the label and the figure stay together.
  const bool winter = day.month <= 3 || day.month >= 10;
  const double sd = winter ? corrections.sunSdOctMar : corrections.sunSdAprSep;

  // The Sun's lower limb at 10h 17m 31s UT.
  const AlmanacHour& ten = day.hours[10];
  // The row index is the second within the minute. At 15 degrees an hour 17m 31s is 1051 s, or
  // about 4 deg 22.8'.
  const double increment = incrementsForMinute(17).rows[31].sunPlanets;
  // The sum may pass 360 degrees, so it is reduced wherever an hour angle is taken from it or it
  // is printed.
  const double gha = ten.sun.gha + increment;
  // The correction is looked up by the size of d and then given its sign: a d of -0.8' takes the
  // entry for 0.8' and lowers the declination.
  const double dCorrection = std::copysign(tenths(vdCorrectionFor(std::fabs(day.sunD), 17)), day.sunD);
  const double dec = ten.sun.dec + dCorrection * kMinute;
  const auto sunCorr = [&](double ha) { return sunCorrection(ha, sd, corrections.sunHp, true); };
  const double sunTrue = altitudeOf(trueLatitude, dec, reduceDegrees(gha + trueLongitude));
  // Backwards from the true altitude to the sextant: apparentFor undoes the refraction,
  // semidiameter and parallax, then the index correction and dip are taken off. A degree has 600
  // tenths of a minute, so the last step rounds to 0.1': 40.1234 becomes 24074 / 600, or 40 deg
  // 07.4'.
  const double sunHs = std::round((apparentFor(sunTrue, sunCorr) - (indexCorrection + dip) * kMinute) * 600.0) / 600.0;
  // From here the sight is reduced forwards from the rounded reading. Ho can therefore differ from
  // sunTrue by the rounding of the reading and of the main correction, as it does in work by hand.
  const double sunHa = sunHs + (indexCorrection + dip) * kMinute;
  const double sunMain = tenths(sunCorr(sunHa));
  const double sunHo = sunHa + sunMain * kMinute;
  // West longitude is negative and is simply added: a GHA of 3 deg with 5 deg 10' W gives -2 deg
  // 10', reduced to 357 deg 50'.
  const double sunLha = reduceDegrees(gha + drLongitude);
  const double sunHc = altitudeOf(drLatitude, dec, sunLha);
  // One minute of arc is one nautical mile. A positive intercept means the observed altitude is
  // the greater and the position lies toward the Sun; the page prints the size with the word, not
  // the sign.
  const double intercept = (sunHo - sunHc) * 60.0;
  const double zn = azimuthOf(drLatitude, dec, sunLha);

  // Polaris at 17h 52m 10s UT.
  const AlmanacStar* star = nullptr;
  // The pointer refers into the caller's list and stays null when no entry matches.
  for (const AlmanacStar& s : stars) {
    if (s.name == "Polaris") star = &s;
  }
  std::vector<std::string> lines = {
      T("HOW THE TABLES ARE USED", "EMPLOI DES TABLES"),
      "",
      T("The daily pages give the GHA and Dec of the Sun, the Moon, Aries and the planets for each whole hour of UT;",
        "Les pages quotidiennes donnent l'AHvo et la D\u00e9c du Soleil, de la Lune, du B\u00e9lier et des plan\u00e8tes \u00e0 chaque heure ronde TU ;"),
      T("the increments and corrections add the minutes and seconds, and the v or d correction. The altitude",
        "les accroissements et corrections ajoutent les minutes et secondes, et la correction de v ou d. Les tables de"),
      T("correction tables bring the apparent altitude Ha (Hs with the index correction and the dip) to the",
        "correction des hauteurs m\u00e8nent de la hauteur apparente Ha (Hs corrig\u00e9e de l'index et de la d\u00e9pression) \u00e0 la"),
      T("observed altitude Ho. LHA = GHA + longitude east (- west).",
        "hauteur observ\u00e9e Ho. AHag = AHvo + longitude est (- ouest)."),
      "",
      T("A SUN SIGHT. ", "UNE OBSERVATION DU SOLEIL. ") + std::string(date) + ", 10h 17m 31s " + T("UT, DR ", "TU, estime ") +
          latitudeText(drLatitude) + " " + longitudeText(drLongitude) + T("; lower limb Hs ", " ; bord inf\u00e9rieur Hs ") +
          degreesMinutes(sunHs, 0) + ",",
      T("index correction ", "correction d'index ") + arcmin(indexCorrection) + T(", height of eye ", ", \u00e9l\u00e9vation de l'\u0153il ") +
          printedNumber("%.0f", eye) + " m.",
      "",
      T("  GHA 10h (daily page)         ", "  AHvo 10h (page quotidienne)  ") + padLeft(degreesMinutes(ten.sun.gha, 0), 9) +
          T("   Dec 10h ", "   D\u00e9c 10h ") + formatDeclination(ten.sun.dec) + "   d " + arcmin(day.sunD),
      T("  Increment 17m 31s            ", "  Accroissement 17m 31s        ") + padLeft(degreesMinutes(increment, 0), 9) +
          T("   d corr.  ", "   corr. d  ") + arcmin(dCorrection) +
          (day.sunD >= 0.0 ? T(" (d north)", " (d nord)") : T(" (d south)", " (d sud)")),
      T("  GHA                          ", "  AHvo                         ") + padLeft(degreesMinutes(reduceDegrees(gha), 0), 9) +
          T("   Dec     ", "   D\u00e9c     ") + formatDeclination(dec),
      "  Longitude                    " + padLeft(longitudeText(drLongitude), 11),
      T("  LHA                          ", "  AHag                         ") + padLeft(degreesMinutes(sunLha, 0), 9),
      "",
      "  Hs " + degreesMinutes(sunHs, 0) + T("   index corr. ", "   corr. index ") + arcmin(indexCorrection) +
          T("   dip (3 m) ", "   d\u00e9pr. (3 m) ") + arcmin(dip) + "   Ha " + degreesMinutes(sunHa, 0),
      T("  Sun lower limb, ", "  Soleil bord inf\u00e9rieur, ") +
          (winter ? T("Oct.-Mar.", "oct.-mars") : T("Apr.-Sept.", "avr.-sept.")) +
          T(" (interpolated at Ha) ", " (interpol\u00e9e \u00e0 Ha) ") + arcmin(sunMain) + "   Ho " + degreesMinutes(sunHo, 0),
      T("  Hc from DR, Dec and LHA: sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA;  Hc ",
        "  Hc par l'estime, la D\u00e9c et l'AHag : sin Hc = sin Lat sin D\u00e9c + cos Lat cos D\u00e9c cos AHag ;  Hc ") +
          degreesMinutes(sunHc, 0),
      T("  Intercept Ho - Hc ", "  Intercept Ho - Hc ") + printedNumber("%.1f", std::fabs(intercept)) +
          (fr ? std::string(" M ") + (intercept >= 0.0 ? "vers l'astre" : "oppos\u00e9") : std::string(" NM ") + (intercept >= 0.0 ? "toward" : "away")) +
          ", Zn " + printedNumber("%03.0f", zn) + " deg.",
  };
  if (star) {
    const AlmanacHour& seventeen = day.hours[17];
    // Aries has its own column because it gains on the Sun: 52m 10s is about 13 deg 04.6' for
    // Aries but 13 deg 02.5' at 15 degrees an hour.
    const double ariesIncrement = incrementsForMinute(52).rows[10].aries;
    const double ariesGha = reduceDegrees(seventeen.ariesGha + ariesIncrement);
    const double lhaAries = reduceDegrees(ariesGha + drLongitude);
    // A star's GHA is the GHA of Aries plus its SHA. The true position is used here, while
    // lhaAries above takes the DR longitude, which is all a navigator would know.
    const double trueAltitude = altitudeOf(trueLatitude, star->dec, reduceDegrees(ariesGha + trueLongitude + star->sha));
    const auto starCorr = [](double ha) { return starCorrection(ha); };
    // The same way back to a sextant reading as for the Sun, with the stars' correction in place
    // of the lower limb's.
    const double hs = std::round((apparentFor(trueAltitude, starCorr) - (indexCorrection + dip) * kMinute) * 600.0) / 600.0;
    const double ha = hs + (indexCorrection + dip) * kMinute;
    const double main = tenths(starCorrection(ha));
    const double ho = ha + main * kMinute;
    // a0 is tabulated for each whole degree and interpolated between neighbours, with the index
    // wrapping at the end: 359.4 takes entry 359 plus 0.4 of the step to entry 0.
    const int whole = static_cast<int>(std::floor(lhaAries));
    const double fraction = lhaAries - whole;
    const double a0 = polaris.a0[static_cast<std::size_t>(whole)] +
                      fraction * (polaris.a0[static_cast<std::size_t>((whole + 1) % 360)] - polaris.a0[static_cast<std::size_t>(whole)]);
    // a1 and a2 share columns of ten degrees of LHA Aries: 127 falls in column 12, which the page
    // names 120-129.
    const int column = whole / 10;
    const double a1 = a1At(polaris, column, drLatitude);
    // Months count from 1 and the array from 0, so January is entry 0.
    const double a2 = polaris.a2[static_cast<std::size_t>(column)][static_cast<std::size_t>(day.month - 1)];
    // The three terms are in degrees. Each is rounded to 0.1' before it is added, to match the
    // figures printed above the result, and the sum is a latitude in degrees.
    const double latitude = ho - 1.0 + tenths(a0 * 60.0) * kMinute + tenths(a1 * 60.0) * kMinute + tenths(a2 * 60.0) * kMinute;
    std::vector<std::string> more = {
        "",
        T("A POLARIS SIGHT. The same day, 17h 52m 10s UT, DR longitude ",
          "UNE OBSERVATION DE LA POLAIRE. Le m\u00eame jour, 17h 52m 10s TU, longitude estim\u00e9e ") +
            longitudeText(drLongitude) + T("; Hs ", " ; Hs ") + degreesMinutes(hs, 0) +
            T(", index correction ", ", correction d'index ") + arcmin(indexCorrection) + ", 3 m.",
        "",
        T("  GHA Aries 17h (daily page)   ", "  AHvo B\u00e9lier 17h (page quot.) ") + padLeft(degreesMinutes(seventeen.ariesGha, 0), 9),
        T("  Increment 52m 10s (Aries)    ", "  Accroiss. 52m 10s (B\u00e9lier)   ") + padLeft(degreesMinutes(ariesIncrement, 0), 9),
        "  Longitude                    " + padLeft(longitudeText(drLongitude), 11),
        T("  LHA Aries                    ", "  AHag B\u00e9lier                  ") + padLeft(degreesMinutes(lhaAries, 0), 9),
        "",
        "  Hs " + degreesMinutes(hs, 0) + T("   index corr. ", "   corr. index ") + arcmin(indexCorrection) +
            T("   dip (3 m) ", "   d\u00e9pr. (3 m) ") + arcmin(dip) + "   Ha " + degreesMinutes(ha, 0) +
            T("   stars' corr. ", "   corr. \u00e9toiles ") + arcmin(main) + "   Ho " + degreesMinutes(ho, 0),
        T("  Polaris tables, column ", "  Tables de la Polaire, colonne ") + std::to_string(column * 10) + "-" +
            std::to_string(column * 10 + 9) + ": a0 " + degreesMinutes(a0, 0) + T(" (interpolated)   a1 (Lat. 48) ", " (interpol\u00e9)   a1 (Lat. 48) ") +
            printedNumber("%.1f'", tenths(a1 * 60.0)) + "   a2 (" + std::string(monthShortName(language, day.month)) + ") " +
            printedNumber("%.1f'", tenths(a2 * 60.0)),
        "  Latitude = Ho - 1 deg + a0 + a1 + a2 = " + latitudeText(latitude) + T("   (true latitude ", "   (latitude vraie ") +
            latitudeText(trueLatitude) + ")",
    };
    // These lines go in before the closing text, so that without Polaris the page runs straight
    // from the Sun sight to the notes on the pages.
    lines.insert(lines.end(), more.begin(), more.end());
  }
  std::vector<std::string> tail = fr ? std::vector<std::string>{
      "",
      "LES PAGES. Chaque double page des pages quotidiennes porte trois jours : \u00e0 gauche le B\u00e9lier, les plan\u00e8tes et les",
      "\u00e9toiles (AHso et D\u00e9c du jour du milieu, avec leur num\u00e9ro dans la liste des navigateurs) ; \u00e0 droite le Soleil",
      "et la Lune, le cr\u00e9puscule, le lever et le coucher du Soleil aux latitudes types pour les trois jours, le lever et",
      "le coucher de la Lune pour eux et le lendemain, l'\u00e9quation du temps, les passages au m\u00e9ridien, l'\u00e2ge,",
      "la phase et le demi-diam\u00e8tre de la Lune. v : l'exc\u00e8s de la variation horaire de l'AHvo sur 15 deg (la Lune : 14 deg 19.0') ;",
      "d : la variation horaire de la D\u00e9c. Les ph\u00e9nom\u00e8nes sont pour le m\u00e9ridien de Greenwich ; \u00e0 une autre longitude un lever",
      "de la Lune tombe plus tard d'environ la variation du jour fois longitude / 360. Dans la forme texte une double page",
      "s'imprime en ses deux pages, celle de gauche puis celle de droite, chacune de 132 colonnes.",
  } : std::vector<std::string>{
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
  // One heading row: the title line at the top of the text.
  page.stacks.push_back(PageStack{0, {textBlock(lines, 1)}});
  return page;
}
