// The principal phases of the Moon (Meeus ch. 49: mean phase, periodic and
// planetary terms; closed form, within about a minute of a modern
// ephemeris).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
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

// The summary's list in the design's form: each phase's lunation, number
// (0 new, 1 first quarter, 2 full, 3 last quarter) and Julian Ephemeris Day.
struct PhaseInstant {
  std::int32_t lunation = 0;
  int16 phase = 0;
  double instant = 0.0;
};
using PhaseList = std::array<PhaseInstant, 4>;

// The four consecutive principal phases that start with the first not more
// than 7 days before the Julian day (UT) of the instant: a first estimate of
// the quarter from the year and month of the date (floor rule, also before
// 2000), then one quarter on while the first phase lies more than 7 days
// before the instant.
PhaseList listPhases(const CalendarDate& date, double julianDay);
