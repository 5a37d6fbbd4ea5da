// The altitude correction tables: what is added to the apparent altitude
// Ha (the sextant altitude after the index correction and the dip) to have
// the observed altitude Ho, for the Sun's lower and upper limb (October to
// March, April to September), the stars and planets (with the additional
// corrections of Venus and Mars by month), the dip by height of eye in
// metres and in feet, the additional refraction for the air's temperature
// and pressure, and the Moon by Ha and HP for its two limbs. Every figure
// is the sight reduction's own (engine/sight_reduction.h reduceSightOf):
// the same refraction, dip, semidiameter and parallax.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/printed_page.h"

// One cell of a table: its table's name, its argument(s) and the correction
// in minutes of arc (negative: subtracted).
struct CorrectionCell {
  std::string table;  // "sun_lower_oct_mar", "stars_planets", "dip_m", ...
  double argument = 0.0;
  std::optional<double> secondArgument;
  double correction = 0.0;  // minutes of arc
};

// What the tables take from the year: the Sun's mean semidiameter over the
// two halves of the year and its parallax, Venus's and Mars's horizontal
// parallax at the middle of each month. Minutes of arc.
struct CorrectionYear {
  int year = 0;
  double sunSdOctMar = 0.0;
  double sunSdAprSep = 0.0;
  double sunHp = 0.0;
  std::array<double, 12> venusHp{};
  std::array<double, 12> marsHp{};
};
CorrectionYear correctionYearOf(int year);

// The correction of one table at its arguments (degrees of Ha, metres or
// feet, months, degrees C, hPa, HP in minutes of arc), minutes of arc.
double sunCorrection(double apparentAltitude, double semidiameterArcmin, double hpArcmin, bool lowerLimb);
double starCorrection(double apparentAltitude);
double dipCorrectionMetres(double heightMetres);
double planetParallaxCorrection(double apparentAltitude, double hpArcmin);
double temperatureCorrection(double apparentAltitude, double temperatureC);  // at 1010 hPa
double pressureCorrection(double apparentAltitude, double pressureHpa);      // at 10 degrees C
double moonCorrection(double apparentAltitude, double hpArcmin, bool lowerLimb);

inline constexpr double kMetresPerFoot = 0.3048;

// Every cell of every table for the year, in the order of the pages.
std::vector<CorrectionCell> altitudeCorrectionCells(const CorrectionYear& year);

inline constexpr const char* kCorrectionsHeader = "table,argument,second_argument,correction_arcmin";
std::string formatCorrectionsCsv(const CorrectionYear& year);

std::vector<PrintedPage> altitudeCorrectionPages(const CorrectionYear& year, int firstNumber,
                                                 AlmanacLanguage language = AlmanacLanguage::English);
inline constexpr int kAltitudeCorrectionPageCount = 4;
