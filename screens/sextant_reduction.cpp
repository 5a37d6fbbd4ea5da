#include "screens/sextant_reduction.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/frames.h"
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
#include "ui/screen_text.h"
#include "ui/sight_time.h"

namespace {

constexpr float kHeightThreshold = 100.0f;           // metres
constexpr double kMinutesOfArcPerRadian = 3437.746770784939;

// What a sextant sight can be: an altitude above the sea horizon up to the
// zenith, an index error that a sextant still in use has, and a height of
// eye from the waterline to a high cliff.
constexpr double kLargestSextantAltitude = 90.0;    // degrees
constexpr double kLargestIndexError = 10.0;         // minutes of arc
constexpr double kLargestHeightOfEyeMetres = 1000.0;
constexpr double kLargestHeightOfEyeFeet = 3280.0;  // 1000 m, in whole feet

constexpr int kAirRow = 21;
constexpr int kPressureColumn = 38;

// The letters of the limb and arc questions, in the order their prompts
// show them: upper limb before lower, on the arc before off.
constexpr int kUpperLimbLetter = 0;
constexpr int kOnTheArcLetter = 0;
// Column of the on/off question, on the row of the index error.
constexpr int kOnOffColumn = 50;

bool isFrench() { return uiSettings.language == Language::French; }

// "? out of range 0..90°": a number beyond what the question takes.
std::string rangeRefusal(double largest, const std::string& unit) {
  const std::string number = formatPicture("#####", largest);
  return std::string(isFrench() ? "? hors limites 0.." : "? out of range 0..") +
         number.substr(number.find_first_not_of(' ')) + unit;
}

FieldAnswer refused(const std::string& text) {
  FieldAnswer answer;
  answer.refusal = text;
  return answer;
}

FieldAnswer taken(double value) {
  FieldAnswer answer;
  answer.taken = true;
  answer.value = value;
  return answer;
}

// The smallest sextant altitude a sight has: typed as 0.001 (0°00.1') or
// less, or Enter alone, the reduction ends, as the design has it.
constexpr double kSmallestSextantAltitude = 0.1 / 60.0;  // degrees

// Hs as DD.MM, 0 to 90 degrees, in degrees; false for Enter alone or an
// altitude not above 0.001 degrees (no sight).
bool askSextantAltitude(double& degrees) {
  bool sight = true;
  degrees = readField(uiText(UiString::SightSextantAltitudeQuestion), [&sight](const std::string& text) {
    sight = !isBlankEntry(text);
    if (!sight) return taken(0.0);
    // Minutes of 60 or more get the plain refusal, an angle beyond the
    // sextant's the range.
    const ParsedNumber typed = parseDegreesMinutes(text, kLargestTypedNumber);
    if (typed.verdict != NumberVerdict::Number) return refused(refusalText(typed.verdict, uiSettings.language));
    if (typed.value < 0.0 || typed.value > kLargestSextantAltitude) {
      return refused(rangeRefusal(kLargestSextantAltitude, "\xF8"));
    }
    if (typed.value <= kSmallestSextantAltitude) sight = false;
    return taken(typed.value);
  });
  return sight;
}

// The English name of a planet by its design index, as the sight log
// names it.
const char* planetLogName(int index) {
  switch (index) {
    case 1: return "Venus";
    case 3: return "Mars";
    case 4: return "Jupiter";
    case 5: return "Saturn";
    case 6: return "Mercury";
    case 7: return "Uranus";
    case 8: return "Neptune";
    case 9: return "Pluto";
    default: return "";
  }
}

// The body of the screen as the engine and the log name it; nothing for a
// star outside the navigational list (its place is the screen's alone).
std::optional<SightBody> screenSightBody(bool star, bool moon, const SightTarget& target,
                                        const std::string& starName) {
  if (star) return findSightBody(starName);
  SightBody body;
  if (moon) {
    body.kind = SightBody::Kind::Moon;
    body.name = "Moon";
  } else if (target.planetIndex >= 1 && target.planetIndex <= kPlanetChoiceCount) {
    body.kind = SightBody::Kind::Planet;
    body.planet = planetOfPickItem(target.planetIndex).value_or(Body::Venus);
    body.name = planetLogName(target.planetIndex);
  } else {
    body.kind = SightBody::Kind::Sun;
    body.name = "Sun";
  }
  return body;
}

// The size of the index error in minutes of arc; Enter alone is none.
double askIndexErrorSize() {
  return readField(uiText(UiString::SightIndexErrorQuestion), [](const std::string& text) {
    if (isBlankEntry(text)) return taken(0.0);
    const ParsedNumber typed = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (typed.verdict != NumberVerdict::Number) return refused(refusalText(typed.verdict, uiSettings.language));
    // The sign comes from the next question.
    if (typed.value < 0.0) return refused(isFrench() ? "? taille, sans signe" : "? size only, no sign");
    if (typed.value > kLargestIndexError) return refused(rangeRefusal(kLargestIndexError, "'"));
    return taken(typed.value);
  });
}

// The on/off question at row 18, column 50, the rest of the row cleared.
// True for on the arc.
bool askOnTheArc() {
  screen::locate(18, kOnOffColumn);
  printText(std::string(static_cast<std::size_t>(kScreenColumns - kOnOffColumn + 1), ' '));
  screen::locate(18, kOnOffColumn);
  return readLetter(uiText(UiString::SightOnOffArcQuestion)) == kOnTheArcLetter;
}

// The height of eye in metres. The prompt shows the observer's height in
// whole units of the unit in use, within what the question takes; Enter
// alone keeps that value.
float askHeightOfEye(double observerHeight, const Preferences& preferences) {
  const bool metres = preferences.heightUnit == HeightUnit::Metres;
  const double factor = static_cast<double>(heightUnitFactor(preferences));
  const double largest = metres ? kLargestHeightOfEyeMetres : kLargestHeightOfEyeFeet;
  const double shownDefault = std::round(std::clamp(observerHeight * factor, 0.0, largest));
  const std::string prompt = uiText(UiString::SightHeightOfEyeQuestion) + formatPicture("######", shownDefault) +
                             uiText(UiString::SightHeightClose);
  const double typed = readField(prompt, [shownDefault, largest, metres](const std::string& text) {
    if (isBlankEntry(text)) return taken(shownDefault);
    const ParsedNumber height = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
    if (height.verdict != NumberVerdict::Number) return refused(refusalText(height.verdict, uiSettings.language));
    if (height.value < 0.0 || height.value > largest) return refused(rangeRefusal(largest, metres ? " m" : " ft"));
    return taken(height.value);
  });
  return static_cast<float>(typed / factor);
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

// The body's name as the menus show it, without the hot-letter marker and
// the blanks around it.
std::string shownName(const std::string& label) {
  std::string name;
  for (char c : label)
    if (c != '^') name += c;
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string sightBodyName(bool star, bool moon, const SightTarget& target) {
  if (star) return shownName(target.starName);
  if (moon) return shownName(uiText(UiString::BodyMoonItem));
  if (target.planetIndex >= 1 && target.planetIndex <= kPlanetChoiceCount)
    return shownName(target.planetLabel);
  return shownName(uiText(UiString::BodySunItem));
}

}  // namespace

namespace {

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

// Shown in place of the questions after Esc (1 French, else English).
const char* const kNoSightEnglish = "Esc: no sight reduced";
const char* const kNoSightFrench = "\x90" "chap : pas de droite de hauteur";

// False while a SightQuestionsHeld lives.
bool questionsAsked = true;

// The questions, the reduction and its display; Esc in a question throws
// EntryCancelled.
void askAndReduceSight(const SightTarget& target, const Session& session) {
  std::string context = "Sext";
  showStatus(context);

  // The questions: first the sight's time, then the sextant's.
  const bool star = target.of == SightOf::Star;
  const bool moon = target.of == SightOf::Moon;
  const std::optional<SightBody> logBody = screenSightBody(star, moon, target, shownName(target.starName));
  screen::locate(17, 5);
  // A star outside the navigational list has its place at the screen's
  // instant only: its sight is of that instant.
  const Instant sightTime = askSightTime(sightReferenceInstant(session), !logBody.has_value(), instantOf(session),
                                         session.sights.watchErrorSeconds);
  clearRows(17, 17);
  screen::locate(17, 5);
  double typedAltitude = 0.0;
  const bool sight = askSextantAltitude(typedAltitude);
  if (!sight) {
    screen::showCursor(false);
    return;
  }
  const auto sextantAltitude = static_cast<float>(typedAltitude);

  screen::locate(18, 5);
  auto indexError = static_cast<float>(askIndexErrorSize());
  if (indexError != 0.0f && askOnTheArc()) indexError = -indexError;
  indexError /= 60.0f;

  screen::locate(19, 5);
  const float heightOfEye = askHeightOfEye(session.observer.height, session.preferences);

  int limbSign = 0;
  if (!star) {
    screen::locate(20, 5);
    limbSign = readLetter(uiText(UiString::SightLimbQuestion)) == kUpperLimbLetter ? -1 : 1;
  }
  // The air: the refraction of the standard air (10 degrees C, 1010 hPa)
  // times the factor of the nautical almanac's additional refraction table;
  // Enter keeps the usual air of the options.
  screen::locate(kAirRow, 5);
  const double temperature = askAirTemperature(session.preferences.airTemperature);
  screen::locate(kAirRow, kPressureColumn);
  const double pressure = askAirPressure(session.preferences.airPressure);
  screen::showCursor(false);

  SightInput input;
  input.sextantAltitude = static_cast<double>(sextantAltitude) * kRadiansPerDegree;
  input.indexCorrection = static_cast<double>(indexError) * kRadiansPerDegree;
  input.heightOfEyeMetres = heightOfEye;
  input.limb = star ? SightInput::Centre : limbSign < 0 ? SightInput::Upper : SightInput::Lower;
  input.temperatureC = temperature;
  input.pressureHpa = pressure;
  // The reduction: the engine's one entry point, the body placed at the
  // sight's time from the session's observer; a star outside the
  // navigational list by the screen's record of it, at the screen's instant.
  Body which = Body::Sun;
  std::optional<StarRecord> record = target.star;
  if (logBody) {
    if (logBody->kind == SightBody::Kind::Moon) which = Body::Moon;
    if (logBody->kind == SightBody::Kind::Planet) which = logBody->planet;
    record = logBody->kind == SightBody::Kind::Star ? std::optional<StarRecord>(logBody->star) : std::nullopt;
  }
  const SightResult reduced =
      reduceSight(which, logBody ? sightTime : instantOf(session), session.observer, input, record);

  // The display.
  clearRows(17, kAirRow);
  screen::locate(17, 5);
  // The French navigator's name of the sextant altitude is Hi (hauteur
  // instrumentale), as the French prompt asks for it.
  printText(uiSettings.language == Language::French ? "Hi = " : "Hs = ");
  printDegreesMinutes(sextantAltitude * kRadiansPerDegree, "##.#");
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
  printHeightAndDip(heightOfEye, reduced.dipMinutes, session.preferences);
  if (!star) {
    printText(uiText(UiString::SightParallaxLabel));
    printDegreesMinutes(reduced.parallax, "##.#");
  }
  printAt(19, 5, uiText(UiString::SightObservedAltitudeLabel));
  printComputedAltitude(reduced.observedAltitude, "##.#");

  printAt(21, 5, uiText(UiString::SightInterceptLabel));
  // An intercept of a thousand miles or more (an Hs far from Hc) is past
  // the field: the picture prints it whole after its overflow mark "%".
  printPicture("###.#", std::fabs(reduced.interceptNm));
  // Zn in the form of the screen's header: degrees and minutes.
  printText(uiText(UiString::SightAzimuthLabel));
  printDegreesMinutes(reduced.azimuth, "##.#");
  printText(" ");
  printText(uiText(reduced.interceptNm < 0.0 ? UiString::SightAway : UiString::SightToward));
  printText(sightTimeSuffix(sightTime));
  endLine();

  // The line of position waits to be kept for a fix (the F key).
  KeptSight kept;
  kept.body = sightBodyName(star, moon, target);
  kept.line.latitude = session.observer.latitude;
  kept.line.longitude = session.observer.longitude;
  kept.line.azimuth = reduced.azimuth;
  kept.line.interceptNm = reduced.interceptNm;
  kept.line.instant = sightTime;
  if (logBody) {
    kept.sight.body = *logBody;
    kept.sight.instant = sightTime;
    kept.sight.sextantAltitude = input.sextantAltitude;
    kept.sight.limb = star ? Limb::Centre : limbSign < 0 ? Limb::Upper : Limb::Lower;
    kept.sight.indexCorrection = input.indexCorrection;
    kept.sight.heightOfEyeMetres = heightOfEye;
    kept.sight.temperatureC = temperature;
    kept.sight.pressureHpa = pressure;
  } else {
    kept.sight.body.name.clear();  // no log line for a star the log cannot name
  }
  setPendingSight(kept);
  std::string status = uiText(UiString::KeepSightStatus);
  showStatus(status);
}

}  // namespace

SightQuestionsHeld::SightQuestionsHeld() : previous_(questionsAsked) { questionsAsked = false; }
SightQuestionsHeld::~SightQuestionsHeld() { questionsAsked = previous_; }

void reduceSextantSight(const SightTarget& target, const Session& session) {
  if (!questionsAsked) return;
  try {
    askAndReduceSight(target, session);
  } catch (const EntryCancelled&) {
    // The questions go; the row of the first says why nothing follows.
    setNormalColours();
    clearRows(kFirstSightRow, kLastSightRow);
    printAt(kFirstSightRow, 5, uiSettings.language == Language::French ? kNoSightFrench : kNoSightEnglish);
    screen::showCursor(false);
    std::string status = uiText(UiString::MenuBarStatus);
    showStatus(status);
  }
}
