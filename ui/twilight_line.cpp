/*
 * Writes the civil and then the nautical twilight, each as a label followed by two times or by the
 * day's state. Times are counted from a local midnight, so that midnight has to be the one of the
 * day the twilight was computed for.
 */
#include "ui/twilight_line.h"

#include <cmath>

#include "engine/rise_set.h"
#include "ui/ui_settings.h"
#include "ui/formatting.h"
#include "ui/screen_text.h"
#include "ui/text_output.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

void printZoneTime(const std::optional<Instant>& instant, const Instant& midnight) {
  if (!instant) {
    writeOutput(kNoEventTime);
    return;
  }
  // Days since midnight become an angle, a full turn to 24 hours: 6 h is 0.25 day, 1.571 radians.
  printHourMinute(static_cast<float>((instant->julianDayUT() - midnight.julianDayUT()) * kTwoPi));
}

void printKind(const Twilight& twilight, const Instant& midnight) {
  switch (twilight.state) {
    case TwilightState::AllNight:
      writeOutput(uiText(UiString::TwilightAllNight));
      return;
    case TwilightState::None:
      writeOutput(uiText(UiString::TwilightNone));
      return;
    case TwilightState::BeginsOrEnds:
      // Either crossing can be absent on its own; its place then holds kNoEventTime and the dash
      // stays.
      printZoneTime(twilight.begins, midnight);
      writeOutput("-");
      printZoneTime(twilight.ends, midnight);
      return;
  }
}

}  // namespace

Instant localMidnightOf(const Session& session) {
  return localDayStart(localDayOf(session));
}

DayTwilight twilightOfTheDay(const Session& session) {
  return computeDayTwilight(localMidnightOf(session), session.observer);
}

void printTwilightLine(const DayTwilight& day, const Session& session) {
  printTwilightLine(day, localMidnightOf(session));
}

void printTwilightLine(const DayTwilight& day, const Instant& midnight) {
  writeOutput(uiText(UiString::TwilightCivilLabel));
  printKind(day.civil, midnight);
  writeOutput(uiText(UiString::TwilightNauticalLabel));
  printKind(day.nautical, midnight);
}
