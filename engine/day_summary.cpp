#include "engine/day_summary.h"

#include <cstddef>

#include "engine/place_chain.h"

// One check of the planet files for the whole day; the places at the
// instant, then each body's events, then the phases.
DaySummary daySummaryFrom(PositionSource& source, const LocalDay& day, const Observer& observer,
                          const Instant& instant) {
  DaySummary s;
  const Frame frame = computeFrame(source, instant, observer);
  s.sun = placeInFrame(source, Body::Sun, frame, observer);
  s.sunEvents = riseSetFrom(source, Body::Sun, day, observer, instant);
  s.moon = placeInFrame(source, Body::Moon, frame, observer);
  s.moonEvents = riseSetFrom(source, Body::Moon, day, observer, instant);
  const std::vector<PhaseEvent> phases = summaryPhases(day.year, day.month, instant);
  for (std::size_t i = 0; i < s.phases.size() && i < phases.size(); ++i) s.phases[i] = phases[i];
  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    s.planets[i] = placeInFrame(source, DaySummary::kPlanets[i], frame, observer);
    s.planetEvents[i] = riseSetFrom(source, DaySummary::kPlanets[i], day, observer, instant);
  }
  return s;
}

DaySummary computeDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant) {
  DirectPositions source;
  return daySummaryFrom(source, day, observer, instant);
}
