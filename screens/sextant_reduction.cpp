#include "screens/sextant_reduction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/frames.h"
#include "engine/body.h"
#include "engine/sight_observation.h"
#include "engine/sight_reduction.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"
#include "screens/entry_form.h"
#include "screens/kept_sights.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/air_entry.h"
#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/status_rows.h"
#include "ui/windows.h"
#include "ui/marked_text.h"
#include "ui/screen_text.h"
#include "ui/sight_time.h"

namespace {

constexpr float kHeightThreshold = 100.0f;           // metres
constexpr double kMinutesOfArcPerRadian = 3437.746770784939;

constexpr double kLargestHeightOfEyeFeet = 3280.0;  // 1000 m, in whole feet

// The body's name as the screens and the fix name it.
std::string sightBodyName(const SightTarget& target) {
  if (target.of == SightOf::Star) return unmarkedLabel(target.starName);
  if (target.of == SightOf::Moon) return unmarkedLabel(uiText(UiString::BodyMoonItem));
  if (target.planetIndex >= 1 && target.planetIndex <= kPlanetChoiceCount)
    return unmarkedLabel(target.planetLabel);
  return unmarkedLabel(uiText(UiString::BodySunItem));
}

// "<sign>D°MM.M'" of a size in minutes of arc.
void printMinutesAfterSign(char sign, double minutes) {
  // Rounded to the tenth shown first, so that 59.96' shows as 1°00.0' and
  // 9.96' as 10.0'.
  const double tenths = std::round(minutes * 10.0);
  const double degrees = std::floor(tenths / 600.0);
  const double rest = (tenths - degrees * 600.0) / 10.0;
  const std::string picture = std::string(1, sign) + (rest < 10.0 ? "#\xF8" "0#.#'" : "#\xF8##.#'");
  printText(formatPicture(picture, std::vector<PictureValue>{degrees, rest}));
}

}  // namespace

void printSubtractedMinutes(double minutes) { printMinutesAfterSign('-', minutes); }

void printSignedMinutes(double minutes) { printMinutesAfterSign(minutes < 0.0 ? '-' : '+', std::fabs(minutes)); }

