/*
 * Computes the altitude correction tables by running the engine's own sight reduction on bodies
 * described only by semidiameter and parallax, then sets them as four printed pages or as CSV
 * rows. correctionYearOf comes first: it gathers the year's solar means and monthly planet
 * parallaxes that both outputs need. The correction functions find the parallax with parallaxAt
 * where the body has one, and most go through reducedCorrection for the difference between
 * observed and apparent altitude. Pages and CSV walk the same argument lists and call the same
 * functions, so they differ in decimals and not in values.
 */
#include "almanac/altitude_corrections_table.h"

#include <cmath>
#include <cstdio>

#include "bodies/moon_ephemeris.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/body.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/sight_observation.h"
#include "engine/sight_reduction.h"

namespace {

// Minutes in this file's names are minutes of arc, the unit of the corrections, semidiameters and
// parallaxes passed in and out.
constexpr double kRadiansPerMinute = kRadiansPerArcsecond * 60.0;
constexpr double kMinutesPerRadian = 1.0 / kRadiansPerMinute;

// The apparent altitudes of the Sun's, the stars' and the planets' table,
// degrees: close where the refraction changes fast.
std::vector<double> mainAltitudes() {
  // The loops count whole minutes or degrees, so no step error builds up, and each stops short of
  // where the next begins, so no altitude appears twice. They give 73 rows.
  std::vector<double> a;
  for (int m = 0; m < 60; m += 5) a.push_back(m / 60.0);
  for (int m = 60; m < 180; m += 10) a.push_back(m / 60.0);
  for (int m = 180; m < 300; m += 15) a.push_back(m / 60.0);
  for (int m = 300; m < 600; m += 30) a.push_back(m / 60.0);
  for (int d = 10; d < 20; ++d) a.push_back(d);
  for (int d = 20; d < 40; d += 2) a.push_back(d);
  for (int d = 40; d <= 90; d += 5) a.push_back(d);
  return a;
}

// The Moon's apparent altitudes: every half degree to 5, every degree to
// 20, every two to 90.
std::vector<double> moonAltitudes() {
  // The upper bounds are exclusive except the last, so 5 and 20 degrees appear once and 90 is
  // included: 10 + 15 + 36 = 61 rows.
  std::vector<double> a;
  for (int h = 0; h < 10; ++h) a.push_back(h * 0.5);
  for (int d = 5; d < 20; ++d) a.push_back(d);
  for (int d = 20; d <= 90; d += 2) a.push_back(d);
  return a;
}

std::vector<double> moonHps() {
  std::vector<double> hp;
  // 54.0 to 61.5 in half minutes, 16 columns.
  for (int k = 0; k < 16; ++k) hp.push_back(54.0 + 0.5 * k);
  return hp;
}

// These lists serve the page builders and altitudeCorrectionCells alike, so a value added here
// adds a row or column to the page and rows to the CSV.
const std::vector<double> kRefractionAltitudes = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7,
                                                  8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 50};
const std::vector<double> kTemperatures = {-20, -10, 0, 10, 20, 30, 40};
const std::vector<double> kPressures = {970, 980, 990, 1000, 1010, 1020, 1030, 1040, 1050};
const std::vector<double> kDipMetres = {1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  6,  7,  8,  9,  10, 11, 12,
                                        13, 14,  15, 16,  18, 20,  22, 24,  26, 28, 30, 35, 40, 45, 50};
const std::vector<double> kDipFeet = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                      34, 36, 38, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 125, 150};
const std::vector<double> kPlanetAltitudes = {0, 10, 20, 30, 40, 50, 60, 70, 80};


