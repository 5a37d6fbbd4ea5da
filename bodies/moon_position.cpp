/*
 * Turns a time T into the Moon's longitude, latitude and distance by evaluating quartic
 * polynomials and then summing tables of sine and cosine terms. computeMoonPosition drives the
 * work: it obtains the arguments, completes them with the mean longitude and the square of E, runs
 * the three sums, adds a few extra sines and converts to radians and kilometres. The three sums
 * share one template and differ in table and in sine or cosine. Nothing is kept between calls; the
 * tables are constant and the arguments travel in a MoonArguments value.
 */
#include "bodies/moon_position.h"

#include <cmath>
#include <cstddef>

#include "core/angles.h"

namespace {

// Polynomial coefficients of 1, T, T^2, T^3, T^4, degrees.
const double kMeanLongitudeRow[5] = {218.3164591, 481267.88134236, -0.0013268, 1.855835e-6, -1.5338835e-8};
// The linear coefficient is negative, so the node moves backwards and the raw value soon falls
// below zero: at T = 1 it is about -1809.09 degrees, which reduction brings to 350.91.
const double kNodeRow[5] = {125.044555, -1934.1361849, 0.0020762, 2.139449e-6, 1.64973e-8};
const double kPerigeeRow[5] = {83.353243, 4069.01371111, -0.0103238, -1.249172e-6, 5.263435e-8};
const double kElongationRow[5] = {297.8502042, 445267.1115168, -0.0016300, 1.8319447e-6, -8.84447e-9};
// The closing zero pads a cubic to five entries, because polynomialAngle evaluates each row with
// the same fixed length.
const double kSunAnomalyRow[5] = {357.5291092, 35999.0502909, -0.0001536, 4.0832993e-8, 0};
// This row is tied to two others: mean longitude less perigee gives 218.3164591 - 83.353243 =
// 134.963216 at T = 0, within 0.0002 degrees of the constant here, and the linear rates agree as
// well. The argument of latitude is tied to the mean longitude and the node in the same way. A
// change to one row has to keep these relations.
const double kMoonAnomalyRow[5] = {134.9634114, 477198.8676313, 0.008997, 1.4347408e-5, -6.797172e-8};
const double kArgumentOfLatitudeRow[5] = {93.2720993, 483202.0175273, -0.0034029, -2.836075e-7, 1.15833e-9};

// In the three tables the choice follows the multiple of M: 1 or -1 takes E, 2 or -2 takes E
// squared, and 0 takes neither. A new row must keep to this, since sumTerms reads only the stored
// factor and does not derive it from m.
enum EccentricityFactor { kNoFactor, kFactorE, kFactorE2 };

// One periodic term: multiples of D, M, M', F, the coefficient and the power
// of E that multiplies it.
struct MoonTerm {
  // Signed whole multiples; the row 2, 0, -1, 0 stands for the argument 2D - M'. Because they are
  // integers, dropping whole turns from D, M, M' or F leaves the sine or cosine of the argument
  // unchanged.
  int d, m, mp, f;
  double coefficient;
  EccentricityFactor factor;
};

// Longitude, coefficients of sin(argument) in degrees.
const MoonTerm kLongitudeTerms[] = {
    { 0,  0,  1,  0, 6.288774, kNoFactor},
    { 2,  0, -1,  0, 1.274027, kNoFactor},
    { 2,  0,  0,  0, 0.658314, kNoFactor},
    { 0,  0,  2,  0, 0.213618, kNoFactor},
    { 0,  1,  0,  0, -0.185116, kFactorE},
    { 0,  0,  0,  2, -0.114332, kNoFactor},
    { 2,  0, -2,  0, 0.058793, kNoFactor},
    { 2, -1, -1,  0, 0.057066, kFactorE},
    { 2,  0,  1,  0, 0.053322, kNoFactor},
    { 2, -1,  0,  0, 0.045758, kFactorE},
    { 0,  1, -1,  0, -0.040923, kFactorE},
    { 1,  0,  0,  0, -0.03472, kNoFactor},
    { 0,  1,  1,  0, -0.030383, kFactorE},
    { 2,  0,  0, -2, 0.015327, kNoFactor},
    { 0,  0,  1,  2, -0.012528, kNoFactor},
    { 0,  0,  1, -2, 0.01098, kNoFactor},
    { 4,  0, -1,  0, 0.010675, kNoFactor},
    { 0,  0,  3,  0, 0.010034, kNoFactor},
    { 4,  0, -2,  0, 0.008548, kNoFactor},
    { 2,  1, -1,  0, -0.007888, kFactorE},
    { 2,  1,  0,  0, -0.006766, kFactorE},
    { 1,  0, -1,  0, -0.005163, kNoFactor},
    { 1,  1,  0,  0, 0.004987, kFactorE},
    { 2, -1,  1,  0, 0.004036, kFactorE},
    { 2,  0,  2,  0, 0.003994, kNoFactor},
    { 4,  0,  0,  0, 0.003861, kNoFactor},
    { 2,  0, -3,  0, 0.003665, kNoFactor},
    { 0,  1, -2,  0, -0.002689, kFactorE},
    { 2,  0, -1,  2, -0.002602, kNoFactor},
    { 2, -1, -2,  0, 0.00239, kFactorE},
    { 1,  0,  1,  0, -0.002348, kNoFactor},
    { 2, -2,  0,  0, 0.002236, kFactorE2},
    { 0,  1,  2,  0, -0.00212, kFactorE},
    { 0,  2,  0,  0, -0.002069, kFactorE2},
    { 2, -2, -1,  0, 0.002048, kFactorE2},
    { 2,  0,  1, -2, -0.001773, kNoFactor},
    { 2,  0,  0,  2, -0.001595, kNoFactor},
    { 4, -1, -1,  0, 0.001215, kFactorE},
    { 0,  0,  2,  2, -0.00111, kNoFactor},
    { 3,  0, -1,  0, -0.000892, kNoFactor},
    { 2,  1,  1,  0, -0.00081, kFactorE},
    { 4, -1, -2,  0, 0.000759, kFactorE},
    { 0,  2, -1,  0, -0.000713, kFactorE2},
    { 2,  2, -1,  0, -0.0007, kFactorE2},
    { 2,  1, -2,  0, 0.000691, kFactorE},
    { 2, -1,  0, -2, 0.000596, kFactorE},
    { 4,  0,  1,  0, 0.000549, kNoFactor},
    { 0,  0,  4,  0, 0.000537, kNoFactor},
    { 4, -1,  0,  0, 0.00052, kFactorE},
    { 1,  0, -2,  0, -0.000487, kNoFactor},
    { 2,  1,  0, -2, -0.000399, kFactorE},
    { 0,  0,  2, -2, -0.000381, kNoFactor},
    { 1,  1,  1,  0, 0.000351, kFactorE},
    { 3,  0, -2,  0, -0.00034, kNoFactor},
    { 4,  0, -3,  0, 0.00033, kNoFactor},
    { 2, -1,  2,  0, 0.000327, kFactorE},
    { 0,  2,  1,  0, -0.000323, kFactorE2},
    { 1,  1, -1,  0, 0.000299, kFactorE},
    { 2,  0,  3,  0, 0.000294, kNoFactor},
};

// Latitude, coefficients of sin(argument) in degrees.
const MoonTerm kLatitudeTerms[] = {
    { 0,  0,  0,  1, 5.128122, kNoFactor},
    { 0,  0,  1,  1, 0.280602, kNoFactor},
    { 0,  0,  1, -1, 0.277693, kNoFactor},
    { 2,  0,  0, -1, 0.173237, kNoFactor},
    { 2,  0, -1,  1, 0.055413, kNoFactor},
    { 2,  0, -1, -1, 0.046271, kNoFactor},
    { 2,  0,  0,  1, 0.032573, kNoFactor},
    { 0,  0,  2,  1, 0.017198, kNoFactor},
    { 2,  0,  1, -1, 0.009266, kNoFactor},
    { 0,  0,  2, -1, 0.008822, kNoFactor},
    { 2, -1,  0, -1, 0.008216, kFactorE},
    { 2,  0, -2, -1, 0.004324, kNoFactor},
    { 2,  0,  1,  1, 0.0042, kNoFactor},
    { 2,  1,  0, -1, -0.003359, kFactorE},
    { 2, -1, -1,  1, 0.002463, kFactorE},
    { 2, -1,  0,  1, 0.002211, kFactorE},
    { 2, -1, -1, -1, 0.002065, kFactorE},
    { 0,  1, -1, -1, -0.00187, kFactorE},
    { 4,  0, -1, -1, 0.001828, kNoFactor},
    { 0,  1,  0,  1, -0.001794, kFactorE},
    { 0,  0,  0,  3, -0.001749, kNoFactor},
    { 0,  1, -1,  1, -0.001565, kFactorE},
    { 1,  0,  0,  1, -0.001491, kNoFactor},
    { 0,  1,  1,  1, -0.001475, kFactorE},
    { 0,  1,  1, -1, -0.00141, kFactorE},
    { 0,  1,  0, -1, -0.001344, kFactorE},
    { 1,  0,  0, -1, -0.001335, kNoFactor},
    { 0,  0,  3,  1, 0.001107, kNoFactor},
    { 4,  0,  0, -1, 0.001021, kNoFactor},
    { 4,  0, -1,  1, 0.000833, kNoFactor},
    { 0,  0,  1, -3, 0.000777, kNoFactor},
    { 4,  0, -2,  1, 0.000671, kNoFactor},
    { 2,  0,  0, -3, 0.000607, kNoFactor},
    { 2,  0,  2, -1, 0.000596, kNoFactor},
    { 2, -1,  1, -1, 0.000491, kFactorE},
    { 2,  0, -2,  1, -0.000451, kNoFactor},
    { 0,  0,  3, -1, 0.000439, kNoFactor},
    { 2,  0,  2,  1, 0.000422, kNoFactor},
    { 2,  0, -3, -1, 0.000421, kNoFactor},
    { 2,  1, -1,  1, -0.000366, kFactorE},
    { 2,  1,  0,  1, -0.000351, kFactorE},
    { 4,  0,  0,  1, 0.000331, kNoFactor},
    { 2, -1,  1,  1, 0.000315, kFactorE},
    { 2, -2,  0, -1, 0.000302, kFactorE2},
    { 0,  0,  1,  3, -0.000283, kNoFactor},
    { 2,  1,  1, -1, -0.000229, kFactorE},
    { 1,  1,  0, -1, 0.000223, kFactorE},
    { 1,  1,  0,  1, 0.000223, kFactorE},
    { 0,  1, -2, -1, -0.00022, kFactorE},
    { 2,  1, -1, -1, -0.00022, kFactorE},
    { 1,  0,  1,  1, -0.000185, kNoFactor},
    { 2, -1, -2, -1, 0.000181, kFactorE},
    { 0,  1,  2,  1, -0.000177, kFactorE},
    { 4,  0, -2, -1, 0.000176, kNoFactor},
    { 4, -1, -1, -1, 0.000166, kFactorE},
    { 1,  0,  1, -1, -0.000164, kNoFactor},
    { 4,  0,  1, -1, 0.000132, kNoFactor},
    { 1,  0, -1, -1, -0.000119, kNoFactor},
    { 4, -1,  0, -1, 0.000115, kFactorE},
    { 2, -2,  0,  1, 0.000107, kFactorE2},
};

// Distance, coefficients of cos(argument) in kilometres.
const MoonTerm kDistanceTerms[] = {
    { 0,  0,  1,  0, -20905.355, kNoFactor},
    { 2,  0, -1,  0, -3699.111, kNoFactor},
    { 2,  0,  0,  0, -2955.968, kNoFactor},
    { 0,  0,  2,  0, -569.925, kNoFactor},
    { 0,  1,  0,  0, 48.888, kFactorE},
    { 0,  0,  0,  2, -3.149, kNoFactor},
    { 2,  0, -2,  0, 246.158, kNoFactor},
    { 2, -1, -1,  0, -152.138, kFactorE},
    { 2,  0,  1,  0, -170.733, kNoFactor},
    { 2, -1,  0,  0, -204.586, kFactorE},
    { 0,  1, -1,  0, -129.62, kFactorE},
    { 1,  0,  0,  0, 108.743, kNoFactor},
    { 0,  1,  1,  0, 104.755, kFactorE},
    { 2,  0,  0, -2, 10.321, kNoFactor},
    { 0,  0,  1, -2, 79.661, kNoFactor},
    { 4,  0, -1,  0, -34.782, kNoFactor},
    { 0,  0,  3,  0, -23.21, kNoFactor},
    { 4,  0, -2,  0, -21.636, kNoFactor},
    { 2,  1, -1,  0, 24.208, kFactorE},
    { 2,  1,  0,  0, 30.824, kFactorE},
    { 1,  0, -1,  0, -8.379, kNoFactor},
    { 1,  1,  0,  0, -16.675, kFactorE},
    { 2, -1,  1,  0, -12.831, kFactorE},
    { 2,  0,  2,  0, -10.445, kNoFactor},
    { 4,  0,  0,  0, -11.65, kNoFactor},
    { 2,  0, -3,  0, 14.403, kNoFactor},
    { 0,  1, -2,  0, -7.003, kFactorE},
    { 2, -1, -2,  0, 10.056, kFactorE},
    { 1,  0,  1,  0, 6.322, kNoFactor},
    { 2, -2,  0,  0, -9.884, kFactorE2},
    { 0,  1,  2,  0, 5.751, kFactorE},
    { 2, -2, -1,  0, -4.95, kFactorE2},
    { 2,  0,  1, -2, 4.13, kNoFactor},
    { 4, -1, -1,  0, -3.958, kFactorE},
    { 3,  0, -1,  0, 3.258, kNoFactor},
    { 2,  1,  1,  0, 2.616, kFactorE},
    { 4, -1, -2,  0, -1.897, kFactorE},
    { 0,  2, -1,  0, -2.117, kFactorE2},
    { 2,  2, -1,  0, 2.354, kFactorE2},
    { 4,  0,  1,  0, -1.423, kNoFactor},
    { 0,  0,  4,  0, -1.117, kNoFactor},
    { 4, -1,  0,  0, -1.571, kFactorE},
    { 1,  0, -2,  0, -1.739, kNoFactor},
    { 0,  0,  2, -2, -4.421, kNoFactor},
    { 0,  2,  1,  0, 1.165, kFactorE2},
    { 2,  0, -1, -2, 8.752, kNoFactor},
};

// The template deduces each table's length, so a lost or doubled row would otherwise compile and
// merely shift the result slightly. These counts have to be changed together with the tables.
static_assert(sizeof kLongitudeTerms / sizeof kLongitudeTerms[0] == 59);
static_assert(sizeof kLatitudeTerms / sizeof kLatitudeTerms[0] == 60);
static_assert(sizeof kDistanceTerms / sizeof kDistanceTerms[0] == 46);

// Angle in radians, 0..2pi, of a row of degrees at T.
double polynomialAngle(const double* row, double T) {
  // The conversion to radians comes first because the reduction works on a turn of 2pi, not of
  // 360.
  return reduceAngle(kRadiansPerDegree * evaluatePolynomial(row, 4, T));
}

// Taking the array by reference keeps its length, which the range-for needs; a pointer parameter
// would lose it. The result has the unit of the table's coefficients, degrees or kilometres.
template <std::size_t N>
double sumTerms(const MoonTerm (&terms)[N], bool cosine, const MoonArguments& a) {
  double sum = 0.0;
  for (const MoonTerm& t : terms) {
    const double argument = t.d * a.elongation + t.m * a.sunAnomaly + t.mp * a.moonAnomaly +
                            t.f * a.argumentOfLatitude;
    double term = t.coefficient * (cosine ? std::cos(argument) : std::sin(argument));
    // M enters through the eccentricity of the Earth's orbit, which slowly changes, so terms
    // containing M are scaled. At T = 1, E is 0.9974766 and a kFactorE2 term is multiplied by
    // about 0.99496.
    if (t.factor == kFactorE) term *= a.eccentricityFactor;
    if (t.factor == kFactorE2) term *= a.eccentricityFactorSquared;
    sum += term;
  }
  return sum;
}

}  // namespace