namespace {

constexpr int kFirstSightRow = 17;
constexpr int kLastSightRow = 21;
constexpr int kQuestionColumn = 5;
// Column of the on/off question, on the row of the index error.
constexpr int kOnOffColumn = 50;

// The letters of the limb and arc questions, in the order their prompts
// show them: upper limb before lower, on the arc before off.
constexpr int kUpperLimbLetter = 0;
constexpr int kOnTheArcLetter = 0;

// The smallest sextant altitude a sight has: typed as 0.001 (0°00.1') or
// less, or Enter alone, the reduction ends, as the design has it.
constexpr double kSmallestSextantAltitude = 0.1 / 60.0;  // degrees

// Shown in place of the questions after Esc (1 French, else English).
const char* const kNoSightEnglish = "Esc: no sight reduced";
const char* const kNoSightFrench = "\x90" "chap : pas de droite de hauteur";

bool isFrench() { return uiSettings.language == Language::French; }

// "? out of range 0..90°": a number beyond what the question takes.
std::string rangeRefusal(double largest, const std::string& unit) {
  const std::string number = formatPicture("#####", largest);
  return std::string(isFrench() ? "? hors limites 0.." : "? out of range 0..") +
         number.substr(number.find_first_not_of(' ')) + unit;
}

// Hs as DD.MM, 0 to 90 degrees, in degrees; Enter alone is 0 (no sight).
// Minutes of 60 or more get the plain refusal, an angle beyond the
// sextant's the range.
FieldAnswer sextantAltitudeAnswer(const std::string& text) {
  if (isBlankEntry(text)) return takenAnswer(0.0);
  const ParsedNumber typed = parseDegreesMinutes(text, kLargestTypedNumber);
  if (typed.verdict != NumberVerdict::Number) return refusedAnswer(refusalText(typed.verdict, uiSettings.language));
  if (typed.value < 0.0 || typed.value > kLargestSextantAltitude) {
    return refusedAnswer(rangeRefusal(kLargestSextantAltitude, "\xF8"));
  }
  return takenAnswer(typed.value);
}

// The size of the index error in minutes of arc; Enter alone is none. The
// sign comes from the next question.
FieldAnswer indexErrorAnswer(const std::string& text) {
  if (isBlankEntry(text)) return takenAnswer(0.0);
  const ParsedNumber typed = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (typed.verdict != NumberVerdict::Number) return refusedAnswer(refusalText(typed.verdict, uiSettings.language));
  if (typed.value < 0.0) return refusedAnswer(isFrench() ? "? taille, sans signe" : "? size only, no sign");
  if (typed.value > kLargestIndexError) return refusedAnswer(rangeRefusal(kLargestIndexError, "'"));
  return takenAnswer(typed.value);
}

// The height of eye in the unit in use, up to the largest; Enter alone is
// the height the prompt shows.
FieldAnswer heightOfEyeAnswer(const std::string& text, double shownDefault, double largest, bool metres) {
  if (isBlankEntry(text)) return takenAnswer(shownDefault);
  const ParsedNumber height = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (height.verdict != NumberVerdict::Number) return refusedAnswer(refusalText(height.verdict, uiSettings.language));
  if (height.value < 0.0 || height.value > largest) return refusedAnswer(rangeRefusal(largest, metres ? " m" : " ft"));
  return takenAnswer(height.value);
}

bool inMetres(const SightForm& form) { return form.session.preferences.heightUnit == HeightUnit::Metres; }

double heightFactor(const SightForm& form) { return static_cast<double>(heightUnitFactor(form.session.preferences)); }

// The height of eye the prompt shows and Enter keeps: the observer's height
// in whole units of the unit in use, within what the question takes.
double shownHeightOfEye(const SightForm& form) {
  const double factor = heightFactor(form);
  const double largest = inMetres(form) ? kLargestHeightOfEyeMetres : kLargestHeightOfEyeFeet;
  return std::round(std::clamp(form.session.observer.height * factor, 0.0, largest));
}

// The body of the screen as the engine and the log name it; nothing for a
// star outside the navigational list (its place is the screen's alone).
std::optional<SightBody> screenSightBody(const SightTarget& target) {
  if (target.of == SightOf::Star) return findSightBody(unmarkedLabel(target.starName));
  SightBody body;
  const std::optional<Body> planet = planetOfPickItem(target.planetIndex);
  if (target.of == SightOf::Moon) {
    body.kind = SightBody::Kind::Moon;
    body.name = "Moon";
  } else if (planet && *planet != Body::Sun) {
    // The log names a planet in English, as the engine does.
    body.kind = SightBody::Kind::Planet;
    body.planet = *planet;
    body.name = bodyName(*planet);
  } else {
    body.kind = SightBody::Kind::Sun;
    body.name = "Sun";
  }
  return body;
}

bool ofStar(const SightForm& form) { return form.target.of == SightOf::Star; }

std::size_t slot(SightQuestion which) { return static_cast<std::size_t>(which); }

// Whether the form asks a question at all.
bool asks(const SightForm& form, SightQuestion which) {
  if (which == SightQuestion::OnOffArc) return form.answers.indexErrorSize != 0.0f;
  if (which == SightQuestion::Limb) return !ofStar(form);
  return true;
}

// The question after one, skipping those the form does not ask; the last
// gives itself.
SightQuestion nextQuestion(const SightForm& form, SightQuestion which) {
  SightQuestion next = which;
  while (next != SightQuestion::AirPressure) {
    next = static_cast<SightQuestion>(slot(next) + 1);
    if (asks(form, next)) break;
  }
  return next;
}

// The index correction in degrees: the size with the sign of its side of
// the arc (on the arc: to subtract).
float indexCorrectionDegrees(const SightAnswers& answers) {
  float indexError = answers.indexErrorSize;
  if (indexError != 0.0f && answers.onTheArc) indexError = -indexError;
  return indexError / 60.0f;
}

SightInput sightInputOf(const SightForm& form) {
  const SightAnswers& a = form.answers;
  SightInput input;
  input.sextantAltitude = static_cast<double>(a.sextantAltitude) * kRadiansPerDegree;
  input.indexCorrection = static_cast<double>(indexCorrectionDegrees(a)) * kRadiansPerDegree;
  input.heightOfEyeMetres = a.heightOfEyeMetres;
  input.limb = ofStar(form) ? SightInput::Centre : a.upperLimb ? SightInput::Upper : SightInput::Lower;
  input.temperatureC = a.temperatureC;
  input.pressureHpa = a.pressureHpa;
  return input;
}

// The reduction: the engine's one entry point, the body placed at the
// sight's time from the session's observer; a star outside the
// navigational list by the screen's record of it, at the screen's instant.
// The line of position then waits to be kept for a fix (the F key).
void reduceAnsweredSight(SightForm& form) {
  const SightInput input = sightInputOf(form);
  const SightAnswers& a = form.answers;
  Body which = Body::Sun;
  std::optional<StarRecord> record = form.target.star;
  if (form.logBody) {
    if (form.logBody->kind == SightBody::Kind::Moon) which = Body::Moon;
    if (form.logBody->kind == SightBody::Kind::Planet) which = form.logBody->planet;
    record = form.logBody->kind == SightBody::Kind::Star ? std::optional<StarRecord>(form.logBody->star) : std::nullopt;
  }
  form.reduced =
      reduceSight(which, form.logBody ? a.instant : instantOf(form.session), form.session.observer, input, record);
  form.stage = SightFormStage::Reduced;

  KeptSight kept;
  kept.body = form.shownName;
  kept.line.latitude = form.session.observer.latitude;
  kept.line.longitude = form.session.observer.longitude;
  kept.line.azimuth = form.reduced.azimuth;
  kept.line.interceptNm = form.reduced.interceptNm;
  kept.line.instant = a.instant;
  if (form.logBody) {
    kept.sight.body = *form.logBody;
    kept.sight.instant = a.instant;
    kept.sight.sextantAltitude = input.sextantAltitude;
    kept.sight.limb = ofStar(form) ? Limb::Centre : a.upperLimb ? Limb::Upper : Limb::Lower;
    kept.sight.indexCorrection = input.indexCorrection;
    kept.sight.heightOfEyeMetres = a.heightOfEyeMetres;
    kept.sight.temperatureC = a.temperatureC;
    kept.sight.pressureHpa = a.pressureHpa;
  } else {
    kept.sight.body.name.clear();  // no log line for a star the log cannot name
  }
  setPendingSight(kept);
}

// The answer of the open question into the form, then the next question,
// the end without a sight, or the reduction.
void takeAnswer(SightForm& form, double value) {
  SightAnswers& a = form.answers;
  switch (form.open) {
    case SightQuestion::Time:
      a.instant = Instant::fromUT(value);
      break;
    case SightQuestion::SextantAltitude:
      if (value <= kSmallestSextantAltitude) {
        form.stage = SightFormStage::NoSight;
        return;
      }
      a.sextantAltitude = static_cast<float>(value);
      break;
    case SightQuestion::IndexError:
      a.indexErrorSize = static_cast<float>(value);
      break;
    case SightQuestion::OnOffArc:
      a.onTheArc = static_cast<int>(value) == kOnTheArcLetter;
      break;
    case SightQuestion::HeightOfEye: {
      a.heightOfEyeMetres = static_cast<float>(value / heightFactor(form));
      break;
    }
    case SightQuestion::Limb:
      a.upperLimb = static_cast<int>(value) == kUpperLimbLetter;
      break;
    case SightQuestion::AirTemperature:
      a.temperatureC = value;
      break;
    case SightQuestion::AirPressure:
      a.pressureHpa = value;
      reduceAnsweredSight(form);
      return;
  }
  form.open = nextQuestion(form, form.open);
}

// Row 18 from column 1: the height of eye through the picture of its size
// and unit, and the dip (minutes of arc).
void printHeightAndDip(float heightOfEye, double dipMinutes, const Preferences& preferences) {
  const bool metres = preferences.heightUnit == HeightUnit::Metres;
  const UiString pictureString =
      heightOfEye < kHeightThreshold
          ? (metres ? UiString::HeightOfEyeMetresSmallPicture : UiString::HeightOfEyeFeetSmallPicture)
          : (metres ? UiString::HeightOfEyeMetresLargePicture : UiString::HeightOfEyeFeetLargePicture);
  const double shown = metres ? heightOfEye : static_cast<double>(heightOfEye) * heightUnitFactor(preferences);
  printPicture(uiText(pictureString), shown);
  printText(uiText(UiString::SightDipLabel));
  printSubtractedMinutes(dipMinutes);
}

// The result on rows 17 to 21: the corrections, Ho, the intercept with Zn
// and the sight's time.
void drawReducedSight(const SightForm& form) {
  const SightAnswers& a = form.answers;
  const SightResult& reduced = form.reduced;
  const bool star = ofStar(form);
  const float indexError = indexCorrectionDegrees(a);
  screen::locate(kFirstSightRow, kQuestionColumn);
  // The French navigator's name of the sextant altitude is Hi (hauteur
  // instrumentale), as the French prompt asks for it.
  printText(isFrench() ? "Hi = " : "Hs = ");
  printDegreesMinutes(a.sextantAltitude * kRadiansPerDegree, "##.#", SignSlot::Blank);
  printText(uiText(UiString::SightIndexErrorLabel));
  printPicture("+##.#'", indexError * 60.0f);
  printText(uiText(UiString::SightRefractionLabel));
  printSubtractedMinutes(reduced.refraction * kMinutesOfArcPerRadian);
  // Every correction that makes Ho is shown, so that Ho can be checked by
  // hand: the semidiameter of the limb taken, and the parallax in altitude
  // of the Sun, the Moon or a planet (Hc is the geocentric altitude, as the
  // navigator's almanac gives it).
  if (!star) {
    printText(uiText(UiString::SightSemidiameterLabel));
    printSignedMinutes(reduced.semidiameter * kMinutesOfArcPerRadian);
  }
  endLine();
  printHeightAndDip(a.heightOfEyeMetres, reduced.dipMinutes, form.session.preferences);
  if (!star) {
    printText(uiText(UiString::SightParallaxLabel));
    printDegreesMinutes(reduced.parallax, "##.#", SignSlot::Blank);
  }
  printAt(19, kQuestionColumn, uiText(UiString::SightObservedAltitudeLabel));
  printComputedAltitude(reduced.observedAltitude, "##.#");

  printAt(21, kQuestionColumn, uiText(UiString::SightInterceptLabel));
  // An intercept of a thousand miles or more (an Hs far from Hc) is past
  // the field: the picture prints it whole after its overflow mark "%".
  printPicture("###.#", std::fabs(reduced.interceptNm));
  // Zn in the form of the screen's header: degrees and minutes.
  printText(uiText(UiString::SightAzimuthLabel));
  printDegreesMinutes(reduced.azimuth, "##.#", SignSlot::Blank);
  printText(" ");
  printText(uiText(reduced.interceptNm < 0.0 ? UiString::SightAway : UiString::SightToward));
  printText(sightTimeSuffix(a.instant));
  endLine();
}

// The questions asked so far, each with its field, up to the open one; the
// time question gives its row to Hs once answered.
void drawAskedQuestions(const SightForm& form, SightQuestion last) {
  for (std::size_t i = 0; i <= slot(last); ++i) {
    const auto which = static_cast<SightQuestion>(i);
    if (which == SightQuestion::Time && last != SightQuestion::Time) continue;
    if (!asks(form, which)) continue;
    const FieldQuestion question = sightQuestion(form, which);
    // The side of the arc stands on the index error's row, the rest of the
    // row cleared for it.
    if (which == SightQuestion::OnOffArc) {
      const auto rest = static_cast<std::size_t>(kScreenColumns - question.column + 1);
      putText(question.row, question.column, std::string(rest, ' '));
    }
    drawFieldQuestion(question, form.fields[i]);
  }
}

}  // namespace