// A body's parallax in altitude and the ratio of its distance from the
// observer to its distance from the Earth's centre, at a topocentric
// altitude (radians), from the sine of its horizontal parallax: the
// engine's rigorous topocentric correction of the Moon, for an observer on
// the equator and a body on the equator west of the meridian. The
// geocentric hour angle is found by a few steps from the topocentric one.
struct Parallax {
  double inAltitude = 0.0;  // radians, geocentric less topocentric altitude
  // Below 1 for a body high in the sky, which is nearer to the observer than to the Earth's
  // centre; moonCorrection divides by it to enlarge the semidiameter.
  double distanceRatio = 1.0;
};
Parallax parallaxAt(double sinParallax, double topocentricAltitude) {
  // In this geometry altitude is 90 degrees less the hour angle, so the search has one unknown.
  // The guess ignores parallax.
  double hourAngle = kPi / 2.0 - topocentricAltitude;  // geocentric, first guess
  Parallax p;
  for (int step = 0; step < 8; ++step) {
    // alpha and delta are set afresh in each step because the call writes the topocentric place
    // back into alpha; carrying that over would apply the parallax twice.
    double alpha = -hourAngle;
    double delta = 0.0;
    p.distanceRatio = applyMoonTopocentricCorrection(sinParallax, 0.0, 1.0, 0.0, alpha, delta);
    const double topocentricHourAngle = reduceAngleSigned(-alpha);
    // The miss in altitude is added to the hour angle, since a body that came out too high must
    // move further from the meridian. At altitude 0 with a parallax of 57', the first pass puts
    // the body about 57' below the horizon and the hour angle drops to about 89 degrees 03', from
    // which inAltitude comes out near 57'. The eight steps are fixed; convergence is not tested.
    hourAngle += (kPi / 2.0 - topocentricHourAngle) - topocentricAltitude;
  }
  p.inAltitude = (kPi / 2.0 - hourAngle) - topocentricAltitude;
  return p;
}

// The Moon's distance (km) at a horizontal parallax (radians): the
// engine's parallax of a distance, inverted by the ratio of the sines.
double moonDistanceAt(double hp) {
  double distance = 384400.0;
  // The sine of the parallax goes nearly as the inverse of the distance, so a sine 1% too large
  // lengthens the distance by 1%. The repeats take up what departs from that rule. hp must not be
  // zero, as its sine is the divisor.
  for (int step = 0; step < 3; ++step) distance *= std::sin(computeMoonParallax(distance)) / std::sin(hp);
  return distance;
}

// Ho - Ha of the sight reduction, minutes of arc, for a body of that
// semidiameter and parallax in altitude (radians) seen at Ha (degrees), in
// the air given.
double reducedCorrection(double apparentAltitude, double semidiameter, double parallax, SightInput::Limb limb,
                         double temperatureC = kStandardTemperatureC, double pressureHpa = kStandardPressureHpa) {
  // Only semidiameter and parallax are set; the other fields keep their defaults. Ha goes in as
  // the sextant altitude with no height of eye given, so the dip stays a table of its own.
  SightedBody body;
  body.semidiameter = semidiameter;
  body.altitudeParallax = parallax;
  SightInput input;
  input.sextantAltitude = apparentAltitude * kRadiansPerDegree;
  input.limb = limb;
  input.temperatureC = temperatureC;
  input.pressureHpa = pressureHpa;
  const SightResult r = reduceSightOf(body, input);
  // Ha as the reduction holds it (single precision degrees).
  const double ha = static_cast<double>(static_cast<float>(apparentAltitude)) * kRadiansPerDegree;
  // Both terms carry the same single precision rounding of Ha, which cancels here; subtracting the
  // unrounded altitude would leave it in the correction.
  return (r.observedAltitude - ha) * kMinutesPerRadian;
}

// parallaxAt wants the altitude freed of refraction, so the standard air's refraction at Ha is
// taken off first.
double topocentricAltitudeOf(double apparentAltitude) {
  const double ha = apparentAltitude * kRadiansPerDegree;
  return ha - refractionForAir(ha, kStandardTemperatureC, kStandardPressureHpa);
}

double sunCorrectionAt(double ha, double sd, double hp, bool lower) {
  return sunCorrection(ha, sd, hp, lower);
}

Instant midMonth(int year, int month) {
  CalendarDate c;
  c.year = static_cast<int16>(year);
  c.month = static_cast<int16>(month);
  // Day 15.0 is the start of the 15th, 0h UT. The year is narrowed to int16 above and must fit it.
  c.day = 15.0;
  return Instant::fromUT(calendarToJulianDay(c));
}

std::string minutes(double value) {
  const double rounded = std::round(value * 10.0) / 10.0;
  // Catches negative zero as well, so 0.04 and -0.04 both print "0.0"; other values carry their
  // sign, which tells the user whether to add or subtract.
  if (rounded == 0.0) return "0.0";
  return printedNumber("%+.1f", rounded);
}

