// The principal phases of the Moon (Meeus ch. 49: mean phase, periodic and
// planetary terms; closed form, within about a minute of a modern
// ephemeris). The phases' instants are Instants of TT, as the terms give
// them (Instant::julianDayUT takes the engine's Delta T off); lunations
// count from the new moon of 2000 January 6.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/instant.h"

enum class MoonPhase { New, FirstQuarter, Full, LastQuarter };

struct PhaseEvent {
  MoonPhase phase = MoonPhase::New;
  Instant instant = Instant::fromTT(2451545.0);  // in TT, as computed
  std::int32_t lunation = 0;  // from the new moon of 2000 January 6
};

// The count consecutive principal phases from the first at or after the
// instant.
std::vector<PhaseEvent> moonPhasesAfter(const Instant& instant, int count);

// The four consecutive phases the summary lists: from the first not more
// than 7 days before the instant (UT), starting the search from the quarter
// of the calendar year and month given.
std::vector<PhaseEvent> summaryPhases(int year, int month, const Instant& instant);

// English name ("New Moon", "First Quarter", "Full Moon", "Last Quarter").
const char* moonPhaseName(MoonPhase phase);
