#include "bodies/moon_phases.h"

#include <cmath>
#include <cstddef>

#include "core/angles.h"

namespace {

enum EccentricityFactor { kNoFactor, kFactorE, kFactorE2 };

// Columns c0..c4: c0 + c1 k + c2 T^2 + c3 T^3 + c4 T^4. Row 0 in Julian
// Ephemeris Days, rows 1 to 4 (M, M', F, node) in degrees.
const double kPolynomialData[5][5] = {
    {2451550.09765, 29.530588853, 0.0001337, 0.000000150, 0.00000000073},
    {2.5534, 29.10535669, -0.0000218, -0.00000011, 0},
    {201.5643, 385.81693528, 0.0107438, 0.00001239, -0.000000058},
    {160.7108, 390.67050274, -0.0016341, -0.00000227, 0.000000011},
    {124.7746, -1.56375580, 0.0020691, 0.00000215, 0},
};

// Periodic terms: multiples of M, M', F, the power of E, and the coefficient
// of the sine in days for the new moon, the full moon and the quarters.
// The sin 3M' row is -0.00042 for the full moon as for the new moon (a plus
// sign there puts full moons up to 77 s off a modern ephemeris).
struct PhaseTerm {
  int m, mp, f;
  EccentricityFactor factor;
  double newMoon, fullMoon, quarters;
};

const PhaseTerm kPeriodicData[] = {
    { 0,  1,  0, kNoFactor, -0.40720, -0.40614, -0.62801},
    { 1,  0,  0, kFactorE, 0.17241, 0.17302, 0.17172},
    { 0,  2,  0, kNoFactor, 0.01608, 0.01614, 0.00862},
    { 0,  0,  2, kNoFactor, 0.01039, 0.01043, 0.00804},
    {-1,  1,  0, kFactorE, 0.00739, 0.00734, 0.00454},
    { 1,  1,  0, kFactorE, -0.00514, -0.00515, -0.01183},
    { 2,  0,  0, kFactorE2, 0.00208, 0.00209, 0.00204},
    { 0,  1, -2, kNoFactor, -0.00111, -0.00111, -0.00180},
    { 0,  1,  2, kNoFactor, -0.00057, -0.00057, -0.00070},
    { 1,  2,  0, kFactorE, 0.00056, 0.00056, 0.00027},
    { 0,  3,  0, kNoFactor, -0.00042, -0.00042, -0.00040},
    { 1,  0,  2, kFactorE, 0.00042, 0.00042, 0.00032},
    { 1,  0, -2, kFactorE, 0.00038, 0.00038, 0.00032},
    {-1,  2,  0, kFactorE, -0.00024, -0.00024, -0.00034},
    { 2,  1,  0, kNoFactor, -0.00007, -0.00007, -0.00028},
    { 0,  2, -2, kNoFactor, 0.00004, 0.00004, 0.00002},
    { 3,  0,  0, kNoFactor, 0.00004, 0.00004, 0.00003},
    { 1,  1, -2, kNoFactor, 0.00003, 0.00003, 0.00003},
    { 0,  2,  2, kNoFactor, 0.00003, 0.00003, 0.00004},
    { 1,  1,  2, kNoFactor, -0.00003, -0.00003, -0.00004},
    {-1,  1,  2, kFactorE, 0.00003, 0.00003, 0.00002},
    {-1,  1, -2, kNoFactor, -0.00002, -0.00002, -0.00005},
    { 1,  3,  0, kNoFactor, -0.00002, -0.00002, -0.00002},
    { 0,  4,  0, kNoFactor, 0.00002, 0.00002, 0},
    {-2,  1,  0, kNoFactor, 0, 0, 0.00004},
};

// Planetary arguments a + b k (degrees) and their coefficients (days).
struct PlanetaryTerm {
  double a, b, coefficient;
};

const PlanetaryTerm kPlanetaryData[] = {
    {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000056},  {251.83, 26.651886, 0.000165},
    {349.42, 36.412478, 0.000047}, {84.66, 18.206239, 0.000164},  {141.74, 53.303771, 0.000042},
    {207.14, 2.453732, 0.000126},  {154.84, 7.306860, 0.000040},  {34.52, 27.261239, 0.000110},
    {207.19, 0.121824, 0.000037},  {291.34, 1.844379, 0.000062},  {161.72, 24.198154, 0.000035},
    {239.56, 25.513099, 0.000060}, {331.55, 3.592518, 0.000023},
};

constexpr std::size_t kPeriodicCount = sizeof kPeriodicData / sizeof kPeriodicData[0];
constexpr std::size_t kPlanetaryCount = sizeof kPlanetaryData / sizeof kPlanetaryData[0];
static_assert(kPeriodicCount == 25 && kPlanetaryCount == 14);

double phaseAngle(int row, double k, double T) {
  return reduceAngle(evaluatePhasePolynomial(row, k, T) * kRadiansPerDegree);
}

}  // namespace

double evaluatePhasePolynomial(int row, double k, double T) {
  const double* c = kPolynomialData[row];
  const double T2 = T * T;
  return c[0] + c[1] * k + c[2] * T2 + c[3] * T2 * T + c[4] * T2 * T2;
}

double computePhaseInstant(std::int32_t lunation, int16 phase) {
  const double k = lunation + phase / 4.0;
  // Centuries from the lunation count, held in single precision.
  const double T = static_cast<float>(k / 1236.85);

  double jde = evaluatePhasePolynomial(0, k, T);
  const double M = phaseAngle(1, k, T);
  const double Mp = phaseAngle(2, k, T);
  const double F = phaseAngle(3, k, T);
  const double node = phaseAngle(4, k, T);
  jde -= 0.00017 * std::sin(node);

  const double E = 1.0 - T * (0.002516 + 0.0000074 * T);
  const double E2 = E * E;

  double periodic = 0.0;
  for (const PhaseTerm& t : kPeriodicData) {
    double coefficient = t.quarters;
    if (phase == kNewMoon) coefficient = t.newMoon;
    if (phase == kFullMoon) coefficient = t.fullMoon;
    double term = coefficient * std::sin(t.m * M + t.mp * Mp + t.f * F);
    if (t.factor == kFactorE) term *= E;
    if (t.factor == kFactorE2) term *= E2;
    periodic += term;
  }
  jde += periodic;

  if (phase == kFirstQuarter || phase == kLastQuarter) {
    const double W = 0.00306 - 0.00038 * E * std::cos(M) + 0.00026 * std::cos(Mp) -
                     0.00002 * std::cos(Mp - M) + 0.00002 * std::cos(Mp + M) + 0.00002 * std::cos(2 * F);
    jde += (phase == kFirstQuarter) ? W : -W;
  }

  for (std::size_t i = 0; i < kPlanetaryCount; ++i) {
    const PlanetaryTerm& t = kPlanetaryData[i];
    double A = t.a + t.b * k;
    if (i == 0) A -= 0.009173 * T * T;
    jde += t.coefficient * std::sin(A * kRadiansPerDegree);
  }
  return jde;
}