std::string altitudeLabel(double degrees) {
  // Rounding to whole minutes before the split undoes the inexact m / 60.0 of the altitude lists:
  // 5/60 gives 5 again and prints " 0 05".
  const long m = std::lround(degrees * 60.0);
  char text[24];
  std::snprintf(text, sizeof text, "%2ld %02ld", m / 60, m % 60);
  return text;
}

// headingRows is the number of title rows at the top, 0 for a block of notes. fitWidth has to run
// on the finished text, because sunStarsPage places its dip columns by the block's width.
TextBlock lines(std::vector<std::string> text, int headingRows) {
  TextBlock b;
  b.lines = std::move(text);
  b.headingRows = headingRows;
  fitWidth(b);
  return b;
}

PrintedPage sunStarsPage(const CorrectionYear& y, int number, AlmanacLanguage l) {
  PrintedPage page;
  page.number = number;
  page.runningHead = inLanguage(l, "ALTITUDE CORRECTION TABLES  SUN, STARS, PLANETS, DIP  ",
                                "TABLES DE CORRECTION DES HAUTEURS  SOLEIL, \u00c9TOILES, PLAN\u00c8TES, D\u00c9PRESSION  ") +
                     std::to_string(y.year);
  // Three title rows and then an empty line, which is where the PDF draws a rule across the block;
  // the block is therefore made with 3 heading rows.
  std::vector<std::string> t = {
      inLanguage(l, "  App.      OCT.-MAR. SUN       APR.-SEPT. SUN      STARS",
                 "  Haut.     OCT.-MARS SOLEIL    AVR.-SEPT. SOLEIL   \u00c9TOILES"),
      inLanguage(l, "  alt.     Lower    Upper      Lower    Upper     PLANETS",
                 "  app.     Bord     Bord       Bord     Bord      PLAN\u00c8TES"),
      inLanguage(l, "           limb     limb       limb     limb", "           inf.     sup.       inf.     sup."),
      ""};
  int row = 0;
  // The order of the calls must match the titles above: lower and upper limb with the October to
  // March semidiameter, the same with the April to September one, then the stars.
  for (double ha : mainAltitudes()) {
    t.push_back(" " + altitudeLabel(ha) + "    " + padLeft(minutes(sunCorrectionAt(ha, y.sunSdOctMar, y.sunHp, true)), 5) +
                "    " + padLeft(minutes(sunCorrectionAt(ha, y.sunSdOctMar, y.sunHp, false)), 5) + "      " +
                padLeft(minutes(sunCorrectionAt(ha, y.sunSdAprSep, y.sunHp, true)), 5) + "    " +
                padLeft(minutes(sunCorrectionAt(ha, y.sunSdAprSep, y.sunHp, false)), 5) + "      " +
                padLeft(minutes(starCorrection(ha)), 5));
    // A half-line gap follows every sixth row to guide the eye; with 73 rows the last gap falls
    // after row 72, so one row stands alone below it.
    if (++row % 6 == 0) t.push_back(kHalfLineGap);
  }
  t.push_back("");
  // Both languages add four lines, which keeps the page the same height in either.
  if (l == AlmanacLanguage::French) {
    t.push_back("Argument Ha, la hauteur apparente : la hauteur au sextant");
    t.push_back("corrig\u00e9e de l'erreur de l'index et de la d\u00e9pression. Ho = Ha + corr.");
    t.push_back(printedNumber("DM du Soleil %.1f' (oct.-mars), ", y.sunSdOctMar) + printedNumber("%.1f' (avr.-sept.) ;", y.sunSdAprSep));
    t.push_back("air 10 C, 1010 hPa (sinon ajouter la r\u00e9fraction additionnelle).");
  } else {
    t.push_back("Argument Ha, the apparent altitude: the sextant altitude");
    t.push_back("after the index correction and the dip. Ho = Ha + corr.");
    t.push_back(printedNumber("Sun's SD %.1f' (Oct.-Mar.), ", y.sunSdOctMar) + printedNumber("%.1f' (Apr.-Sept.);", y.sunSdAprSep));
    t.push_back("air 10 C, 1010 hPa (else add the additional refraction).");
  }
  PageStack left{0, {lines(t, 3)}};

  const char* heightDip = inLanguage(l, "  Ht.    Dip", "  \u00c9l.   D\u00e9pr.");
  std::vector<std::string> dip = {inLanguage(l, "DIP (metres)", "D\u00c9PR. (m)"), heightDip, ""};
  for (double m : kDipMetres) dip.push_back(padLeft(printedNumber("%.1f", m), 5) + "  " + padLeft(minutes(dipCorrectionMetres(m)), 5));
  std::vector<std::string> feet = {inLanguage(l, "DIP (feet)", "D\u00c9PR. (pieds)"), heightDip, ""};
  // Heights in feet are converted and go through the metric function, so the two dip tables rest
  // on one formula.
  for (double f : kDipFeet) feet.push_back(padLeft(printedNumber("%.0f", f), 5) + "  " + padLeft(minutes(dipCorrectionMetres(f * kMetresPerFoot)), 5));
  feet.push_back("");
  feet.push_back(inLanguage(l, "Height of eye; the dip", "\u00c9l\u00e9vation de l'\u0153il ;"));
  feet.push_back(inLanguage(l, "is added to Hs with its", "la d\u00e9pression s'ajoute"));
  feet.push_back(inLanguage(l, "sign.", "\u00e0 Hs avec son signe."));
  // The dip columns start three characters right of the main table, wherever its longest line
  // ends, so a longer note pushes them outward.
  const int dipColumn = left.blocks[0].width + 3;
  page.stacks.push_back(left);
  page.stacks.push_back(PageStack{dipColumn, {lines(dip, 2)}});
  // A dip row is 5 + 2 + 5 = 12 characters, so the step of 15 leaves three between the two tables.
  page.stacks.push_back(PageStack{dipColumn + 15, {lines(feet, 2)}});
  page.dividers = true;
  return page;
}

