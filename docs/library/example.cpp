// The engine as a library: the place of Venus at Paris and the Moon's
// rising there, from the installed package. Build it against an install:
//
//   cmake -S docs/library -B example-build -DCMAKE_PREFIX_PATH=PREFIX && cmake --build example-build
//   c++ -std=c++20 docs/library/example.cpp $(pkg-config --cflags --libs tolmera-engine) \
//       -DTOLMERA_ENGINE_DATA_DIR="\"$(pkg-config --variable=datadir tolmera-engine)\""
#include <cstdio>

#include "core/angles.h"  // kRadiansPerDegree, kDegreesPerRadian
#include "engine/place.h"
#include "engine/rise_set.h"
#include "platform/datafiles.h"

int main() {
  // Where the engine finds its data files: the package's data directory.
  setDataDirectory(TOLMERA_ENGINE_DATA_DIR);
  const Observer paris{48.85 * kRadiansPerDegree, 2.35 * kRadiansPerDegree, 35.0};
  const Place venus = computePlace(Body::Venus, Instant::fromCalendarUT(2026, 3, 20, 12, 0, 0.0), paris);
  std::printf("Venus GHA %.4f Dec %.4f Hc %.4f Zn %.4f\n", venus.greenwichHourAngle * kDegreesPerRadian,
              venus.apparentDeclination * kDegreesPerRadian, venus.altitude * kDegreesPerRadian,
              venus.azimuth * kDegreesPerRadian);
  const RiseTransitSet day = computeRiseTransitSet(Body::Moon, LocalDay{2026, 3, 20, 1.0}, paris);
  if (day.rising.has_value()) std::printf("Moonrise JD %.5f UT\n", day.rising->julianDayUT());
  return 0;
}
