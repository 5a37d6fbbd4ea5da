#include "screens/summary_screen.h"

#include <cmath>
#include <cstdint>

#include "bodies/moon_phases.h"
#include "bodies/rise_set.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "engine/driver.h"
#include "platform/backend.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/planet_range.h"
#include "ui/twilight_line.h"
#include "ui/text_output.h"
#include "ui/shell_state.h"
#include "ui/windows.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMinutesPerDay = 1440.0;
constexpr int kBlink = 16;

// The quarter count of a date: quarters since the new moon of 2000 January 6,
// from the year in single precision.
constexpr float kQuartersPerYear = 49.474f;
constexpr float kQuarterOfYearZero = 98952.1f;
constexpr double kPhaseLookBack = 7.0;  // days
// Bound on the restarts of the phase list; a few are ever needed.
constexpr int kMaxPhaseRestarts = 100;

// UI strings.
constexpr int kAtString = 132;
constexpr int kComputingString = 183;
constexpr int kTransitString = 48;
constexpr int kSetString = 49;
constexpr int kMoonAgeString = 44;
constexpr int kNewMoonPhase = 0;

// Rows and columns of the screen.
constexpr int kZoneRow = 4;
constexpr int kInstantRow = 6;
constexpr int kObserverRow = 7;
constexpr int kSunRow = 8;
constexpr int kTwilightRow = 9;
constexpr int kMoonRow = 10;
constexpr int kMoonAgeRow = 11;
constexpr int kFirstPhaseRow = 12;
constexpr int kFirstPlanetRow = 16;  // eight planets, the last on the notice's row
constexpr int kNoticeRow = 23;
constexpr int kLeftColumn = 5;
constexpr int kPhaseColumn = 10;
constexpr int kPlanetRiseColumn = 12;
constexpr int kNoticeColumn = 25;
constexpr std::size_t kClosingBlanks = 60;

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

void at(int row, int column) { screen::locate(row, column); }

}  // namespace

void printRiseLine(RiseLineBody body) {
  const SummaryRiseLabels* labels = &kRiseLabels[0];
  for (const SummaryRiseLabels& l : kRiseLabels) {
    if (l.body == body) labels = &l;
  }
  const DayEvents e = dayEventsOf(body == RiseLineBody::Moon);
  switch (e.status) {
    case kRisesAndSets:
      writeOutput(ui(labels->risesAndSets));
      printRiseSetTimes(e.rise, e.noRise, e.twoRises, e.secondRise);
      writeOutput(ui(kTransitString));
      printRiseSetTime(e.transit, e.noTransit);
      writeOutput(ui(kSetString));
      printRiseSetTimes(e.set, e.noSet, e.twoSets, e.secondSet);
      break;
    case kAboveHorizonAllDay:
      writeOutput(ui(labels->aboveAllDay));
      printRiseSetTime(e.transit, e.noTransit);
      break;
    case kBelowHorizonAllDay:
      writeOutput(ui(labels->belowAllDay));
      printRiseSetTime(e.transit, e.noTransit);
      break;
    default:
      break;
  }
}


PhaseList listPhases(const CalendarDate& date, double julianDay) {
  const float year = static_cast<float>(date.year) + static_cast<float>(date.month - 1) / 12.0f;
  const float a = std::floor(year * kQuartersPerYear - kQuarterOfYearZero);
  auto k = static_cast<std::int32_t>(std::floor(static_cast<double>(a) / 4.0));
  auto q = static_cast<int>(static_cast<double>(a) - 4.0 * k);
  PhaseList list{};
  for (int restarts = 0;; ++restarts) {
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
      list[static_cast<std::size_t>(j)] = PhaseInstant{lunation, static_cast<int16>(p), t};
    }
    if (!restart) return list;
    if (++q > 3) {
      q = 0;
      ++k;
    }
  }
}

const char* phaseName(int phase, int language) {
  if (phase < 0 || phase > 3) return "";
  return language == 1 ? kFrenchPhases[phase] : kEnglishPhases[phase];
}

