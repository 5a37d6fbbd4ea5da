/*
 * Writes the summary's lines piece by piece to the current output target, so the order of the
 * calls in a function is the order of the text on the line. Both forms of the rise events end in
 * printLine, the engine's form after being copied into the screens' form. The phase line converts
 * its one instant itself, down to the minute. phaseName and planetLabel write nothing and return
 * their text to the caller.
 */
#include "ui/summary_lines.h"

#include <cmath>

#include "bodies/rise_set.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "ui/formatting.h"
#include "ui/planet_range.h"
#include "ui/text_output.h"
#include "ui/screen_text.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMinutesPerDay = 1440.0;

// UI strings.

const char* const kEnglishPhases[] = {"New Moon     ", "First Quarter", "Full Moon    ", "Last Quarter "};
// Padded to 16 characters, the English names to 13, so that within a language the colon falls in
// the same column for each phase.
const char* const kFrenchPhases[] = {"Nouvelle lune   ", "Premier quartier", "Pleine lune     ", "Dernier quartier"};

// Labels of the rise line by status 0, 1, 2 (UI strings).
struct SummaryRiseLabels {
  RiseLineBody body;
  UiString risesAndSets;
  UiString aboveAllDay;
  UiString belowAllDay;
};

// Rows are found by body, not by position, but the first one also serves a body without a row,
// which would get the Sun's labels.
const SummaryRiseLabels kRiseLabels[] = {
    {RiseLineBody::Sun, UiString::SummarySunRise, UiString::SummarySunAboveAllDay, UiString::SummarySunBelowAllDay},
    {RiseLineBody::Moon, UiString::SummaryMoonRise, UiString::SummaryMoonAboveAllDay, UiString::SummaryMoonBelowAllDay},
    {RiseLineBody::Planet, UiString::SummaryPlanetRise, UiString::SummaryPlanetAboveAllDay,
     UiString::SummaryPlanetBelowAllDay},
};

void printLine(RiseLineBody body, const DayEvents& e) {
  const SummaryRiseLabels* labels = &kRiseLabels[0];
  for (const SummaryRiseLabels& l : kRiseLabels) {
    if (l.body == body) labels = &l;
  }
  switch (e.status) {
    case kRisesAndSets:
      writeOutput(uiText(labels->risesAndSets));
      printRiseSetTimes(e.rise, e.noRise, e.twoRises, e.secondRise);
      writeOutput(uiText(UiString::SummaryTransitBetween));
      printRiseSetTime(e.transit, e.noTransit);
      writeOutput(uiText(UiString::SummarySetBetween));
      printRiseSetTimes(e.set, e.noSet, e.twoSets, e.secondSet);
      break;
    case kAboveHorizonAllDay:
      writeOutput(uiText(labels->aboveAllDay));
      printRiseSetTime(e.transit, e.noTransit);
      break;
    case kBelowHorizonAllDay:
      writeOutput(uiText(labels->belowAllDay));
      printRiseSetTime(e.transit, e.noTransit);
      break;
    default:
      break;
  }
}

}  // namespace

void printRiseLine(RiseLineBody body, const RiseTransitSet& events) {
  const RiseSetDayAngles& a = events.dayAngles;
  DayEvents e;
  // Any state but the two all-day ones becomes kRisesAndSets, so this form never reaches
  // printLine's silent default. Times and flags are copied in every state; for an all-day state
  // printLine reads only the transit.
  e.status = events.state == DayState::AboveAllDay   ? kAboveHorizonAllDay
             : events.state == DayState::BelowAllDay ? kBelowHorizonAllDay
                                                     : kRisesAndSets;
  e.rise = a.rise;
  e.secondRise = a.secondRise;
  e.transit = a.transit;
  e.set = a.set;
  e.secondSet = a.secondSet;
  e.noRise = a.noRise;
  e.twoRises = a.twoRises;
  e.noTransit = a.noTransit;
  e.noSet = a.noSet;
  e.twoSets = a.twoSets;
  printLine(body, e);
}

void printRiseLine(RiseLineBody body, const DayEvents& events) { printLine(body, events); }

const char* phaseName(int phase, Language language) {
  if (phase < 0 || phase > 3) return "";
  return language == Language::French ? kFrenchPhases[phase] : kEnglishPhases[phase];
}

void printPhaseLine(const PhaseEvent& phase, double zoneHours) {
  // French puts a blank before the colon.
  writeOutput(std::string(phaseName(static_cast<int>(phase.phase), uiSettings.language)) +
              (uiSettings.language == Language::French ? " : " : ": "));
  // The instant is in dynamical time: to Universal Time with Delta T at the
  // phase, then to the zone, rounded to the minute shown, and only then split
  // into a date and a time (taking Delta T off the time alone gave negative
  // times on the day before where Delta T is large).
  const double julianDayTT = phase.instant.julianDayTT();
  const double deltaT = computeDeltaT(toJulianCenturies(julianDayTT));
  const double local = julianDayTT - deltaT / kSecondsPerDay + zoneHours / 24.0;
  // A Julian day starts at noon: the 0.5 added to local makes whole days start at midnight, and
  // the last one takes it off again. The other 0.5 rounds to the nearest minute: 23:59:40 is
  // minute 1439.67 of its day, gives 1440 and so becomes 0:00 of the next date.
  const double minute = std::floor((local + 0.5) * kMinutesPerDay + 0.5) / kMinutesPerDay - 0.5;
  const CalendarDate date = julianDayToCalendar(minute);
  printDate(date);
  writeOutput(uiText(UiString::SummaryAt));
  // The fraction of the day goes in as an angle, a full turn to 24 hours: 0.75 gives 4.712
  // radians, 18 h.
  printHourMinute(static_cast<float>((date.day - std::floor(date.day)) * kTwoPi));
}

std::string planetLabel(const PlanetChoices& labels, int item) {
  std::string name;
  if (item >= 1 && item <= kPlanetChoiceCount) name = labels[static_cast<std::size_t>(item)];
  std::size_t first = name.find_first_not_of(' ');
  // A name of blanks alone, or an item out of range, gives an empty label; without the test substr
  // would throw on npos.
  name = first == std::string::npos ? std::string() : name.substr(first);
  std::string label;
  for (char c : name) {
    if (c == '^') continue;  // the hot-letter marker of the pick list
    // "  Me^rcury" ends as "MERCURY" in English, while the French "  Mer^cure" keeps its case as
    // "Mercure".
    if (uiSettings.language != Language::French && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    label += c;
  }
  return label;
}

void printMoonAgeLine(double ageDays, double fractionIlluminated) {
  writeOutput(formatPicture(uiText(UiString::SummaryMoonAgePicture),
                            {PictureValue(ageDays), PictureValue(100.0 * fractionIlluminated)}));
}

void printPlanetLine(const DaySummary& summary, std::size_t i) {
  if (!summary.planetComputed[i]) {
    // From the rise line's column with a blank, as the rise lines start.
    writeOutput(" " + plutoRangeNotice());
    return;
  }
  printRiseLine(RiseLineBody::Planet, summary.planetEvents[i]);
}
