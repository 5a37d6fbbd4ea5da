#include "core/nutation.h"

#include <array>
#include <cmath>

#include "core/angles.h"

namespace {

// Laskar's mean obliquity, arcseconds, powers 0 to 10 of U = T / 100.
constexpr std::array<double, 11> kObliquityCoefficients = {
    84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45};

// Fundamental arguments, degrees: c0 + c1 T + c2 T^2 + c3 T^3, in the order
// Omega, M, M', F, D.
constexpr std::array<std::array<double, 4>, 5> kArgumentCoefficients = {{
    {125.0445222, -1934.1362608, 0.00207083, 2.222e-6},   // Omega, the Moon's node
    {357.5277233, 35999.05034, -0.0001603, -3.333e-6},    // M, the Sun's mean anomaly
    {134.9629814, 477198.8673981, 0.0086972, 1.778e-5},   // M', the Moon's mean anomaly
    {93.2719103, 483202.0175381, -0.0036825, 3.056e-6},   // F, the Moon's argument of latitude
    {297.8503631, 445267.11148, -0.0019142, 5.278e-6},    // D, the Moon's mean elongation
}};

// One term: multiples of D, M, M', F, Omega; (a + b T) sin A in delta psi and
// (c + d T) cos A in delta epsilon, arcseconds. Rows without an obliquity
// part have hasObliquity false.
struct NutationTerm {
  int d, m, mp, f, omega;
  double a, b;
  double c, dT;
  bool hasObliquity;
};

// The 1980 IAU series in 63 terms, in the order they are summed.
constexpr NutationTerm kNutationTerms[] = {
    {0, 0, 0, 0, 1, -17.1996, -0.01742, 9.2025, 0.00089, true},
    {-2, 0, 0, 2, 2, -1.3187, -0.00016, 0.5736, -0.00031, true},
    {0, 0, 0, 2, 2, -0.2274, -0.00002, 0.0977, -0.00005, true},
    {0, 0, 0, 0, 2, 0.2062, 0.00002, -0.0895, 0.00005, true},
    {0, 1, 0, 0, 0, 0.1426, -0.00034, 0.0054, -0.00001, true},
    {0, 0, 1, 0, 0, 0.0712, 0.00001, -0.0007, 0.0, true},
    {-2, 1, 0, 2, 2, -0.0517, 0.00012, 0.0224, -0.00006, true},
    {0, 0, 0, 2, 1, -0.0386, -0.00004, 0.0200, 0.0, true},
    {0, 0, 1, 2, 2, -0.0301, 0.0, 0.0129, -0.00001, true},
    {-2, -1, 0, 2, 2, 0.0217, -0.00005, -0.0095, 0.00003, true},
    {-2, 0, 1, 0, 0, -0.0158, 0.0, 0.0, 0.0, false},
    {-2, 0, 0, 2, 1, 0.0129, 0.00001, -0.0070, 0.0, true},
    {0, 0, -1, 2, 2, 0.0123, 0.0, -0.0053, 0.0, true},
    {2, 0, 0, 0, 0, 0.0063, 0.0, 0.0, 0.0, false},
    {0, 0, 1, 0, 1, 0.0063, 0.00001, -0.0033, 0.0, true},
    {2, 0, -1, 2, 2, -0.0059, 0.0, 0.0026, 0.0, true},
    {0, 0, -1, 0, 1, -0.0058, -0.00001, 0.0032, 0.0, true},
    {0, 0, 1, 2, 1, -0.0051, 0.0, 0.0027, 0.0, true},
    {-2, 0, 2, 0, 0, 0.0048, 0.0, 0.0, 0.0, false},
    {0, 0, -2, 2, 1, 0.0046, 0.0, -0.0024, 0.0, true},
    {2, 0, 0, 2, 2, -0.0038, 0.0, 0.0016, 0.0, true},
    {0, 0, 2, 2, 2, -0.0031, 0.0, 0.0013, 0.0, true},
    {0, 0, 2, 0, 0, 0.0029, 0.0, 0.0, 0.0, false},
    {-2, 0, 1, 2, 2, 0.0029, 0.0, -0.0012, 0.0, true},
    {0, 0, 0, 2, 0, 0.0026, 0.0, 0.0, 0.0, false},
    {-2, 0, 0, 2, 0, -0.0022, 0.0, 0.0, 0.0, false},
    {0, 0, -1, 2, 1, 0.0021, 0.0, -0.0010, 0.0, true},
    {0, 2, 0, 0, 0, 0.0017, -0.00001, 0.0, 0.0, false},
    {2, 0, -1, 0, 1, 0.0016, 0.0, -0.0008, 0.0, true},
    {-2, 2, 0, 2, 2, -0.0016, 0.00001, 0.0007, 0.0, true},
    {0, 1, 0, 0, 1, -0.0015, 0.0, 0.0009, 0.0, true},
    {-2, 0, 1, 0, 1, -0.0013, 0.0, 0.0007, 0.0, true},
    {0, -1, 0, 0, 1, -0.0012, 0.0, 0.0006, 0.0, true},
    {0, 0, 2, -2, 0, 0.0011, 0.0, 0.0, 0.0, false},
    {2, 0, -1, 2, 1, -0.0010, 0.0, 0.0005, 0.0, true},
    {2, 0, 1, 2, 2, -0.0008, 0.0, 0.0003, 0.0, true},
    {0, 1, 0, 2, 2, 0.0007, 0.0, -0.0003, 0.0, true},
    {-2, 1, 1, 0, 0, -0.0007, 0.0, 0.0, 0.0, false},
    {0, -1, 0, 2, 2, -0.0007, 0.0, 0.0003, 0.0, true},
    {2, 0, 0, 2, 1, -0.0007, 0.0, 0.0003, 0.0, true},
    {2, 0, 1, 0, 0, 0.0006, 0.0, 0.0, 0.0, false},
    {-2, 0, 2, 2, 2, 0.0006, 0.0, -0.0003, 0.0, true},
    {-2, 0, 1, 2, 1, 0.0006, 0.0, -0.0003, 0.0, true},
    {2, 0, -2, 0, 1, -0.0006, 0.0, 0.0003, 0.0, true},
    {2, 0, 0, 0, 1, -0.0006, 0.0, 0.0003, 0.0, true},
    {0, -1, 1, 0, 0, 0.0005, 0.0, 0.0, 0.0, false},
    {-2, -1, 0, 2, 1, -0.0005, 0.0, 0.0003, 0.0, true},
    {-2, 0, 0, 0, 1, -0.0005, 0.0, 0.0003, 0.0, true},
    {0, 0, 2, 2, 1, -0.0005, 0.0, 0.0003, 0.0, true},
    {0, 0, -2, 2, 2, -0.0003, 0.0, 0.0, 0.0, false},
    {-2, 0, 2, 0, 1, 0.0004, 0.0, 0.0, 0.0, false},
    {-2, 1, 0, 2, 1, 0.0004, 0.0, 0.0, 0.0, false},
    {0, -1, 1, 2, 2, -0.0003, 0.0, 0.0, 0.0, false},
    {2, -1, -1, 2, 2, -0.0003, 0.0, 0.0, 0.0, false},
    {0, 0, 3, 2, 2, -0.0003, 0.0, 0.0, 0.0, false},
    {2, -1, 0, 2, 2, -0.0003, 0.0, 0.0, 0.0, false},
    {-1, -1, 1, 0, 0, -0.0003, 0.0, 0.0, 0.0, false},
    {-1, 0, 1, 0, 0, -0.0004, 0.0, 0.0, 0.0, false},
    {-2, 1, 0, 0, 0, -0.0004, 0.0, 0.0, 0.0, false},
    {0, 0, 1, -2, 0, 0.0004, 0.0, 0.0, 0.0, false},
    {1, 0, 0, 0, 0, -0.0004, 0.0, 0.0, 0.0, false},
    {0, 1, 1, 0, 0, -0.0003, 0.0, 0.0, 0.0, false},
    {0, 0, 1, 2, 0, 0.0003, 0.0, 0.0, 0.0, false},
};

static_assert(sizeof kNutationTerms / sizeof kNutationTerms[0] == 63);

}  // namespace