PrintedPage planetsAirPage(const CorrectionYear& y, int number, AlmanacLanguage l) {
  PrintedPage page;
  page.number = number;
  page.runningHead = inLanguage(l, "ALTITUDE CORRECTION TABLES  VENUS, MARS, ADDITIONAL REFRACTION  ",
                                "TABLES DE CORRECTION DES HAUTEURS  V\u00c9NUS, MARS, R\u00c9FRACTION ADDITIONNELLE  ") +
                     std::to_string(y.year);
  std::vector<PageStack> stacks;
  // Builds one planet's block, a row per month. The array counts months from 0 while
  // monthShortName takes them from 1.
  auto planetBlock = [&](const char* name, const std::array<double, 12>& hp) {
    std::string top = std::string(name) + inLanguage(l, "  additional corr. by App. alt.", "  corr. additionnelle par haut. app.");
    std::string head = inLanguage(l, "Month  HP  ", "Mois   PH  ");
    for (double a : kPlanetAltitudes) head += padLeft(printedNumber("%.0f", a), 5);
    std::vector<std::string> t = {top, head, ""};
    for (int m = 0; m < 12; ++m) {
      std::string line = padRight(monthShortName(l, m + 1), 3) + "  " + padLeft(printedNumber("%.1f", hp[static_cast<std::size_t>(m)]), 4) + " ";
      // The HP column is rounded to 0.1' but the corrections use the unrounded value, so working
      // from the printed HP may give a different last digit.
      for (double a : kPlanetAltitudes) line += padLeft(minutes(planetParallaxCorrection(a, hp[static_cast<std::size_t>(m)])), 5);
      t.push_back(line);
    }
    return lines(t, 2);
  };
  TextBlock venus = planetBlock(inLanguage(l, "VENUS", "V\u00c9NUS"), y.venusHp);
  TextBlock mars = planetBlock("MARS", y.marsHp);
  TextBlock use = l == AlmanacLanguage::French
                      ? lines({"S'ajoute \u00e0 la correction des \u00e9toiles et plan\u00e8tes : la", "parallaxe en hauteur de la plan\u00e8te pour sa PH au", "milieu du mois (sa phase n'est pas prise en compte)."}, 0)
                      : lines({"Added to the stars' and planets' correction: the", "planet's parallax in altitude for its HP of the", "month's middle (its phase is not allowed for)."}, 0);

  // The temperature flag chooses both the column heading format and the function called; it must
  // agree with the list passed in values, or pressures would be read as temperatures.
  auto airBlock = [&](const std::string& title, const std::vector<double>& values, bool temperature) {
    std::string head = inLanguage(l, " App.  ", " Haut. ");
    for (double v : values) head += padLeft(printedNumber(temperature ? "%+.0fC" : "%.0f", v), 6);
    std::vector<std::string> t = {title, head, ""};
    int row = 0;
    for (double ha : kRefractionAltitudes) {
      std::string line = altitudeLabel(ha) + "  ";
      for (double v : values) line += padLeft(minutes(temperature ? temperatureCorrection(ha, v) : pressureCorrection(ha, v)), 6);
      t.push_back(line);
      if (++row % 6 == 0) t.push_back(kHalfLineGap);
    }
    return lines(t, 2);
  };
  TextBlock temperature = airBlock(inLanguage(l, "ADDITIONAL REFRACTION: TEMPERATURE (at 1010 hPa)",
                                              "R\u00c9FRACTION ADDITIONNELLE : TEMP\u00c9RATURE (\u00e0 1010 hPa)"),
                                   kTemperatures, true);
  TextBlock pressure = airBlock(inLanguage(l, "ADDITIONAL REFRACTION: PRESSURE hPa (at 10 C)",
                                           "R\u00c9FRACTION ADDITIONNELLE : PRESSION hPa (\u00e0 10 C)"),
                                kPressures, false);
  TextBlock airUse =
      l == AlmanacLanguage::French
          ? lines({"Les deux corrections s'ajoutent \u00e0 Ho : celle de la temp\u00e9rature de l'air et celle de sa pression,",
                   "par la hauteur apparente ; la r\u00e9fraction est celle de l'air type fois (P/1010)(283/(273+T))."}, 0)
          : lines({"Both corrections are added to Ho: the one for the air's temperature and the one for its pressure,",
                   "by the apparent altitude; the refraction is the standard air's times (P/1010)(283/(273+T))."}, 0);
  // One stack holds the six blocks in the order they stand down the page.
  page.stacks.push_back(PageStack{0, {venus, mars, use, temperature, pressure, airUse}});
  return page;
}