SightForm openSightForm(const SightTarget& target, const Session& session) {
  SightForm form;
  form.target = target;
  form.session = session;
  form.referenceInstant = sightReferenceInstant(session);
  form.logBody = screenSightBody(target);
  form.shownName = sightBodyName(target);
  for (std::size_t r = 0; r < form.rowsBeneath.size(); ++r) {
    for (std::size_t c = 0; c < kScreenColumns; ++c) {
      form.rowsBeneath[r][c] = screen::cellAt(kFirstSightRow + static_cast<int>(r), static_cast<int>(c) + 1);
    }
  }
  form.foregroundBeneath = screen::foreground();
  form.backgroundBeneath = screen::background();
  return form;
}

FieldQuestion sightQuestion(const SightForm& form, SightQuestion which) {
  FieldQuestion question;
  question.column = kQuestionColumn;
  switch (which) {
    case SightQuestion::Time: {
      // A star outside the navigational list has its place at the screen's
      // instant only: its sight is of that instant.
      const Instant reference = form.referenceInstant;
      const bool screenOnly = !form.logBody.has_value();
      const Instant screenInstant = instantOf(form.session);
      const double watchError = form.session.sights.watchErrorSeconds;
      question.row = 17;
      question.prompt = uiText(UiString::SightTimeQuestion);
      question.check = [=](const std::string& text) {
        return sightTimeAnswer(text, reference, screenOnly, screenInstant, watchError);
      };
      break;
    }
    case SightQuestion::SextantAltitude:
      question.row = 17;
      question.prompt = uiText(UiString::SightSextantAltitudeQuestion);
      question.check = sextantAltitudeAnswer;
      break;
    case SightQuestion::IndexError:
      question.row = 18;
      question.prompt = uiText(UiString::SightIndexErrorQuestion);
      question.check = indexErrorAnswer;
      break;
    case SightQuestion::OnOffArc:
      question.row = 18;
      question.column = kOnOffColumn;
      question.prompt = uiText(UiString::SightOnOffArcQuestion);
      break;
    case SightQuestion::HeightOfEye: {
      const bool metres = inMetres(form);
      const double largest = metres ? kLargestHeightOfEyeMetres : kLargestHeightOfEyeFeet;
      const double shownDefault = shownHeightOfEye(form);
      question.row = 19;
      question.prompt = uiText(UiString::SightHeightOfEyeQuestion) + formatPicture("######", shownDefault) +
                        uiText(UiString::SightHeightClose);
      question.check = [=](const std::string& text) { return heightOfEyeAnswer(text, shownDefault, largest, metres); };
      break;
    }
    case SightQuestion::Limb:
      question.row = 20;
      question.prompt = uiText(UiString::SightLimbQuestion);
      break;
    // The air: the refraction of the standard air (10 degrees C, 1010 hPa)
    // times the factor of the nautical almanac's additional refraction
    // table; Enter keeps the usual air of the options.
    case SightQuestion::AirTemperature: {
      const double usual = form.session.preferences.airTemperature;
      question.row = kLastSightRow;
      question.prompt = airTemperaturePrompt(usual);
      question.check = [usual](const std::string& text) { return airTemperatureAnswer(text, usual); };
      break;
    }
    case SightQuestion::AirPressure: {
      const double usual = form.session.preferences.airPressure;
      question.row = kLastSightRow;
      question.column = kAirPressureColumn;
      question.prompt = airPressurePrompt(usual);
      question.check = [usual](const std::string& text) { return airPressureAnswer(text, usual); };
      break;
    }
  }
  if (which == SightQuestion::OnOffArc || which == SightQuestion::Limb) {
    const std::string prompt = question.prompt;
    question.check = [prompt](const std::string& text) { return letterAnswer(prompt, text); };
  }
  return question;
}

