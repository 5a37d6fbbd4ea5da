#include "core/delta_t.h"

#include <cmath>

namespace {

// The quadratic of the years after the table, seconds; its constant is the
// single-precision literal 102.3.
double curveAfterTable(double T) {
  return static_cast<double>(102.3f) + 123.5 * T + 32.5 * T * T;
}

}  // namespace

// Table with linear interpolation (the last two-year step extended), and
// quadratics before 1620, before 948, and after the table. After the table the
// quadratic is shifted to meet the last observed value, so that Delta T is
// continuous there.
float computeDeltaT(double T) {
  const float year = static_cast<float>(T * 100.0 + 2000.0);
  if (year > kDeltaTLastYear) {
    const double lastT = (kDeltaTLastYear - 2000) / 100.0;
    const double lastValue = deltaTTable[kDeltaTTableSize - 1] / 10.0;
    return static_cast<float>(lastValue + curveAfterTable(T) - curveAfterTable(lastT));
  }
  if (year >= kDeltaTFirstYear) {
    int i = static_cast<int>(std::floor((year - kDeltaTFirstYear) / 2.0));
    if (i > kDeltaTTableSize - 2) i = kDeltaTTableSize - 2;
    const double u = static_cast<float>(year / 2.0 - i - kDeltaTFirstYear / 2);
    return static_cast<float>((deltaTTable[i] + (deltaTTable[i + 1] - deltaTTable[i]) * u) / 10.0);
  }
  if (year >= 948.0f) {
    return static_cast<float>(static_cast<double>(50.6f) + 67.5 * T + 22.5 * T * T);
  }
  return static_cast<float>(static_cast<double>(2715.6f) + static_cast<double>(573.36f) * T +
                            46.5 * T * T);
}
