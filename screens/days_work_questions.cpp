/*
 * Builds the questions of the day's-work tools and turns the answers to a sight's questions into a
 * Sight. Each question carries a check that reads the typed text and returns either a value or a
 * refusal with its message. The answers come back as plain numbers known only by their position,
 * so daysWorkSightQuestions and daysWorkSightOfAnswers must keep the same order and be given the
 * same disc flag. Checks give values in the units typed; the conversion to radians and metres
 * waits until the sight is made.
 */
#include "screens/days_work_questions.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/angles.h"
#include "screens/entry_form.h"
#include "screens/sextant_reduction.h"
#include "ui/air_entry.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"
#include "ui/sight_time.h"

namespace {

constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

FieldAnswer refused(UiString w) { return refusedAnswer(uiText(w)); }

FieldQuestion questionAt(int row, int column, const std::string& prompt, FieldCheck check) {
  FieldQuestion question;
  question.prompt = prompt;
  question.row = row;
  question.column = column;
  question.check = std::move(check);
  return question;
}

// The limb question of a disc pushes the air down a row. From row 9 the air stands on row 14 with
// a disc and on row 13 without, and the next free row is 15 or 14.
int airRow(int row, bool disc) { return row + (disc ? 5 : 4); }

}  // namespace

FieldQuestion daysWorkNumberQuestion(int row, const std::string& prompt, double low, double high,
                                     std::optional<double> blankValue) {
  // The check runs after this function has returned, so it holds copies of the limits and the
  // blank value.
  return questionAt(row, kDaysWorkLeft, prompt, [=](const std::string& text) {
    // The blank value is taken as it stands, ahead of the range test.
    if (isBlankEntry(text) && blankValue) return takenAnswer(*blankValue);
    // Parsing uses the wide limits first, so that a number merely outside low to high is told it
    // is out of range, not that it is no number.
    const ParsedNumber n = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (n.verdict != NumberVerdict::Number) return refused(UiString::DaysWorkNotANumber);
    if (n.value < low || n.value > high) return refused(UiString::DaysWorkOutOfRange);
    return takenAnswer(n.value);
  });
}

FieldQuestion daysWorkAngleQuestion(int row, const std::string& prompt, double largest, bool blankAllowed,
                                    bool signedAngle) {
  return questionAt(row, kDaysWorkLeft, prompt, [=](const std::string& text) {
    if (isBlankEntry(text) && blankAllowed) {
      // NaN marks the missing angle because 0 is an angle that could be typed. The flag ends the
      // questions here, which leaves the list of answers short.
      FieldAnswer none = takenAnswer(std::nan(""));
      none.lastAsked = true;
      return none;
    }
    const ParsedNumber n = parseDegreesMinutes(text, largest);
    if (n.verdict != NumberVerdict::Number) {
      return refused(n.verdict == NumberVerdict::OutOfRange ? UiString::DaysWorkOutOfRange
                                                            : UiString::DaysWorkNotANumber);
    }
    // The parser accepts either sign within the limit, so an unsigned question has to turn a
    // negative angle away itself.
    if (!signedAngle && n.value < 0.0) return refused(UiString::DaysWorkOutOfRange);
    return takenAnswer(n.value);
  });
}

std::optional<double> daysWorkAngleOf(double degrees) {
  // NaN is unequal even to itself, so a comparison with == could not find it.
  if (std::isnan(degrees)) return std::nullopt;
  return degrees * kRadiansPerDegree;
}

FieldQuestion daysWorkTimeQuestion(const Session& s, int row) {
  // The reference, the screen's instant and the watch error are read when the question is built; a
  // later change to the session does not reach its check.
  const Instant reference = sightReferenceInstant(s);
  const Instant screenInstant = instantOf(s);
  const double watchError = s.sights.watchErrorSeconds;
  return questionAt(row, kDaysWorkLeft, uiText(UiString::SightTimeQuestion), [=](const std::string& text) {
    return sightTimeAnswer(text, reference, false, screenInstant, watchError);
  });
}

