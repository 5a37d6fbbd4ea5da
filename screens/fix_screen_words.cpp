/*
 * Turns the warnings and no-fix reasons of a checked fix into sentences for the screen. The kind
 * selects the language's phrases, and the figures, formatted here, are set between them. Each
 * sentence comes back as one unwrapped string, left to the caller to break into rows.
 */
#include "screens/fix_screen_words.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "ui/screen_text.h"
#include "ui/degree_text.h"

namespace {


// A figure as printf writes it: "504.5" of "%.1f".
std::string figure(const char* format, double value) {
  // The format must take exactly one double; a longer result is cut to 39 characters.
  char text[40];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Three texts with two figures between them, in turn.
std::string worded(UiString before, const std::string& a, UiString between, const std::string& b, UiString after) {
  return uiText(before) + a + uiText(between) + b + uiText(after);
}

std::string altitudeText(double angle) { return signedDegreesMinutesText(angle, kScreenDegreeSign); }

std::string warningText(const FixWarning& warning) {
  switch (warning.kind) {
    case FixWarning::Kind::BelowHorizon:
      return uiText(UiString::FixBelowHorizonWarning) + altitudeText(warning.value) +
             uiText(UiString::FixBelowHorizonEnd);
    // The intercept is signed but shown by its size: -31.26 against a limit of 30 gives 31.3 and
    // 30. The residual below is treated alike.
    case FixWarning::Kind::LargeIntercept:
      return worded(UiString::FixInterceptWarning, figure("%.1f", std::fabs(warning.value)),
                    UiString::FixInterceptLimit, figure("%.0f", warning.limit), UiString::FixInterceptEnd);
    case FixWarning::Kind::LargeResidual:
      return worded(UiString::FixResidualWarning, figure("%.1f", std::fabs(warning.value)), UiString::FixResidualLimit,
                    figure("%.0f", warning.limit), UiString::FixResidualEnd);
    case FixWarning::Kind::FarFromDr:
      return worded(UiString::FixFarFromDrWarning, figure("%.0f", warning.value), UiString::FixFarFromDrLimit,
                    figure("%.0f", warning.limit), UiString::FixFarFromDrEnd);
    case FixWarning::Kind::PoorCut:
      return worded(UiString::FixPoorCutWarning, figure("%.1f", warning.value), UiString::FixPoorCutLimit,
                    figure("%.0f", warning.limit), UiString::FixPoorCutEnd);
  }
  // With no default label above, a compiler that checks enum switches can point out a kind without
  // a text.
  return {};
}

}  // namespace

std::string fixWarningScreenText(const FixWarning& warning, const std::vector<Sight>& sights) {
  std::string text;
  // The index counts within the sights passed in, which must be those of the round and not the
  // whole log. With log entries 2 and 4 in use, index 1 names entry 4. A missing or too large
  // index drops the name and keeps the warning.
  if (warning.sight && *warning.sight < sights.size())
    text = sights[*warning.sight].body.name + uiText(UiString::FixWarningSeparator);
  return text + warningText(warning);
}

std::string noFixScreenText(const NoFixReason& reason) {
  switch (reason.kind) {
    case NoFixReason::Kind::TooFewSights:
      return uiText(UiString::FixTooFewSightsReason);
    case NoFixReason::Kind::NearlyParallel:
      return worded(UiString::FixParallelReason, figure("%.1f", reason.crossingDegrees), UiString::FixParallelLimit,
                    figure("%.0f", reason.neededDegrees), UiString::FixParallelEnd);
    // The latitude comes in radians, unlike the crossing angle above, which is already in degrees:
    // 1.6 shows as 92.
    case NoFixReason::Kind::BeyondPole:
      return uiText(UiString::FixBeyondPoleReason) + figure("%.0f", reason.latitude * kDegreesPerRadian) +
             uiText(UiString::FixBeyondPoleEnd);
    case NoFixReason::Kind::NotSettled:
      return worded(UiString::FixNotSettledReason, std::to_string(reason.rounds),
                    UiString::FixNotSettledMove, figure("%.1f", reason.lastMoveNm), UiString::FixNotSettledEnd);
  }
  return {};
}
