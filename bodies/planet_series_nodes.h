// The planet series at the Chebyshev nodes of a block at once, for the
// fits of the ephemeris file and of the bulk path.
#pragma once

#include <array>

#include "bodies/chebyshev.h"
#include "bodies/planet_series.h"

// Rectangular heliocentric ecliptic coordinates of date (x, y, z, AU) at
// T = middle + half x_k Julian centuries of TT, x_k the Chebyshev nodes
// (chebyshevNodeCosines()[1]): the sums of evaluatePlanetSeries with the
// nodes taken in pairs x_k and x_(N-1-k) = -x_k about the middle, so that
// cos(phi +- psi) comes from one sine and cosine of phi = B + C tau_middle a
// term and one of psi_k = C h x_k a pair: half the work of the cosines at
// each node.
std::array<std::array<double, 3>, kChebyshevNodes> evaluatePlanetSeriesAtNodes(const PlanetSeries& series,
                                                                               double middle, double half);