PrintedPage moonPage(bool lower, int number, int year, AlmanacLanguage l) {
  PrintedPage page;
  page.number = number;
  page.runningHead = l == AlmanacLanguage::French
                         ? std::string("TABLES DE CORRECTION DES HAUTEURS  LUNE, BORD ") + (lower ? "INF\u00c9RIEUR" : "SUP\u00c9RIEUR") +
                               "  " + std::to_string(year)
                         : std::string("ALTITUDE CORRECTION TABLES  MOON, ") + (lower ? "LOWER" : "UPPER") + " LIMB  " +
                               std::to_string(year);
  // The headings in both languages are 7 characters, the same as altitudeLabel's 5 plus two spaces
  // in the rows, so the 6-wide columns stand under their HP. A row comes to 7 + 96 = 103
  // characters, within kAlmanacPageWidth.
  std::string head = inLanguage(l, " App.  ", " Haut. ");
  for (double hp : moonHps()) head += padLeft(printedNumber("%.1f", hp), 6);
  std::vector<std::string> t = {l == AlmanacLanguage::French
                                    ? std::string("LUNE BORD ") + (lower ? "INF\u00c9RIEUR" : "SUP\u00c9RIEUR") +
                                          " : corr. par haut. app. et PH"
                                    : std::string("MOON ") + (lower ? "LOWER" : "UPPER") + " LIMB: corr. by App. alt. and HP",
                                head, ""};
  int row = 0;
  for (double ha : moonAltitudes()) {
    std::string line = altitudeLabel(ha) + "  ";
    // With 61 altitudes and 16 parallaxes this makes 976 corrections for one limb, each with its
    // own parallax and distance iteration.
    for (double hp : moonHps()) line += padLeft(minutes(moonCorrection(ha, hp, lower)), 6);
    t.push_back(line);
    if (++row % 6 == 0) t.push_back(kHalfLineGap);
  }
  t.push_back("");
  if (l == AlmanacLanguage::French) {
    t.push_back("Ho = Ha + corr. : r\u00e9fraction, demi-diam\u00e8tre de la Lune vu de l'observateur et sa parallaxe en hauteur,");
    t.push_back("pour la PH de l'heure de l'observation (pages quotidiennes). Air 10 C, 1010 hPa ; sinon ajouter la r\u00e9fraction additionnelle.");
  } else {
    t.push_back("Ho = Ha + corr.: refraction, the Moon's semidiameter from the observer and its parallax in altitude,");
    t.push_back("for the HP of the hour of the sight (daily pages). Air 10 C, 1010 hPa; else add the additional refraction.");
  }
  page.stacks.push_back(PageStack{0, {lines(t, 2)}});
  return page;
}

}  // namespace

