/*
 * Fits a block's coefficients by direct cosine sums, N products for each of N coefficients, over a
 * cosine table built on the first call and shared afterwards.
 */
#include "bodies/chebyshev.h"

#include <cmath>
#include <cstddef>

#include "core/angles.h"

const std::array<ChebyshevNodeValues, kChebyshevNodes>& chebyshevNodeCosines() {
  static const std::array<ChebyshevNodeValues, kChebyshevNodes> table = [] {
    std::array<ChebyshevNodeValues, kChebyshevNodes> t{};
    for (int j = 0; j < kChebyshevNodes; ++j) {
      for (int k = 0; k < kChebyshevNodes; ++k) {
        t[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = std::cos(kPi * j * (k + 0.5) / kChebyshevNodes);
      }
    }
    return t;
  }();
  return table;
}

// c_j = 2/N sum_k f(x_k) T_j(x_k).
ChebyshevNodeValues fitChebyshev(const ChebyshevNodeValues& samples) {
  const std::array<ChebyshevNodeValues, kChebyshevNodes>& cosines = chebyshevNodeCosines();
  ChebyshevNodeValues c{};
  for (std::size_t j = 0; j < c.size(); ++j) {
    double s = 0.0;
    for (std::size_t k = 0; k < c.size(); ++k) s += samples[k] * cosines[j][k];
    c[j] = 2.0 * s / kChebyshevNodes;
  }
  // For j = 0 the factor 2/N counts the mean twice: samples all 1 sum to 32, giving 2, halved here
  // to 1.
  c[0] *= 0.5;
  return c;
}
