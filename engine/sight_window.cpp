#include "engine/sight_window.h"

#include <algorithm>
#include <limits>

namespace {

// Sight times are kept to the second; half a second of slack keeps a sight
// taken exactly the window's hours before the latest one in it despite the
// rounding of Julian days.
constexpr double kHalfSecondDays = 0.5 / 86400.0;

}  // namespace

Instant sightWindowStart(const std::vector<Sight>& sights, double hours) {
  if (sights.empty() || !(hours > 0.0)) return Instant::fromUT(-std::numeric_limits<double>::infinity(), 0.0);
  double latest = sights.front().instant.julianDayUT();
  for (const Sight& sight : sights) latest = std::max(latest, sight.instant.julianDayUT());
  return Instant::fromUT(latest - hours / 24.0 - kHalfSecondDays);
}

bool inWindow(const Instant& sight, const Instant& windowStart) {
  return sight.julianDayUT() >= windowStart.julianDayUT();
}

SightWindow selectSightWindow(const std::vector<Sight>& sights, double hours) {
  SightWindow window;
  const Instant start = sightWindowStart(sights, hours);
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (inWindow(sights[i].instant, start)) {
      window.sights.push_back(sights[i]);
      window.indices.push_back(i);
    } else {
      ++window.leftOut;
    }
  }
  return window;
}