// The limb does not enter the parallax, which is taken for the altitude after refraction; it
// matters only in the reduction.
double sunCorrection(double apparentAltitude, double semidiameterArcmin, double hpArcmin, bool lowerLimb) {
  const Parallax p = parallaxAt(std::sin(hpArcmin * kRadiansPerMinute), topocentricAltitudeOf(apparentAltitude));
  return reducedCorrection(apparentAltitude, semidiameterArcmin * kRadiansPerMinute, p.inAltitude,
                           lowerLimb ? SightInput::Lower : SightInput::Upper);
}

// Without semidiameter or parallax the correction comes from the air alone, which is why stars and
// planets can share it; the planets' parallax is tabulated separately.
double starCorrection(double apparentAltitude) {
  return reducedCorrection(apparentAltitude, 0.0, 0.0, SightInput::Centre);
}

double dipCorrectionMetres(double heightMetres) {
  SightInput input;
  input.heightOfEyeMetres = heightMetres;
  // A default body and altitude will do, since only the dip is read from the result.
  return reduceSightOf(SightedBody{}, input).dip * kMinutesPerRadian;
}

// Parallax alone, without refraction, to be added to starCorrection. It falls roughly as the
// cosine of the altitude: an HP of 0.4' gives about 0.2' at 60 degrees.
double planetParallaxCorrection(double apparentAltitude, double hpArcmin) {
  return parallaxAt(std::sin(hpArcmin * kRadiansPerMinute), topocentricAltitudeOf(apparentAltitude)).inAltitude *
         kMinutesPerRadian;
}

// The change from the standard air, so at the standard temperature both terms are equal and the
// result is zero. By the factor printed on the page, 20 C gives 283/293 = 0.966: less refraction,
// hence a positive correction.
double temperatureCorrection(double apparentAltitude, double temperatureC) {
  return reducedCorrection(apparentAltitude, 0.0, 0.0, SightInput::Centre, temperatureC, kStandardPressureHpa) -
         starCorrection(apparentAltitude);
}

// The same difference for pressure, with the temperature kept standard. At 1050 hPa the factor is
// 1050/1010 = 1.04, so refraction grows and the correction is negative.
double pressureCorrection(double apparentAltitude, double pressureHpa) {
  return reducedCorrection(apparentAltitude, 0.0, 0.0, SightInput::Centre, kStandardTemperatureC, pressureHpa) -
         starCorrection(apparentAltitude);
}

double moonCorrection(double apparentAltitude, double hpArcmin, bool lowerLimb) {
  const double hp = hpArcmin * kRadiansPerMinute;
  // The table's argument is the parallax, so the distance is recovered from it first and the
  // semidiameter follows from the distance, as seen from the Earth's centre.
  const double semidiameter = computeMoonSemidiameter(moonDistanceAt(hp));
  const Parallax p = parallaxAt(std::sin(hp), topocentricAltitudeOf(apparentAltitude));
  // Dividing by the ratio gives the semidiameter the observer sees. With the Moon overhead and an
  // HP of 57' the ratio is about 0.983, and 15.5' becomes about 15.8'.
  return reducedCorrection(apparentAltitude, semidiameter / p.distanceRatio, p.inAltitude,
                           lowerLimb ? SightInput::Lower : SightInput::Upper);
}

CorrectionYear correctionYearOf(int year) {
  CorrectionYear y;
  y.year = year;
  const Observer geocentre{};
  // octMar and aprSep receive a sixth of each of their six months and hp a twelfth of all twelve,
  // so they are means when the loop ends, with no division after it. October to March here means
  // January to March and October to December of the same calendar year.
  double octMar = 0.0, aprSep = 0.0, hp = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const Instant at = midMonth(year, m);
    const Place sun = computePlace(Body::Sun, at, geocentre);
    const double sd = sun.semidiameter * kMinutesPerRadian;
    (m >= 4 && m <= 9 ? aprSep : octMar) += sd / 6.0;
    hp += sun.horizontalParallax * kMinutesPerRadian / 12.0;
    // The planets' parallaxes change too much over a year to be averaged, so each month keeps its
    // own mid-month value, January at index 0.
    y.venusHp[static_cast<std::size_t>(m - 1)] = computePlace(Body::Venus, at, geocentre).horizontalParallax * kMinutesPerRadian;
    y.marsHp[static_cast<std::size_t>(m - 1)] = computePlace(Body::Mars, at, geocentre).horizontalParallax * kMinutesPerRadian;
  }
  y.sunSdOctMar = octMar;
  y.sunSdAprSep = aprSep;
  y.sunHp = hp;
  return y;
}