std::vector<FieldQuestion> daysWorkSightQuestions(const Session& s, int row, bool disc) {
  const bool metres = s.preferences.heightUnit == HeightUnit::Metres;
  const double factor = static_cast<double>(heightUnitFactor(s.preferences));
  // Rounded to a whole unit so that Enter takes just the height the prompt shows. In feet, 3 m is
  // about 9.84, so 10 is both shown and taken.
  const double shown = std::round(s.observer.height * factor);
  char height[24];
  std::snprintf(height, sizeof height, "%.0f", shown);
  const std::string eyePrompt = uiText(UiString::DaysWorkEyeQuestion) +
                                (metres ? "m" : uiText(UiString::DaysWorkFeet)) + uiText(UiString::DaysWorkEyeDefault) +
                                height + uiText(UiString::DaysWorkEyeQuestionEnd);
  const std::string limbPrompt = uiText(UiString::DaysWorkLimbQuestion);
  const int air = airRow(row, disc);
  const double usualTemperature = s.preferences.airTemperature;
  const double usualPressure = s.preferences.airPressure;

  std::vector<FieldQuestion> questions;
  questions.push_back(daysWorkTimeQuestion(s, row));
  // Of these questions only Hs can end the list early, when left blank.
  questions.push_back(
      daysWorkAngleQuestion(row + 1, uiText(UiString::DaysWorkHsQuestion), kLargestSextantAltitude, true, false));
  questions.push_back(daysWorkNumberQuestion(row + 2, uiText(UiString::DaysWorkIndexQuestion), -kLargestIndexError,
                                             kLargestIndexError, 0.0));
  questions.push_back(
      daysWorkNumberQuestion(row + 3, eyePrompt, 0.0, kLargestHeightOfEyeMetres * factor, shown));
  if (disc) {
    // The limb's answer is judged against the prompt, so the check keeps its own copy; answer 0 is
    // later read as the upper limb.
    questions.push_back(questionAt(row + 4, kDaysWorkLeft, limbPrompt, [limbPrompt](const std::string& text) {
      return letterAnswer(limbPrompt, text);
    }));
  }
  questions.push_back(questionAt(air, kDaysWorkLeft, airTemperaturePrompt(usualTemperature),
                                 [usualTemperature](const std::string& text) {
                                   return airTemperatureAnswer(text, usualTemperature);
                                 }));
  // Pressure shares the temperature's row and stands in its own column.
  questions.push_back(questionAt(air, kAirPressureColumn, airPressurePrompt(usualPressure),
                                 [usualPressure](const std::string& text) {
                                   return airPressureAnswer(text, usualPressure);
                                 }));
  return questions;
}

int daysWorkRowAfterSight(int row, bool disc) { return airRow(row, disc) + 1; }

std::optional<Sight> daysWorkSightOfAnswers(const Session& s, const SightBody& body, bool disc,
                                            const std::vector<double>& answers) {
  // Time, Hs, index correction, height of eye, temperature and pressure make six; the limb of a
  // disc is the seventh.
  const std::size_t asked = disc ? 7 : 6;
  if (answers.size() < asked) return std::nullopt;  // Enter alone to Hs
  const double factor = static_cast<double>(heightUnitFactor(s.preferences));
  Sight sight;
  std::size_t next = 0;
  sight.body = body;
  // Each read moves next on by one, so these statements must stay in the order of the questions.
  sight.instant = Instant::fromUT(answers[next++]);
  sight.sextantAltitude = answers[next++] * kRadiansPerDegree;
  // Typed in minutes of arc: 1.5 becomes about 0.000436 radians.
  sight.indexCorrection = answers[next++] / kMinutesPerRadian;
  // Divides by the factor that daysWorkSightQuestions multiplied by, which brings feet back to
  // metres and leaves metres alone.
  sight.heightOfEyeMetres = answers[next++] / factor;
  sight.limb = Limb::Centre;
  // Without a disc no limb was asked: the centre set above stands, and next must not move, or
  // temperature and pressure would be read one place late.
  if (disc) sight.limb = answers[next++] == 0.0 ? Limb::Upper : Limb::Lower;
  sight.temperatureC = answers[next++];
  sight.pressureHpa = answers[next++];
  return sight;
}