// Horner's scheme in U = T / 100 over Laskar's eleven coefficients.
double computeMeanObliquity(double T) {
  const std::array<double, 11> c = kObliquityCoefficients;
  const double u = T / 100.0;
  double s = c[10];
  for (int k = 9; k >= 0; --k) s = s * u + c[k];
  return s * kRadiansPerArcsecond;
}

// Fundamental arguments as cubics in T (degrees to radians, not reduced),
// then the 63 terms summed in row order.
Nutation computeNutation(double T) {
  std::array<double, 5> argument{};
  for (std::size_t k = 0; k < kArgumentCoefficients.size(); ++k) {
    const std::array<double, 4> c = kArgumentCoefficients[k];
    argument[k] = evaluatePolynomial(c.data(), 3, T) * kRadiansPerDegree;
  }
  const double omega = argument[0];
  const double m = argument[1];
  const double mp = argument[2];
  const double f = argument[3];
  const double d = argument[4];

  double sumPsi = 0.0;
  double sumEpsilon = 0.0;
  for (const NutationTerm& term : kNutationTerms) {
    const double a = term.d * d + term.m * m + term.mp * mp + term.f * f + term.omega * omega;
    sumPsi += (term.a + term.b * T) * std::sin(a);
    if (term.hasObliquity) sumEpsilon += (term.c + term.dT * T) * std::cos(a);
  }
  Nutation n;
  n.inLongitude = sumPsi * kRadiansPerArcsecond;
  n.inObliquity = sumEpsilon * kRadiansPerArcsecond;
  n.moonNode = omega;
  n.argumentOfLatitude = f;
  n.elongation = d;
  return n;
}