// The order of these loops is the order of the CSV rows, 3011 in all.
std::vector<CorrectionCell> altitudeCorrectionCells(const CorrectionYear& y) {
  std::vector<CorrectionCell> cells;
  // What a and b hold depends on the table: month and altitude for the planets, altitude and
  // temperature or pressure for the air, altitude and HP for the Moon. Tables with one argument
  // pass nullopt.
  auto add = [&](const char* table, double a, std::optional<double> b, double c) { cells.push_back({table, a, b, c}); };
  for (double ha : mainAltitudes()) add("sun_lower_oct_mar", ha, std::nullopt, sunCorrection(ha, y.sunSdOctMar, y.sunHp, true));
  for (double ha : mainAltitudes()) add("sun_upper_oct_mar", ha, std::nullopt, sunCorrection(ha, y.sunSdOctMar, y.sunHp, false));
  for (double ha : mainAltitudes()) add("sun_lower_apr_sep", ha, std::nullopt, sunCorrection(ha, y.sunSdAprSep, y.sunHp, true));
  for (double ha : mainAltitudes()) add("sun_upper_apr_sep", ha, std::nullopt, sunCorrection(ha, y.sunSdAprSep, y.sunHp, false));
  for (double ha : mainAltitudes()) add("stars_planets", ha, std::nullopt, starCorrection(ha));
  for (int m = 1; m <= 12; ++m) {
    for (double a : kPlanetAltitudes) add("venus_additional", m, a, planetParallaxCorrection(a, y.venusHp[static_cast<std::size_t>(m - 1)]));
  }
  for (int m = 1; m <= 12; ++m) {
    for (double a : kPlanetAltitudes) add("mars_additional", m, a, planetParallaxCorrection(a, y.marsHp[static_cast<std::size_t>(m - 1)]));
  }
  for (double h : kDipMetres) add("dip_m", h, std::nullopt, dipCorrectionMetres(h));
  for (double h : kDipFeet) add("dip_ft", h, std::nullopt, dipCorrectionMetres(h * kMetresPerFoot));
  for (double ha : kRefractionAltitudes) {
    for (double t : kTemperatures) add("refraction_temperature", ha, t, temperatureCorrection(ha, t));
  }
  for (double ha : kRefractionAltitudes) {
    for (double p : kPressures) add("refraction_pressure", ha, p, pressureCorrection(ha, p));
  }
  for (double ha : moonAltitudes()) {
    for (double hp : moonHps()) add("moon_lower", ha, hp, moonCorrection(ha, hp, true));
  }
  for (double ha : moonAltitudes()) {
    for (double hp : moonHps()) add("moon_upper", ha, hp, moonCorrection(ha, hp, false));
  }
  return cells;
}

std::string formatCorrectionsCsv(const CorrectionYear& year) {
  std::string out = std::string(kCorrectionsHeader) + "\n";
  char line[128];
  for (const CorrectionCell& c : altitudeCorrectionCells(year)) {
    // A missing second argument leaves its field empty, so the row still has four fields.
    // Arguments print to six significant digits, 5/60 as 0.0833333, and corrections to 0.001',
    // finer than the pages' 0.1'.
    if (c.secondArgument) {
      std::snprintf(line, sizeof line, "%s,%g,%g,%.3f\n", c.table.c_str(), c.argument, *c.secondArgument, c.correction);
    } else {
      std::snprintf(line, sizeof line, "%s,%.6g,,%.3f\n", c.table.c_str(), c.argument, c.correction);
    }
    out += line;
  }
  return out;
}

std::vector<PrintedPage> altitudeCorrectionPages(const CorrectionYear& year, int firstNumber, AlmanacLanguage language) {
  // Takes four consecutive page numbers, so whatever follows in a book starts at firstNumber + 4.
  return {sunStarsPage(year, firstNumber, language), planetsAirPage(year, firstNumber + 1, language),
          moonPage(true, firstNumber + 2, year.year, language), moonPage(false, firstNumber + 3, year.year, language)};
}
