// Delta T = TD - UT in seconds: observed values every two years from 1620 on,
// quadratic curves before and after the table.
#pragma once

#include <array>

#include "core/state.h"

// First year of the table; entry i is for the year kDeltaTFirstYear + 2 i.
constexpr int kDeltaTFirstYear = 1620;
constexpr int kDeltaTTableSize = 204;

// Delta T in tenths of a second for 1620, 1622, ..., 2026.
extern const std::array<int16, kDeltaTTableSize> deltaTTable;

// Year of the table's last entry (2026).
constexpr int kDeltaTLastYear = kDeltaTFirstYear + 2 * (kDeltaTTableSize - 1);

// Delta T in seconds (single precision) at T Julian centuries from J2000.0.
float computeDeltaT(double T);
