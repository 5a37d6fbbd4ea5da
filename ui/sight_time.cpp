#include "ui/sight_time.h"

#include <cmath>
#include <cstdio>

#include "engine/language.h"
#include "engine/sight_observation.h"
#include "ui/ui_settings.h"
#include "ui/number_entry.h"
#include "ui/shell_state.h"
#include "ui/screen_text.h"

namespace {

bool isFrench() { return uiSettings.language == Language::French; }

}  // namespace

FieldAnswer sightTimeAnswer(const std::string& text, double reference, bool screenOnly, double screenInstant,
                            double watchErrorSeconds) {
  if (isBlankEntry(text)) return takenAnswer(screenOnly ? screenInstant : reference);
  const ParsedNumber t = parseTimeOfDay(text);
  if (t.verdict != NumberVerdict::Number) return refusedAnswer(refusalText(t.verdict, uiSettings.language));
  const double typed = nearestInstantOfTime(reference, t.value * 3600.0 - watchErrorSeconds);
  if (screenOnly && std::fabs(typed - screenInstant) * 86400.0 >= 0.5) {
    return refusedAnswer(isFrench() ? "? l'heure de l'" "\x82" "cran seulement" : "? the screen's time only");
  }
  return takenAnswer(typed);
}

double askSightTime(double reference, bool screenOnly, double screenInstant) {
  const double watchError = shellState.watchErrorSeconds;
  return readField(uiText(UiString::SightTimeQuestion), [=](const std::string& text) {
    return sightTimeAnswer(text, reference, screenOnly, screenInstant, watchError);
  });
}

std::string sightTimeText(double julianDayUT) {
  const double midnight = std::floor(julianDayUT - 0.5) + 0.5;
  long seconds = std::lround((julianDayUT - midnight) * 86400.0);
  if (seconds >= 86400) seconds -= 86400;
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string sightTimeSuffix(double julianDayUT) {
  return uiText(UiString::SightTimeLabel) + sightTimeText(julianDayUT) + (isFrench() ? " TU" : " UT");
}
