/*
 * Sums a body's decoded series at all Chebyshev nodes of a block in one pass over the terms, then
 * turns each node's longitude, latitude and radius into x, y, z. Sums are kept per node, so every
 * power of tau is applied node by node.
 */
#include "bodies/planet_series_nodes.h"

#include <cmath>
#include <cstddef>

#include "core/frames.h"

std::array<std::array<double, 3>, kChebyshevNodes> evaluatePlanetSeriesAtNodes(const PlanetSeries& series,
                                                                               double middle, double half) {
  // The node count must be even: the pair loop would leave out a middle node.
  constexpr std::size_t kPairs = kChebyshevNodes / 2;
  const ChebyshevNodeValues& nodes = chebyshevNodeCosines()[1];
  // Centuries become millennia: middle 0.5 and half 0.1 give tau = 0.05 + 0.01 x.
  const double tauMiddle = middle / 10.0;
  const double tauHalf = half / 10.0;
  std::array<ChebyshevNodeValues, 4> coordinate{};
  const auto termCount = static_cast<int>(series.terms.size());
  for (int c = kSeriesLongitude; c <= kSeriesRadius; ++c) {
    ChebyshevNodeValues& total = coordinate[static_cast<std::size_t>(c)];
    ChebyshevNodeValues tauPower;
    tauPower.fill(1.0);
    for (int j = 0; j < kSeriesPowers; ++j) {
      const SeriesIndexRecord& record = series.index[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
      ChebyshevNodeValues sum{};
      // A series reaching past the decoded terms adds zero, as in evaluatePlanetSeries.
      if (record.firstTerm >= 1 && record.firstTerm + record.termCount - 1 < termCount) {
        const SeriesTerm* t = series.terms.data() + record.firstTerm;
        for (int k = 0; k < record.termCount; ++k) {
          const double phi = t[k].termPhase + t[k].frequency * tauMiddle;
          const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
          const double a = t[k].amplitude;
          for (std::size_t n = 0; n < kPairs; ++n) {
            const double psi = t[k].frequency * tauHalf * nodes[n];
            const double cosPsi = std::cos(psi), sinPsi = std::sin(psi);
            sum[n] += a * (cosPhi * cosPsi - sinPhi * sinPsi);
            // The mirrored node has -psi, so only the sine product changes sign.
            sum[kChebyshevNodes - 1 - n] += a * (cosPhi * cosPsi + sinPhi * sinPsi);
          }
        }
      }
      for (std::size_t n = 0; n < static_cast<std::size_t>(kChebyshevNodes); ++n) {
        total[n] += sum[n] * tauPower[n];
        // Raised after use, so series j is multiplied by tau^j.
        tauPower[n] *= tauMiddle + tauHalf * nodes[n];
      }
    }
  }
  std::array<std::array<double, 3>, kChebyshevNodes> out{};
  for (std::size_t n = 0; n < static_cast<std::size_t>(kChebyshevNodes); ++n) {
    // The longitude goes in unreduced, unlike that of evaluatePlanetSeries.
    const RectangularPosition r = sphericalToRectangular(
        SphericalPosition{coordinate[kSeriesLongitude][n], coordinate[kSeriesLatitude][n], coordinate[kSeriesRadius][n]});
    out[n] = {r.x, r.y, r.z};
  }
  return out;
}
