// Chebyshev series of a function over a block of time, the form in which the
// numerical ephemerides are distributed: the function sampled at the N
// Chebyshev nodes of the block, the coefficients from the discrete cosine
// sums, and any instant of the block evaluated by Clenshaw's recurrence.
#pragma once

#include <array>

// Nodes a block (enough for the engine's block lengths, engine/bulk.cpp).
inline constexpr int kChebyshevNodes = 32;
using ChebyshevNodeValues = std::array<double, kChebyshevNodes>;

// cos(pi j (k + 1/2) / N) for j, k in 0..N-1: row 1 holds the nodes x_k in
// [-1, 1] (x_0 near +1; x_(N-1-k) = -x_k), row j the polynomial T_j at them.
const std::array<ChebyshevNodeValues, kChebyshevNodes>& chebyshevNodeCosines();

// The coefficients c_0..c_(N-1) of the values f(x_k) at the nodes, with c_0
// halved so that f(x) = sum c_j T_j(x).
ChebyshevNodeValues fitChebyshev(const ChebyshevNodeValues& samples);

// sum of c_j T_j(x) for j < count, x in [-1, 1] (Clenshaw).
inline double evaluateChebyshev(const double* c, int count, double x) {
  double b1 = 0.0, b2 = 0.0;
  const double x2 = 2.0 * x;
  for (int j = count - 1; j >= 1; --j) {
    const double b0 = x2 * b1 - b2 + c[j];
    b2 = b1;
    b1 = b0;
  }
  return x * b1 - b2 + c[0];
}