ModalAction applySightKey(SightForm& form, const Key& key) {
  if (form.stage != SightFormStage::Asking) return ModalAction::Close;
  FieldAnswer taken;
  switch (applyFormFieldKey(form.fields[slot(form.open)], sightQuestion(form, form.open), key, taken)) {
    case FieldStep::Editing:
      return ModalAction::Stay;
    case FieldStep::Cancelled:
      form.stage = SightFormStage::Cancelled;
      return ModalAction::Close;
    case FieldStep::Taken:
      break;
  }
  takeAnswer(form, taken.value);
  return form.stage == SightFormStage::Asking ? ModalAction::Stay : ModalAction::Close;
}

void drawSightForm(const SightForm& form) {
  // The status rows are cleared in the colours of the screen beneath, then
  // the sight's status in its own.
  screen::setColours(form.foregroundBeneath, form.backgroundBeneath);
  std::string status;
  switch (form.stage) {
    case SightFormStage::Asking:
    case SightFormStage::NoSight:
      status = "Sext";
      showStatus(status);
      // The questions stand on the screen beneath, Hs on a row of its own
      // once the time is answered.
      for (std::size_t r = 0; r < form.rowsBeneath.size(); ++r) {
        for (std::size_t c = 0; c < kScreenColumns; ++c) {
          screen::setCell(kFirstSightRow + static_cast<int>(r), static_cast<int>(c) + 1, form.rowsBeneath[r][c]);
        }
      }
      if (form.open != SightQuestion::Time) clearRows(kFirstSightRow, kFirstSightRow);
      drawAskedQuestions(form, form.open);
      if (form.stage == SightFormStage::Asking) showEditingHint();
      screen::showCursor(form.stage == SightFormStage::Asking);
      return;
    case SightFormStage::Cancelled:
      // The questions go; the row of the first says why nothing follows.
      setNormalColours();
      clearRows(kFirstSightRow, kLastSightRow);
      printAt(kFirstSightRow, kQuestionColumn, isFrench() ? kNoSightFrench : kNoSightEnglish);
      status = uiText(UiString::MenuBarStatus);
      break;
    case SightFormStage::Reduced:
      setNormalColours();
      clearRows(kFirstSightRow, kLastSightRow);
      drawReducedSight(form);
      status = uiText(UiString::KeepSightStatus);
      break;
  }
  screen::showCursor(false);
  showStatus(status);
}

void reduceSextantSight(const SightTarget& target, const Session& session) {
  SightForm form = openSightForm(target, session);
  runModal({[&form] { drawSightForm(form); }, [&form](const Key& key) { return applySightKey(form, key); }});
  // The form as it ended: the result, or why there is none.
  drawSightForm(form);
}