void printPhaseLine(const PhaseInstant& phase) {
  writeOutput(std::string(phaseName(phase.phase, state.language)) + ": ");
  // The instant is in dynamical time: to Universal Time with Delta T at the
  // phase, then to the zone, rounded to the minute shown, and only then split
  // into a date and a time (taking Delta T off the time alone gave negative
  // times on the day before where Delta T is large).
  const double deltaT = computeDeltaT(toJulianCenturies(phase.instant));
  const double local = phase.instant - deltaT / kSecondsPerDay + state.timeZone / 24.0;
  const double minute = std::floor((local + 0.5) * kMinutesPerDay + 0.5) / kMinutesPerDay - 0.5;
  const CalendarDate date = julianDayToCalendar(minute);
  printDate(date);
  writeOutput(ui(kAtString));
  printHourMinute(static_cast<float>((date.day - std::floor(date.day)) * kTwoPi));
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

double moonAgeDays(const PhaseList& phases, double julianDay, double deltaT) {
  const double instant = julianDay + deltaT / 86400.0;  // TD, as the phase instants
  for (const PhaseInstant& phase : phases) {
    if (phase.phase != kNewMoonPhase) continue;
    double newMoon = phase.instant;
    // The list may start up to 7 days back; its New Moon can also be the next one.
    if (newMoon > instant) newMoon = computePhaseInstant(phase.lunation - 1, kNewMoonPhase);
    return instant - newMoon;
  }
  return 0.0;
}

void printMoonAgeLine(double ageDays, double fractionIlluminated) {
  writeOutput(formatPicture(ui(kMoonAgeString), {PictureValue(ageDays), PictureValue(100.0 * fractionIlluminated)}));
}

void printPlanetLine(int16 body) {
  if (body == kPlutoIndex && !plutoCoversInstant()) {
    // From column 12 with a blank, as the rise lines start.
    writeOutput(" " + plutoRangeNotice());
    return;
  }
  state.bodyIndex = body;
  state.modeWord = "Alm";
  computeEphemeris();
  printRiseLine(RiseLineBody::Planet);
}

void showSunMoonSummary() {
  state.bodyIndex = 0;
  state.modeWord = "Sun";
  computeEphemeris();
  state.modeWord.clear();

  setNormalColours();
  clearRows(3, 23);
  std::string zone = "Z";
  showHeading(zone, kZoneRow);
  at(kInstantRow, kLeftColumn);
  printInstantLine();
  at(kObserverRow, kLeftColumn);
  printObserverLine();

  // The notice blinks while the rest is computed; the terminal shows it now.
  at(kNoticeRow, kNoticeColumn);
  screen::setColours(state.alertForeground + kBlink, state.normalBackground);
  screen::print(ui(kComputingString));
  setNormalColours();
  currentBackend()->present();

  at(kSunRow, kLeftColumn);
  printRiseLine(RiseLineBody::Sun);
  const DayTwilight twilight = twilightOfTheDay();
  at(kTwilightRow, kLeftColumn);
  printTwilightLine(twilight);

  state.bodyIndex = 0;
  state.modeWord = "Moon";
  computeEphemeris();
  at(kMoonRow, kLeftColumn);
  printRiseLine(RiseLineBody::Moon);

  const PhaseList phases = listPhases(state.instantDate, state.julianDay);
  at(kMoonAgeRow, kLeftColumn);
  printMoonAgeLine(moonAgeDays(phases, state.julianDay, state.deltaT),
                   state.moonPhysicalEphemeris.fractionIlluminated);
  for (std::size_t i = 0; i < phases.size(); ++i) {
    at(kFirstPhaseRow + static_cast<int>(i), kPhaseColumn);
    printPhaseLine(phases[i]);
  }

  int row = kFirstPlanetRow;
  for (int16 body : kSummaryPlanets) {
    // The last planet takes the notice's row: the notice goes first.
    if (row == kNoticeRow) {
      at(kNoticeRow, 1);
      screen::print(std::string(kClosingBlanks, ' '));
    }
    at(row, kLeftColumn);
    screen::print(planetLabel(body));
    at(row, kPlanetRiseColumn);
    printPlanetLine(body);
    ++row;
  }
  state.modeWord.clear();
}
