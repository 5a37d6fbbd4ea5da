// Instants of the principal phases of the Moon: the mean phase from a
// polynomial in the lunation number, corrected by periodic terms in the Sun's
// and the Moon's mean anomalies and the argument of latitude, a node term, the
// quarter correction and fourteen planetary terms. Closed form, no search.
#pragma once

#include <cstdint>

#include "core/types.h"

// Phase numbers.
enum PhaseNumber : int16 {
  kNewMoon = 0,
  kFirstQuarter = 1,
  kFullMoon = 2,
  kLastQuarter = 3,
};

// Julian Ephemeris Day (dynamical time) of the phase (0..3) of the lunation
// counted from the new moon of 2000 January 6 (lunation 0; earlier ones
// negative).
double computePhaseInstant(std::int32_t lunation, int16 phase);

// c0 + c1 k + c2 T^2 + c3 T^3 + c4 T^4 of a row of the phase polynomial table:
// row 0 the mean phase (JDE), rows 1..4 M, M', F, node (degrees); k the
// lunation value, T in Julian centuries.
double evaluatePhasePolynomial(int row, double k, double T);
