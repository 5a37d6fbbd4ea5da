#include "screens/sextant_reduction.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/state.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr float kSmallestSextantAltitude = 0.001f;  // degrees
constexpr float kDipFactor = -0.0296f;               // degrees per square root of a metre
constexpr float kDipDisplayFactor = 1.776f;          // minutes of arc per square root of a metre
constexpr float kHeightThreshold = 100.0f;           // metres
constexpr double kMinutesOfArcPerRadian = 3437.746770784939;
// readNumber moves every number 1e-14 away from zero; below this a typed
// value counts as 0.
constexpr double kTypedZero = 1e-12;

constexpr int kSextantAltitudeString = 239;
constexpr int kIndexErrorString = 212;
constexpr int kOnOffArcString = 195;
constexpr int kHeightOfEyeString = 211;
constexpr int kHeightCloseString = 143;
constexpr int kLimbString = 166;
constexpr int kIndexErrorLabelString = 150;
constexpr int kRefractionLabelString = 151;
constexpr int kFeetLargeString = 56;
constexpr int kMetresLargeString = 57;
constexpr int kFeetSmallString = 67;
constexpr int kMetresSmallString = 68;
constexpr int kDipLabelString = 149;
constexpr int kParallaxLabelString = 152;
constexpr int kObservedAltitudeString = 185;
constexpr int kInterceptString = 210;
constexpr int kAzimuthLabelString = 112;
constexpr int kAwayString = 200;
constexpr int kTowardString = 246;
constexpr int kMenuBarStatusString = 257;

// Longest answer typed to a question.
constexpr std::size_t kAnswerLength = 16;
// Column of the on/off question, on the row of the index error.
constexpr int kOnOffColumn = 50;
constexpr int kFirstSightRow = 17;
constexpr int kLastSightRow = 21;

// Shown in place of the questions after Esc (1 French, else English).
const char* const kNoSightEnglish = "Esc: no sight reduced";
const char* const kNoSightFrench = "\x90" "chap : pas de droite de hauteur";

// Edits one answer at the cursor with the line editor's keys; Enter ends,
// Esc throws EntryCancelled.
std::string readAnswer() {
  std::string text = readText(kAnswerLength);
  screen::showCursor(false);
  return text;
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Trims blanks at both ends.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The on/off question at row 18, column 50, asked again until the answer is
// N (on the arc) or F (off the arc). True for on the arc.
bool askOnTheArc() {
  for (;;) {
    screen::locate(18, kOnOffColumn);
    printText(uiText(kOnOffArcString));
    const int column = screen::cursorColumn();
    printText(std::string(static_cast<std::size_t>(kScreenColumns - column + 1), ' '));
    screen::locate(18, column);
    const std::string answer = upperCase(trimmed(readAnswer()));
    if (answer == "N") return true;
    if (answer == "F") return false;
  }
}

// Row 18 from column 1: the height of eye through the picture of its size
// and unit, and the dip.
void printHeightAndDip(float heightOfEye) {
  const bool metres = state.heightUnitFactor == 1.0f;
  const int pictureString = heightOfEye < kHeightThreshold ? (metres ? kMetresSmallString : kFeetSmallString)
                                                           : (metres ? kMetresLargeString : kFeetLargeString);
  const double shown = metres ? heightOfEye : static_cast<double>(heightOfEye) * state.heightUnitFactor;
  printPicture(uiText(pictureString), shown);
  printText(uiText(kDipLabelString));
  printPicture("-0\xF8##.#'", std::sqrt(heightOfEye) * kDipDisplayFactor);
}

}  // namespace

