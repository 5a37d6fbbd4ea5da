#include "engine/sight_window.h"

#include <algorithm>
#include <limits>

namespace {

// Sight times are kept to the second; half a second of slack keeps a sight
// taken exactly the window's hours before the latest one in it despite the
// rounding of Julian days.
constexpr double kHalfSecondDays = 0.5 / 86400.0;

}  // namespace

double sightWindowStart(const std::vector<Sight>& sights, double hours) {
  if (sights.empty() || !(hours > 0.0)) return -std::numeric_limits<double>::infinity();
  double latest = sights.front().julianDayUT;
  for (const Sight& sight : sights) latest = std::max(latest, sight.julianDayUT);
  return latest - hours / 24.0 - kHalfSecondDays;
}

SightWindow selectSightWindow(const std::vector<Sight>& sights, double hours) {
  SightWindow window;
  const double start = sightWindowStart(sights, hours);
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (sights[i].julianDayUT >= start) {
      window.sights.push_back(sights[i]);
      window.indices.push_back(i);
    } else {
      ++window.leftOut;
    }
  }
  return window;
}