// Code that passes this result straight to the sums must first set eccentricityFactorSquared,
// which is not assigned here although the kFactorE2 rows in all three tables read it.
MoonArguments computeMoonArguments(double T) {
  MoonArguments a;
  a.node = polynomialAngle(kNodeRow, T);
  a.perigeeLongitude = polynomialAngle(kPerigeeRow, T);
  a.elongation = polynomialAngle(kElongationRow, T);
  a.sunAnomaly = polynomialAngle(kSunAnomalyRow, T);
  a.moonAnomaly = polynomialAngle(kMoonAnomalyRow, T);
  a.argumentOfLatitude = polynomialAngle(kArgumentOfLatitudeRow, T);
  // A pure ratio, so it is neither converted nor reduced; it is exactly 1 at T = 0.
  a.eccentricityFactor = 1.0 - T * (0.002516 + 0.0000074 * T);
  return a;
}

double sumMoonLongitudeTerms(const MoonArguments& a) { return sumTerms(kLongitudeTerms, false, a); }
double sumMoonLatitudeTerms(const MoonArguments& a) { return sumTerms(kLatitudeTerms, false, a); }
// Cosines make the distance extreme where the anomaly is zero: with M' = 0 the leading term alone
// gives 385000.56 - 20905.355 = 364095.205 km, near perigee. The constant is not part of this sum;
// computeMoonPosition adds it.
double sumMoonDistanceTerms(const MoonArguments& a) { return sumTerms(kDistanceTerms, true, a); }