double numericValue(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0.0;
  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0.0;
  // An exponent only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t digitsStart = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
    if (j > digitsStart) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

float sextantDegrees(double typed) {
  const double whole = std::floor(typed);
  return static_cast<float>(whole + (typed - whole) * 10.0 / 6.0);
}

namespace {

// The questions, the reduction and its display; Esc in a question throws
// EntryCancelled.
void askAndReduceSight() {
  std::string context = "Sext";
  showStatus(context);

  // The questions.
  screen::locate(17, 5);
  printText(uiText(kSextantAltitudeString));
  const double typed = numericValue(readAnswer());
  if (!(typed > kSmallestSextantAltitude)) return;
  const float sextantAltitude = sextantDegrees(typed);

  screen::locate(18, 5);
  float indexError = 0.0f;
  {
    // The index error keeps clear of the on/off question at column 50.
    const EntryFieldEnd fieldEnd(kOnOffColumn - 1);
    indexError = static_cast<float>(readNumber(uiText(kIndexErrorString)));
  }
  if (std::fabs(indexError) < kTypedZero) {
    indexError = 0.0f;
  } else if (askOnTheArc()) {
    indexError = -indexError;
  }
  indexError /= 60.0f;

  screen::locate(19, 5);
  const std::string heightPrompt = uiText(kHeightOfEyeString) +
                                   formatPicture("######", state.observerHeight * state.heightUnitFactor) +
                                   uiText(kHeightCloseString);
  float heightOfEye = static_cast<float>(readNumber(heightPrompt, 0.0, kLargestHeight));
  heightOfEye /= state.heightUnitFactor;
  if (heightOfEye < kTypedZero) {
    // 0 keeps the observer's height; one below sea level has no dip.
    heightOfEye = static_cast<float>(std::max(state.observerHeight, 0.0));
  }
  const float dip = std::sqrt(heightOfEye) * kDipFactor;

  const bool star = state.modeWord == "Star";
  const bool moon = state.modeWord == "Moon";
  int limbSign = 0;
  if (!star) {
    screen::locate(20, 5);
    printText(uiText(kLimbString));
    limbSign = upperCase(trimmed(readAnswer())) == "U" ? -1 : 1;
  }
  if (star) state.semidiameter = 0.0f;
  if (moon) state.semidiameter = static_cast<float>(state.moonTopocentricSemidiameter / kRadiansPerArcsecond);

  // The reduction.
  const double refraction = state.apparentAltitude - state.altitude;
  double observed = static_cast<double>(sextantAltitude + indexError + dip) * kRadiansPerDegree - refraction +
                    limbSign * state.semidiameter * kRadiansPerArcsecond;
  if (moon) observed += state.altitudeParallax;

  // The display.
  clearRows(17, 20);
  screen::locate(17, 5);
  printText("Hs = ");
  printDegreesMinutes(sextantAltitude * kRadiansPerDegree, "##.#");
  printText(uiText(kIndexErrorLabelString));
  printPicture("+##.#'", indexError * 60.0f);
  printText(uiText(kRefractionLabelString));
  printPicture("-0\xF8##.#'", refraction * kMinutesOfArcPerRadian);
  endLine();
  printHeightAndDip(heightOfEye);
  if (moon) {
    printText(uiText(kParallaxLabelString));
    printDegreesMinutes(state.altitudeParallax, "##.#");
    // The computed altitude becomes geocentric, like Ho.
    state.altitude += state.altitudeParallax;
  }
  printAt(19, 5, uiText(kObservedAltitudeString));
  printDegreesMinutes(observed, "##.#");

  printAt(21, 5, uiText(kInterceptString));
  printPicture("###.#", std::fabs(state.altitude - observed) * kMinutesOfArcPerRadian);
  printText(uiText(kAzimuthLabelString));
  printPicture("###.#\xF8 ", azimuthFromNorth * kDegreesPerRadian);
  printText(uiText(state.altitude > observed ? kAwayString : kTowardString));
  endLine();

  std::string status = uiText(kMenuBarStatusString);
  showStatus(status);
}

// False while a SightQuestionsHeld lives.
bool questionsAsked = true;

}  // namespace

SightQuestionsHeld::SightQuestionsHeld() : previous_(questionsAsked) { questionsAsked = false; }
SightQuestionsHeld::~SightQuestionsHeld() { questionsAsked = previous_; }

void reduceSextantSight() {
  if (!questionsAsked) return;
  try {
    askAndReduceSight();
  } catch (const EntryCancelled&) {
    // The questions go; the row of the first says why nothing follows.
    setNormalColours();
    clearRows(kFirstSightRow, kLastSightRow);
    printAt(kFirstSightRow, 5, state.language == 1 ? kNoSightFrench : kNoSightEnglish);
    screen::showCursor(false);
    std::string status = uiText(kMenuBarStatusString);
    showStatus(status);
  }
}
