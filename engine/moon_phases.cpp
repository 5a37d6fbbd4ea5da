#include "engine/moon_phases.h"

#include <cmath>

#include "bodies/moon_phases.h"

namespace {

// The quarter count of a date: quarters since the new moon of 2000 January 6,
// from the year in single precision.
constexpr float kQuartersPerYear = 49.474f;
constexpr float kQuarterOfYearZero = 98952.1f;
constexpr double kPhaseLookBack = 7.0;  // days
// Bound on the restarts of the phase list; a few are ever needed.
constexpr int kMaxPhaseRestarts = 100;

constexpr double kFirstNewMoon = 2451550.09765;  // JDE of lunation 0
constexpr double kSynodicMonth = 29.530588853;   // days

PhaseEvent eventOf(std::int32_t lunation, int phase) {
  return PhaseEvent{static_cast<MoonPhase>(phase),
                    Instant::fromTT(computePhaseInstant(lunation, static_cast<int16>(phase))), lunation};
}

}  // namespace

// From a quarter a little before the instant, phase by phase: a phase's
// periodic terms move it by well under a day from its mean instant, so
// starting two quarters early misses none.
std::vector<PhaseEvent> moonPhasesAfter(const Instant& instant, int count) {
  std::vector<PhaseEvent> events;
  if (count <= 0) return events;
  const double jde = instant.julianDayTT();
  auto quarter = static_cast<std::int64_t>(std::floor((jde - kFirstNewMoon) / kSynodicMonth * 4.0)) - 2;
  while (static_cast<int>(events.size()) < count) {
    const auto lunation = static_cast<std::int32_t>(std::floor(static_cast<double>(quarter) / 4.0));
    const int phase = static_cast<int>(quarter - 4 * static_cast<std::int64_t>(lunation));
    const PhaseEvent e = eventOf(lunation, phase);
    if (e.instant.julianDayTT() >= jde) events.push_back(e);
    ++quarter;
  }
  return events;
}

// A first estimate of the quarter from the year and month (floor rule,
// also before 2000), then one quarter on while the first of the four phases
// lies more than 7 days before the instant's Julian day (UT).
std::vector<PhaseEvent> summaryPhases(int year, int month, const Instant& instant) {
  const double julianDay = instant.julianDayUT();
  const float yearAndMonth = static_cast<float>(year) + static_cast<float>(month - 1) / 12.0f;
  const float a = std::floor(yearAndMonth * kQuartersPerYear - kQuarterOfYearZero);
  auto k = static_cast<std::int32_t>(std::floor(static_cast<double>(a) / 4.0));
  auto q = static_cast<int>(static_cast<double>(a) - 4.0 * k);
  std::vector<PhaseEvent> events;
  for (int restarts = 0;; ++restarts) {
    events.clear();
    std::int32_t lunation = k;
    bool wrapped = false;
    bool restart = false;
    for (int j = 0; j < 4; ++j) {
      int p = q + j;
      if (p > 3) {
        p -= 4;
        if (!wrapped) {
          ++lunation;
          wrapped = true;
        }
      }
      const double t = computePhaseInstant(lunation, static_cast<int16>(p));
      if (t < julianDay - kPhaseLookBack && restarts < kMaxPhaseRestarts) {
        restart = true;
        break;
      }
      events.push_back(PhaseEvent{static_cast<MoonPhase>(p), Instant::fromTT(t), lunation});
    }
    if (!restart) return events;
    if (++q > 3) {
      q = 0;
      ++k;
    }
  }
}

const char* moonPhaseName(MoonPhase phase) {
  switch (phase) {
    case MoonPhase::New: return "New Moon";
    case MoonPhase::FirstQuarter: return "First Quarter";
    case MoonPhase::Full: return "Full Moon";
    case MoonPhase::LastQuarter: return "Last Quarter";
  }
  return "";
}
