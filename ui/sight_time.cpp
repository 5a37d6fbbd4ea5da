/*
 * Turns a typed time into an instant, and an instant into hh:mm:ss. An answer passes the blank
 * test, the reading of HH.MMSS, the watch error and the choice of day, in that order. Refusals and
 * the suffix follow the loaded language.
 */
#include "ui/sight_time.h"

#include <cmath>
#include <cstdio>

#include "engine/language.h"
#include "engine/sight_observation.h"
#include "ui/ui_settings.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"

namespace {

bool isFrench() { return uiSettings.language == Language::French; }

}  // namespace

FieldAnswer sightTimeAnswer(const std::string& text, const Instant& reference, bool screenOnly,
                            const Instant& screenInstant, double watchErrorSeconds) {
  if (isBlankEntry(text)) return takenAnswer((screenOnly ? screenInstant : reference).julianDayUT());
  const ParsedNumber t = parseTimeOfDay(text);
  if (t.verdict != NumberVerdict::Number) return refusedAnswer(refusalText(t.verdict, uiSettings.language));
  // With a watch 10 s fast, 12.3010 is read as 45010 s and becomes 45000 s, which is 12:30:00.
  const Instant typed = nearestInstantOfTime(reference, t.value * 3600.0 - watchErrorSeconds);
  if (screenOnly && std::fabs(typed.julianDayUT() - screenInstant.julianDayUT()) * 86400.0 >= 0.5) {
    // The French literal is split after \x82 because the c that follows would be read as another
    // hex digit.
    return refusedAnswer(isFrench() ? "? l'heure de l'" "\x82" "cran seulement" : "? the screen's time only");
  }
  return takenAnswer(typed.julianDayUT());
}

std::string sightTimeText(const Instant& instant) {
  const double julianDayUT = instant.julianDayUT();
  // Julian days begin at noon, so midnight lies at .5: 2451545.25 gives 2451544.5, and the
  // remaining 0.75 day is 18:00:00.
  const double midnight = std::floor(julianDayUT - 0.5) + 0.5;
  long seconds = std::lround((julianDayUT - midnight) * 86400.0);
  // Rounding in the last half second of a day gives 86400, shown as 00:00:00 and not 24:00:00.
  if (seconds >= 86400) seconds -= 86400;
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string sightTimeSuffix(const Instant& instant) {
  return uiText(UiString::SightTimeLabel) + sightTimeText(instant) + (isFrench() ? " TU" : " UT");
}
