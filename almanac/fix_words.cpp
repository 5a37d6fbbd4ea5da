/*
 * Turns the fix's typed warnings and failures into English text for the command to print. Each
 * public function switches on a kind, picks a format and passes it the numbers the record carries
 * through one small printf helper. No state is kept. The units differ by field, so each case must
 * convert what is not already in the unit its sentence names.
 */
#include "almanac/fix_words.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "ui/degree_text.h"

namespace {


// Both numbers always reach snprintf; a format with a single conversion ignores the second. Text
// beyond 199 bytes would be cut, so a longer sentence needs a larger buffer.
std::string printed(const char* format, double a, double b = 0.0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

std::string altitudeWords(double angle) { return signedDegreesMinutesText(angle, kUtf8DegreeSign); }

}  // namespace

std::string fixWarningWords(const FixWarning& warning) {
  switch (warning.kind) {
    case FixWarning::Kind::BelowHorizon:
      return "the body is below the horizon at the sight's time (Hc " + altitudeWords(warning.value) +
             " at the DR): another body, or a wrong time?";
    case FixWarning::Kind::LargeIntercept:
      // The value is signed but the sentence gives a size: -504.5 prints as 504.5 NM.
      return printed("intercept %.1f NM from the DR, over %.0f NM: a wrong body, time or Hs, or a DR far out?",
                     std::fabs(warning.value), warning.limit);
    case FixWarning::Kind::LargeResidual:
      return printed("does not fit the others: its line passes %.1f NM from the fix (over %.0f NM)",
                     std::fabs(warning.value), warning.limit);
    case FixWarning::Kind::FarFromDr:
      return printed("the fix is %.0f NM from the DR, over %.0f NM", warning.value, warning.limit);
    case FixWarning::Kind::PoorCut:
      return printed("poor cut: the lines cross at %.1f degrees at most (under %.0f degrees)", warning.value,
                     warning.limit);
  }
  return {};
}

std::string noFixWords(const NoFixReason& reason) {
  switch (reason.kind) {
    case NoFixReason::Kind::TooFewSights:
      return "a fix needs two sights or more";
    case NoFixReason::Kind::NearlyParallel:
      return printed(
          "the lines of position cross at %.1f degrees at most, too nearly parallel for a fix "
          "(at least %.0f degrees are needed)",
          reason.crossingDegrees, reason.neededDegrees);
    case NoFixReason::Kind::BeyondPole:
      // This field is in radians, unlike the crossing angles above: 1.6 prints as 92 degrees.
      return printed("the lines cross beyond a pole (latitude %.0f degrees): no position",
                     reason.latitude * kDegreesPerRadian);
    case NoFixReason::Kind::NotSettled:
      // The count is cast because the helper passes doubles only; an int under %.0f would be
      // undefined.
      return printed("the reduction did not settle: after %.0f rounds the fix still moved %.1f NM in the last",
                     static_cast<double>(reason.rounds), reason.lastMoveNm);
  }
  return {};
}
