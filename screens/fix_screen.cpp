#include "screens/fix_screen.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "engine/sight_fix.h"
#include "engine/state.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/kept_sights.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/modal_loop.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/windows.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kColumnsRow = 6;
constexpr int kFirstSightRow = 7;
constexpr int kLastSightRow = 17;  // eleven sights on the screen; more are kept and counted
constexpr int kRunRow = 19;
constexpr int kFixRow = 21;
constexpr int kQuestionRow = 23;
constexpr double kLargestSpeedKnots = 100.0;
constexpr double kTwoPiOfTime = 6.283185307179586;

// The time of day (UT) of a Julian day, radians of time.
double timeOfDay(double julianDay) { return (julianDay - 0.5 - std::floor(julianDay - 0.5)) * kTwoPiOfTime; }

void drawSights() {
  const std::vector<KeptSight>& sights = keptSights();
  printAt(kColumnsRow, 5, uiText(UiString::FixColumns));
  int row = kFirstSightRow;
  for (std::size_t i = 0; i < sights.size() && row <= kLastSightRow; ++i, ++row) {
    const KeptSight& s = sights[i];
    screen::locate(row, 5);
    printText(formatPicture("##", static_cast<double>(i + 1)) + "  ");
    std::string name = s.body.substr(0, 14);
    name.resize(15, ' ');
    printText(name);
    printTimeHms(timeOfDay(s.line.julianDayUT), 4);
    printText("  ");
    printPicture("####.#", std::fabs(s.line.interceptNm));
    // Toward or away (French: vers, opposé).
    const bool french = state.language == Language::French;
    printText(s.line.interceptNm >= 0.0 ? (french ? " V  " : " T  ") : (french ? " O  " : " A  "));
    printPicture("###.#\xF8", s.line.azimuth * kDegreesPerRadian);
  }
  if (sights.size() > static_cast<std::size_t>(kLastSightRow - kFirstSightRow + 1)) {
    screen::locate(kLastSightRow + 1, 5);
    printText("+ " + formatPicture("###", static_cast<double>(sights.size())));
  }
}

void drawRun() {
  const RunBetweenSights& run = fixRun();
  screen::locate(kRunRow, 5);
  printText(uiText(UiString::FixRunCourse));
  printPicture("###", run.course * kDegreesPerRadian);
  printText(uiText(UiString::FixRunSpeed));
  printPicture("##.#", run.speedKnots);
  printText(uiText(UiString::FixKnots));
}

void drawFix() {
  const std::vector<KeptSight>& sights = keptSights();
  screen::locate(kFixRow, 5);
  if (sights.size() < 2) {
    printText(uiText(UiString::FixTwoSights));
    return;
  }
  std::vector<LineOfPosition> lines;
  for (const KeptSight& s : sights) lines.push_back(s.line);
  const Fix fix = fixFromLines(lines, fixRun());
  if (!fix.found) {
    printText(uiText(UiString::FixParallelLines));
    return;
  }
  printText(uiText(UiString::FixAt));
  printTimeHms(timeOfDay(fix.julianDayUT), 4);
  printText(" UT  ");
  showSouthLetter(true);
  printDegreesMinutes(std::fabs(fix.latitude), "##.#");
  printText(fix.latitude < 0.0 ? "S " : "N ");
  printDegreesMinutes(std::fabs(fix.longitude), "##.#");
  printText(fix.longitude < 0.0 ? "W" : "E");
  showSouthLetter(false);
  if (fix.errorNm) {
    printText(uiText(UiString::FixError));
    printPicture("##.#", *fix.errorNm);
    printText(" NM");
  }
}

void draw() {
  setNormalColours();
  clearRows(3, 23);
  std::string heading = uiText(UiString::FixHeading);
  showHeading(heading, kHeadingRow);
  drawSights();
  drawRun();
  drawFix();
  std::string keysText = uiText(UiString::FixKeysStatus);
  showStatus(keysText);
}

// Course 0 to 360 degrees and speed 0 to 100 knots; Enter alone keeps 0.
// Esc at either question (EntryCancelled) leaves the run as it was.
void askCourseAndSpeed() {
  screen::locate(kQuestionRow, 5);
  const double course = readField(uiText(UiString::FixCourseQuestion), [](const std::string& text) {
    FieldAnswer answer;
    if (text.find_first_not_of(" \t") == std::string::npos) {
      answer.taken = true;
      return answer;
    }
    const ParsedNumber n = parseNumber(text, 0.0, 360.0);
    if (n.verdict != NumberVerdict::Number) {
      answer.refusal = refusalText(n.verdict, state.language);
      return answer;
    }
    answer.taken = true;
    answer.value = n.value;
    return answer;
  });
  clearRows(kQuestionRow, kQuestionRow);
  screen::locate(kQuestionRow, 5);
  const double speed = readField(uiText(UiString::FixSpeedQuestion), [](const std::string& text) {
    FieldAnswer answer;
    if (text.find_first_not_of(" \t") == std::string::npos) {
      answer.taken = true;
      return answer;
    }
    const ParsedNumber n = parseNumber(text, 0.0, kLargestSpeedKnots);
    if (n.verdict != NumberVerdict::Number) {
      answer.refusal = refusalText(n.verdict, state.language);
      return answer;
    }
    answer.taken = true;
    answer.value = n.value;
    return answer;
  });
  screen::showCursor(false);
  fixRun() = RunBetweenSights{course * kRadiansPerDegree, speed};
}

// The run asked; Esc keeps the one there was.
void askRun() {
  try {
    askCourseAndSpeed();
  } catch (const EntryCancelled&) {
    clearRows(kQuestionRow, kQuestionRow);
    screen::showCursor(false);
  }
}

}  // namespace

void showFixScreen(bool keepPending) {
  if (keepPending) keepPendingSight();
  markPendingSightSeen();
  runModal({[] { draw(); },
            [](const Key& rawKey) {
              const Key key = foldKey(rawKey);
              if (key == Key(1, keys::kEscape) || key == Key(1, keys::kEnter)) return ModalAction::Close;
              if (key == "A") {
                if (!keepPendingSight()) {
                  std::string nothing = uiText(UiString::FixNothingToAddStatus);
                  showStatus(nothing);
                  beep();
                  runKeyPrompt();
                }
              } else if (key == "R") {
                askRun();
              } else if (key == "C") {
                clearKeptSights();
              } else {
                return ModalAction::Beep;
              }
              return ModalAction::Stay;
            }});
  clearRows(3, 23);
}
