/*
 * Gathers a day's places, events, phases, twilight and Moon figures into one record. The two
 * public functions differ only in the position source they create for the call and pass to
 * daySummaryFrom. One frame, computed at the instant, serves the Sun, the Moon and the planets
 * alike, while the event searches take the day as well.
 */
#include "engine/day_summary.h"

#include <cstddef>

#include "bodies/pluto.h"
#include "engine/moon_physical.h"
#include "engine/mapped_ephemeris.h"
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
  // Bounded by both lengths: if fewer phases come back than the array holds, the remaining entries
  // keep their defaults.
  for (std::size_t i = 0; i < s.phases.size() && i < phases.size(); ++i) s.phases[i] = phases[i];
  for (std::size_t i = 0; i < DaySummary::kPlanets.size(); ++i) {
    const Body planet = DaySummary::kPlanets[i];
    // Skipping comes before the flag is set, so the index stays aligned with kPlanets and a reader
    // must consult planetComputed first.
    if (planet == Body::Pluto && !plutoSeriesCovers(instant.centuriesTT())) continue;
    s.planetComputed[i] = true;
    s.planets[i] = placeInFrame(source, planet, frame, observer);
    s.planetEvents[i] = riseSetFrom(source, planet, day, observer, instant);
  }
  s.twilight = computeDayTwilight(localDayStart(day), observer);
  const MoonPhysical moon = computeMoonPhysical(instant);
  s.moonAgeDays = moon.ageDays;
  s.moonIlluminatedFraction = moon.fractionIlluminated;
  return s;
}

DaySummary computeDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant) {
  MappedPositions source;
  return daySummaryFrom(source, day, observer, instant);
}

DaySummary computeSeriesDaySummary(const LocalDay& day, const Observer& observer, const Instant& instant) {
  DirectPositions source;
  return daySummaryFrom(source, day, observer, instant);
}