MoonPosition computeMoonPosition(double T, MoonArguments* arguments) {
  const double meanLongitude = polynomialAngle(kMeanLongitudeRow, T);
  MoonArguments a = computeMoonArguments(T);
  a.meanLongitude = meanLongitude;
  // Must be set before the three sums below, which read it through a.
  a.eccentricityFactorSquared = a.eccentricityFactor * a.eccentricityFactor;

  // Venus, Jupiter and flattening arguments, held in single precision and
  // widened again for the sines.
  const double a1 = static_cast<float>(reduceAngle(kRadiansPerDegree * (119.75 + 131.849 * T)));
  // Reducing before narrowing matters: at T = 1 the raw angle is about 8366 radians, where
  // neighbouring floats lie about 0.001 apart, while below 2pi they are less than 0.0000005 apart.
  const double a2 = static_cast<float>(reduceAngle(kRadiansPerDegree * (53.09 + 479264.29 * T)));
  const double a3 = static_cast<float>(reduceAngle(kRadiansPerDegree * (313.45 + 481266.484 * T)));

  // Longitude and latitude stay modifiable because extra terms follow; the distance has none and
  // is final after its series.
  double sumL = sumMoonLongitudeTerms(a);
  double sumB = sumMoonLatitudeTerms(a);
  const double sumR = sumMoonDistanceTerms(a);

  const double F = a.argumentOfLatitude;
  const double Mp = a.moonAnomaly;
  // These coefficients are degrees like the series, so they must join the sum before it is
  // converted. The difference meanLongitude - F is in effect the node: at T = 0, 218.3165 -
  // 93.2721 = 125.0444 degrees.
  sumL += 0.003958 * std::sin(a1) + 0.001962 * std::sin(meanLongitude - F) + 0.000318 * std::sin(a2);
  // The two terms in a1 - F and a1 + F have equal coefficients and together amount to 0.00035
  // sin(a1) cos(F).
  sumB += -0.002235 * std::sin(meanLongitude) + 0.000382 * std::sin(a3) + 0.000175 * std::sin(a1 - F) +
          0.000175 * std::sin(a1 + F) + 0.000127 * std::sin(meanLongitude - Mp) -
          0.000115 * std::sin(meanLongitude + Mp);

  MoonPosition p;
  // Only the sum needs converting, as meanLongitude is already in radians.
  p.longitude = meanLongitude + sumL * kRadiansPerDegree;
  // The periodic part is only a few degrees, so one turn is enough: a mean longitude of 1 degree
  // with a sum of -5 gives -4, raised to 356. At the other end 358 + 5 stays 363, so a caller that
  // needs a value below 2pi must reduce it.
  if (p.longitude < 0.0) p.longitude += kTwoPi;
  // Signed, negative south of the ecliptic, and therefore not wrapped.
  p.latitude = sumB * kRadiansPerDegree;
  p.distance = sumR + 385000.56;
  // The caller's structure is overwritten as a whole, including the mean longitude and the square
  // of E, so it can go directly to the sum functions. A null pointer, the default, skips the copy.
  if (arguments) *arguments = a;
  return p;
}
