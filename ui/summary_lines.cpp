#include "ui/summary_lines.h"

#include <cmath>

#include "bodies/rise_set.h"
#include "core/calendar.h"
#include "ui/formatting.h"
#include "ui/shell_state.h"
#include "ui/text_output.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Seconds of time to radians of time (2 pi / 86400).
constexpr double kRadiansPerSecondOfTime = 7.27220521664304e-05;

// UI strings.
constexpr int kAtString = 132;
constexpr int kTransitString = 48;
constexpr int kSetString = 49;

const char* const kEnglishPhases[] = {"New Moon     ", "First Quarter", "Full Moon    ", "Last Quarter "};
const char* const kFrenchPhases[] = {"Nouvelle Lune", "Premier quart", "Pleine Lune  ", "Dernier quart"};

// Labels of the rise line by status 0, 1, 2 (UI strings).
struct SummaryRiseLabels {
  RiseLineBody body;
  int risesAndSets;
  int aboveAllDay;
  int belowAllDay;
};

const SummaryRiseLabels kRiseLabels[] = {
    {RiseLineBody::Sun, 231, 232, 233},
    {RiseLineBody::Moon, 217, 218, 219},
    {RiseLineBody::Planet, 99, 136, 137},
};

const std::string& ui(int number) { return state.uiStrings[static_cast<std::size_t>(number)]; }

void printLine(RiseLineBody body, int16 status, const RiseSetDayAngles& a) {
  const SummaryRiseLabels* labels = &kRiseLabels[0];
  for (const SummaryRiseLabels& l : kRiseLabels) {
    if (l.body == body) labels = &l;
  }
  switch (status) {
    case kRisesAndSets:
      writeOutput(ui(labels->risesAndSets));
      printRiseSetTime(a.rise, a.noRise);
      writeOutput(ui(kTransitString));
      printHourMinute(a.transit);
      writeOutput(ui(kSetString));
      printRiseSetTime(a.set, a.noSet);
      break;
    case kAboveHorizonAllDay:
      writeOutput(ui(labels->aboveAllDay));
      printHourMinute(a.transit);
      break;
    case kBelowHorizonAllDay:
      writeOutput(ui(labels->belowAllDay));
      printHourMinute(a.transit);
      break;
    default:
      break;
  }
}

}  // namespace

void printRiseLine(RiseLineBody body, const RiseTransitSet& events) {
  const int16 status = events.state == DayState::AboveAllDay   ? kAboveHorizonAllDay
                       : events.state == DayState::BelowAllDay ? kBelowHorizonAllDay
                                                               : kRisesAndSets;
  printLine(body, status, events.dayAngles);
}

void printRiseLine(RiseLineBody body) {
  const bool moon = body == RiseLineBody::Moon;
  RiseSetDayAngles a;
  a.rise = moon ? state.moonRiseTime : state.riseTime;
  a.transit = moon ? state.moonTransitTime : state.transitTime;
  a.set = moon ? state.moonSetTime : state.setTime;
  a.noRise = moon ? state.moonNoRiseThisDay : state.noRiseThisDay;
  a.noSet = moon ? state.moonNoSetThisDay : state.noSetThisDay;
  printLine(body, moon ? state.moonRiseSetStatus : state.riseSetStatus, a);
}

PhaseInstant phaseInstant(const PhaseEvent& phase) {
  return PhaseInstant{phase.lunation, static_cast<int16>(phase.phase), phase.instant.julianDayTT()};
}

const char* phaseName(int phase, int language) {
  if (phase < 0 || phase > 3) return "";
  return language == 1 ? kFrenchPhases[phase] : kEnglishPhases[phase];
}

void printPhaseLine(const PhaseInstant& phase) {
  writeOutput(std::string(phaseName(phase.phase, state.language)) + ": ");
  const CalendarDate date = julianDayToCalendar(phase.instant + state.timeZone / 24.0);
  printDate(date);
  writeOutput(ui(kAtString));
  const auto timeOfDay = static_cast<float>((date.day - std::floor(date.day)) * kTwoPi);
  const auto deltaT = static_cast<float>(state.deltaT * kRadiansPerSecondOfTime);
  printHourMinute(timeOfDay - deltaT);
}

std::string planetLabel(int body) {
  std::string name;
  if (body >= 1 && body <= kPlanetChoiceCount) name = shellState.planetChoices[static_cast<std::size_t>(body)];
  std::size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first);
  std::string label;
  for (char c : name) {
    if (c == '^') continue;  // the hot-letter marker of the pick list
    if (state.language != 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    label += c;
  }
  return label;
}
