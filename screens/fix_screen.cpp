/*
 * Runs a modal list of logged sights and shows the fix worked out from those in use. One FixView
 * carries the state: refresh reads the log and calls recompute, which picks the used sights,
 * builds the round and has the fix checked, while the drawing functions only read the result. The
 * key handler changes the log, the choices or the settings and must then call refresh or
 * recompute, or list, round and fix fall out of step. The choices outlive the view, while the DR
 * and the run go back to the caller. Esc at a DR or run question arrives in the key handler as
 * EntryCancelled.
 */
#include "screens/fix_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/calendar.h"
#include "engine/fix_assessment.h"
#include "engine/sight_window.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "screens/fix_screen_words.h"
#include "screens/kept_sights.h"
#include "ui/formatting.h"
#include "ui/modal_loop.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"
#include "ui/windows.h"
#include "platform/word_wrap.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kDrRow = 5;
constexpr int kColumnsRow = 6;
constexpr int kFirstSightRow = 7;
constexpr int kListRows = 10;
// Works out as row 17, directly above the fix on row 18, so one more list row would push this line
// onto the fix.
constexpr int kMoreRow = kFirstSightRow + kListRows;
constexpr int kFixRow = 18;
constexpr int kFixDetailRow = 19;
constexpr int kWarningRow = 20;
// Row 23 stays free of warnings because the questions are asked there.
constexpr int kLastWarningRow = 22;
// A check's text runs from column 5 to 79; a warning's rows after its first
// stand under its text, past the "! ".
constexpr std::size_t kCheckWidth = 75;
// Also the length of "! ", which is what lines the later rows up with the first; the two change
// together.
constexpr std::size_t kWarningIndent = 2;
constexpr std::size_t kFixRowWidth = 76;  // the fix's own row, columns 5 to 80
constexpr int kQuestionRow = 23;
constexpr double kLargestSpeedKnots = 100.0;
// One radian is about 3437.75 minutes of arc.
constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

bool isFrench() { return uiSettings.language == Language::French; }

using SightId = std::pair<std::string, double>;  // body and time (Julian day UT)

// The time is compared as an exact double, so a choice is found again only if the log gives back
// the identical value. Two entries with the same body and time share one choice.
SightId idOf(const Sight& sight) { return SightId{sight.body.name, sight.instant.julianDayUT()}; }

// The navigator's choices for the run, by body and time: the sights taken
// out of the fix, and the sights older than the window (engine/
// sight_window.h) taken in. A sight of the window is used unless taken
// out; an older one only when taken in. Kept apart so that a sight taken
// out stays out when a later sight moves the window past it.
struct SightChoices {
  std::set<SightId> takenOut;
  std::set<SightId> takenIn;
};
// A function static, so the choices last until the program ends and are still there when the
// screen is opened again.
SightChoices& choices() {
  static SightChoices kept;
  return kept;
}

// Taken out is tested first and wins over both the window and taken in.
bool used(const Sight& sight, const Instant& windowStart) {
  const SightId id = idOf(sight);
  if (choices().takenOut.count(id) != 0) return false;
  return inWindow(sight.instant, windowStart) || choices().takenIn.count(id) != 0;
}

struct FixView {
  LoggedSights log;
  Instant windowStart = Instant::fromUT(2451545.0);  // older sights start as not used
  // Runs parallel to round.sights: element k is the log index of the round's sight k. With four
  // sights logged and the second taken out it holds 0, 2, 3.
  std::vector<std::size_t> usedIndex;  // the log's index of each sight of the round
  RoundOfSights round;
  CheckedFix fix;
  Observer observer;  // the session's: the DR until one is entered
  // The DR and the run as the navigator leaves them (the session's on
  // opening).
  SightRoundSettings settings;
};

double deadReckoningLatitude(const FixView& view) {
  return view.settings.deadReckoningKept ? view.settings.deadReckoningLatitude : view.observer.latitude;
}
double deadReckoningLongitude(const FixView& view) {
  return view.settings.deadReckoningKept ? view.settings.deadReckoningLongitude : view.observer.longitude;
}

// The round and its fix from the log as read, the choices and the DR.
void recompute(FixView& view) {
  view.usedIndex.clear();
  view.round = RoundOfSights{};
  // The window comes from the whole log, taken-out sights included, and must be known before the
  // loop, since used() tests each sight against it.
  view.windowStart = sightWindowStart(view.log.sights, kFixWindowHours);
  for (std::size_t i = 0; i < view.log.sights.size(); ++i) {
    if (!used(view.log.sights[i], view.windowStart)) continue;
    view.usedIndex.push_back(i);
    view.round.sights.push_back(view.log.sights[i]);
  }
  // The DR and the run go into the round before the check below, which takes them from there;
  // drawDeadReckoning reads the same copies.
  view.round.deadReckoningLatitude = deadReckoningLatitude(view);
  view.round.deadReckoningLongitude = deadReckoningLongitude(view);
  view.round.run = RunBetweenSights{view.settings.runCourse, view.settings.runSpeedKnots};
  // An empty round is never passed on and gets a default fix instead. A single sight is passed,
  // because the list shows its intercept and azimuth even though no fix can be drawn from it.
  view.fix = view.round.sights.empty() ? CheckedFix{}
                                       : checkFixFromSights(
                                           view.round.sights,
                                           Observer{view.round.deadReckoningLatitude, view.round.deadReckoningLongitude, 0.0},
                                           view.round.run);
}

// Reads the log (when the screen opens and after each change of it), then
// the round and its fix.
void refresh(FixView& view) {
  // Without a read function the log counts as empty, and the screen still opens.
  view.log = sightLogAccess().read ? sightLogAccess().read() : LoggedSights{};
  recompute(view);
}

// "45°12.3'N" of an angle in radians.
std::string angleText(double angle, int degreeDigits, char positive, char negative) {
  // Rounding to a tenth of a minute comes before the split into degrees, so that minutes never
  // show as 60.0: 59.97' becomes 60.0', then 1 degree and 00.0'.
  const double minutes = std::round(std::fabs(angle) * kMinutesPerRadian * 10.0) / 10.0;
  const double degrees = std::floor(minutes / 60.0);
  char text[32];
  // The hex escape, the screen's degree sign, ends at the per cent sign; a digit or a letter a to
  // f directly after it would be read as part of the escape.
  std::snprintf(text, sizeof text, "%*.0f\xF8%04.1f'%c", degreeDigits, degrees, minutes - degrees * 60.0,
                angle < 0.0 ? negative : positive);
  return text;
}

void drawDeadReckoning(const FixView& view) {
  screen::locate(kDrRow, 5);
  char text[120];
  std::snprintf(text, sizeof text, "%s%s %s%s   %s%03.0f\xF8 %4.1f%s", uiText(UiString::FixDrLabel).c_str(),
                angleText(view.round.deadReckoningLatitude, 2, 'N', 'S').c_str(),
                angleText(view.round.deadReckoningLongitude, 3, 'E', 'W').c_str(),
                view.settings.deadReckoningKept ? "" : (isFrench() ? " (observateur)" : " (observer)"),
                uiText(UiString::FixRunCourse).c_str(), view.round.run.course * kDegreesPerRadian,
                view.round.run.speedKnots, uiText(UiString::FixKnots).c_str());
  printText(text);
}

// Shows at most kListRows sights from index top on. It needs a view whose usedIndex and fix come
// from the same recompute, as the figures of a row are found through both.
void drawSights(const FixView& view, std::size_t current, std::size_t top) {
  printAt(kColumnsRow, 5, uiText(UiString::FixColumns));
  const std::vector<Sight>& sights = view.log.sights;
  for (int r = 0; r < kListRows && top + static_cast<std::size_t>(r) < sights.size(); ++r) {
    const std::size_t i = top + static_cast<std::size_t>(r);
    const Sight& s = sights[i];
    if (i == current) {
      screen::setColours(uiSettings.alertForeground, uiSettings.selectionBackground);
    } else {
      setNormalColours();
    }
    screen::locate(kFirstSightRow + r, 5);
    // Cut or padded to 13 characters so that the figures after it stay in their columns: "Sun"
    // gets ten blanks.
    std::string name = s.body.name.substr(0, 13);
    name.resize(13, ' ');
    char text[120];
    std::snprintf(text, sizeof text, "%3zu  %s  %s", i + 1, dateTimeText(s.instant).c_str(), name.c_str());
    std::string line = text;
    const auto at = std::find(view.usedIndex.begin(), view.usedIndex.end(), i);
    if (at != view.usedIndex.end()) {
      // The position in usedIndex, not the log index, selects the checked sight. With 0, 2, 3 in
      // use, log entry 2 is found at position 1 and reads fix.sights[1].
      const CheckedSight& c = view.fix.sights[static_cast<std::size_t>(at - view.usedIndex.begin())];
      // The sign of the intercept becomes a letter, T for zero or more and A below zero (V and O
      // in French). An intercept of -3.2 at azimuth 120 prints as 3.2 A 120.0.
      std::snprintf(text, sizeof text, " %7.1f %s %5.1f\xF8", std::fabs(c.fromDeadReckoning.interceptNm),
                    c.fromDeadReckoning.interceptNm >= 0.0 ? (isFrench() ? "V" : "T") : (isFrench() ? "O" : "A"),
                    c.fromDeadReckoning.azimuth * kDegreesPerRadian);
      line += text;
      // The residual is optional; without one the column stays blank.
      if (c.residualNm) {
        std::snprintf(text, sizeof text, " %+7.2f", *c.residualNm);
        line += text;
      }
    } else if (at == view.usedIndex.end() && !inWindow(s.instant, view.windowStart) &&
               choices().takenOut.count(idOf(s)) == 0) {
      // A sight left out only for its age says so, with the length of the window. One the
      // navigator took out gets the plain wording below, even if it is old as well.
      char hours[16];
      std::snprintf(hours, sizeof hours, " %.0f h", kFixWindowHours);
      line += "  " + uiText(UiString::FixOlderUnused) + hours;
    } else if (at == view.usedIndex.end()) {
      line += "  " + uiText(UiString::FixUnused);
    }
    printText(line);
    // Puts the colours back after the selected row, so that they do not run on into the texts
    // drawn next.
    setNormalColours();
  }
  if (!sights.empty()) {
    screen::locate(kMoreRow, 5);
    // An arrow shows that the list goes on above or below the visible rows; blanks take its place
    // otherwise, which keeps the count from shifting.
    const bool above = top > 0;
    const bool below = top + kListRows < sights.size();
    printText(std::string(above ? "\x18 " : "  ") + (below ? "\x19" : " ") + "  " + std::to_string(current + 1) + "/" +
              std::to_string(sights.size()));
  }
}

// The warnings from a row down to kLastWarningRow, each wrapped at its
// blanks. When they do not all fit, the last row used says how many are
// left (the command lists them all): a warning is shown whole or not at all.
void drawWarnings(const FixView& view, int row) {
  const std::vector<FixWarning>& warnings = view.fix.warnings;
  // All warnings are wrapped before any is drawn, because the choice at each one depends on the
  // rows all the remaining ones need. The width is narrower on the first row too, where "! " takes
  // the two columns.
  std::vector<std::vector<std::string>> wrapped;
  for (const FixWarning& warning : warnings) {
    wrapped.push_back(wrapAtBlanks(fixWarningScreenText(warning, view.round.sights), kCheckWidth - kWarningIndent,
                                   kCheckWidth - kWarningIndent));
  }
  for (std::size_t w = 0; w < wrapped.size() && row <= kLastWarningRow; ++w) {
    const int rowsLeft = kLastWarningRow - row + 1;
    std::size_t rowsOfRest = 0;
    for (std::size_t v = w; v < wrapped.size(); ++v) rowsOfRest += wrapped[v].size();
    const bool allFit = rowsOfRest <= static_cast<std::size_t>(rowsLeft);
    // The extra row is for the count line, needed whenever something will be left over. With rows
    // 20 to 22 free and warnings of 1, 2 and 1 rows, the first goes on row 20; the second would
    // need 2 + 1 rows where 2 are left, so row 21 says that two remain.
    if (!allFit && wrapped[w].size() + 1 > static_cast<std::size_t>(rowsLeft)) {
      const std::size_t left = wrapped.size() - w;
      printAt(row, 5, "! +" + std::to_string(left) + " " +
                          uiText(left == 1 ? UiString::FixOneMoreWarning : UiString::FixWarnings));
      return;
    }
    for (std::size_t r = 0; r < wrapped[w].size(); ++r, ++row) {
      printAt(row, r == 0 ? 5 : 5 + static_cast<int>(kWarningIndent), (r == 0 ? "! " : "") + wrapped[w][r]);
    }
  }
}

void drawFix(const FixView& view) {
  screen::locate(kFixRow, 5);
  // A problem with the log takes the place of the fix and its warnings, and so does a round of
  // fewer than two sights below.
  if (!view.log.problem.empty()) {
    printText(view.log.problem.substr(0, 74));
    return;
  }
  if (view.round.sights.size() < 2) {
    printText(uiText(UiString::FixTwoSights));
    return;
  }
  const CheckedFix& fix = view.fix;
  int row = kWarningRow;
  if (!fix.found) {
    // The reason on as many rows as it takes, the warnings under it.
    const std::string reason = fix.noFixReason ? noFixScreenText(*fix.noFixReason) : std::string();
    // The first row has the full width and the later ones lose the two columns of their indent.
    const std::vector<std::string> rows =
        wrapAtBlanks(uiText(UiString::FixNoFix) + reason, kCheckWidth, kCheckWidth - kWarningIndent);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int at = kFixRow + static_cast<int>(r);
      if (at > kLastWarningRow) break;
      printAt(at, r == 0 ? 5 : 5 + static_cast<int>(kWarningIndent), rows[r]);
    }
    // Warnings keep their usual row 20 unless the reason reaches it: a reason of two rows leaves
    // them there, one of three moves them to 21. From five rows on, the start is past the last row
    // and drawWarnings draws nothing.
    row = std::max(row, kFixRow + static_cast<int>(rows.size()));
  } else {
    // The fix and its distance and bearing from the DR, two blanks apart,
    // or one when the row has no more room (a fix a thousand miles out);
    // with no room for one, on the next row, and the ellipse and the
    // warnings a row lower.
    const std::string position = uiText(UiString::FixAt) + dateTimeText(fix.instant).substr(11) +
                                 (isFrench() ? " TU  " : " UT  ") + angleText(fix.latitude, 2, 'N', 'S') + " " +
                                 angleText(fix.longitude, 3, 'E', 'W');
    char text[120];
    std::snprintf(text, sizeof text, "%.1f%s%03.0f\xF8", fix.distanceFromDrNm, uiText(UiString::FixFromDr).c_str(),
                  fix.bearingFromDr * kDegreesPerRadian);
    const std::string fromDr = text;
    int detailRow = kFixDetailRow;
    // The row holds 76 characters. With a position of 50, a distance text of 24 fits after two
    // blanks and one of 25 after one blank; 26 sends it to the next row.
    if (position.size() + 2 + fromDr.size() <= kFixRowWidth) {
      printAt(kFixRow, 5, position + "  " + fromDr);
    } else if (position.size() + 1 + fromDr.size() <= kFixRowWidth) {
      printAt(kFixRow, 5, position + " " + fromDr);
    } else {
      printAt(kFixRow, 5, position);
      printAt(kFixRow + 1, 5 + static_cast<int>(kWarningIndent), fromDr);
      // The distance has taken row 19, so the ellipse goes to 20 and the warnings start at 21.
      ++detailRow;
    }
    screen::locate(detailRow, 5);
    // A fix may be found without an ellipse, so this is tested apart from fix.found.
    if (fix.ellipse) {
      std::snprintf(text, sizeof text, "%s%.2f %.2f, %03.0f\xF8", uiText(UiString::FixEllipse).c_str(),
                    fix.ellipse->semiMajorNm, fix.ellipse->semiMinorNm, fix.ellipse->majorBearing * kDegreesPerRadian);
      printText(text);
    } else {
      printText(uiText(UiString::FixNoEllipse));
    }
    row = detailRow + 1;
  }
  drawWarnings(view, row);
}

void draw(const FixView& view, std::size_t current, std::size_t top) {
  setNormalColours();
  // The range takes in the question row, so a redraw also wipes an old question and its answer.
  clearRows(3, 23);
  std::string heading = uiText(UiString::FixHeading);
  showHeading(heading, kHeadingRow);
  drawDeadReckoning(view);
  drawSights(view, current, top);
  drawFix(view);
  std::string keysText = uiText(UiString::FixKeysStatus);
  showStatus(keysText);
}

// A blank text is taken with the answer's value left at its default. Anything else must parse as a
// number from 0 to largest, or the refusal text is handed back in place of a value.
FieldAnswer numberOrBlank(const std::string& text, double largest) {
  FieldAnswer answer;
  if (text.find_first_not_of(" \t") == std::string::npos) {
    answer.taken = true;
    return answer;
  }
  const ParsedNumber n = parseNumber(text, 0.0, largest);
  if (n.verdict != NumberVerdict::Number) {
    answer.refusal = refusalText(n.verdict, uiSettings.language);
    return answer;
  }
  answer.taken = true;
  answer.value = n.value;
  return answer;
}

// Course 0 to 360 degrees and speed 0 to 100 knots; Enter alone keeps 0.
// Esc at either question (EntryCancelled) leaves the run as it was.
void askCourseAndSpeed(SightRoundSettings& settings) {
  screen::locate(kQuestionRow, 5);
  const double course = readField(uiText(UiString::FixCourseQuestion),
                                  [](const std::string& text) { return numberOrBlank(text, 360.0); });
  clearRows(kQuestionRow, kQuestionRow);
  screen::locate(kQuestionRow, 5);
  const double speed = readField(uiText(UiString::FixSpeedQuestion),
                                 [](const std::string& text) { return numberOrBlank(text, kLargestSpeedKnots); });
  // Both values are stored only after both questions, since Esc throws out of readField and would
  // otherwise leave a new course with the old speed. The course is kept in radians: 90 is stored
  // as about 1.5708 and drawn as 090.
  settings.runCourse = course * kRadiansPerDegree;
  settings.runSpeedKnots = speed;
}

// The DR: latitude and longitude as DD.MM (west positive, as the position
// dialog takes it); Enter alone at the latitude: the observer's position.
void askDeadReckoning(SightRoundSettings& settings) {
  screen::locate(kQuestionRow, 5);
  // Written anew at each attempt, so after a refused entry followed by Enter alone it tells of the
  // last text, the one that was taken.
  bool blank = false;
  const double latitude = readField(uiText(UiString::FixDrLatitudeQuestion), [&blank](const std::string& text) {
    FieldAnswer answer;
    blank = text.find_first_not_of(" \t") == std::string::npos;
    if (blank) {
      answer.taken = true;
      return answer;
    }
    const ParsedNumber n = parseDegreesMinutes(text, kLargestLatitude);
    if (n.verdict != NumberVerdict::Number) {
      answer.refusal = refusalText(n.verdict, uiSettings.language);
      return answer;
    }
    answer.taken = true;
    answer.value = n.value;
    return answer;
  });
  // The stored latitude and longitude are left alone; with the flag off, recompute takes the
  // observer's position.
  if (blank) {
    settings.deadReckoningKept = false;
    return;
  }
  clearRows(kQuestionRow, kQuestionRow);
  screen::locate(kQuestionRow, 5);
  const double west = readDegreesMinutes(uiText(UiString::FixDrLongitudeQuestion), kLargestLongitude);
  // Nothing is stored until the longitude is in too, so Esc there keeps the former DR whole.
  settings.deadReckoningKept = true;
  settings.deadReckoningLatitude = latitude * kRadiansPerDegree;
  // The question counts west as positive, while angleText and the round count east as positive.
  settings.deadReckoningLongitude = -west;
}

// A question at the bottom row; Esc is a no.
bool confirmed(UiString question) {
  // Only the first letter of the question's choice, index 0, confirms. Esc is caught here and does
  // not reach the key handler.
  screen::locate(kQuestionRow, 5);
  try {
    return readLetter(uiText(question)) == 0;
  } catch (const EntryCancelled&) {
    return false;
  }
}

// Shows a text on the status row until a key.
void tell(const std::string& text) {
  // Cut to 70 characters to fit the status row.
  std::string shown = text.substr(0, 70);
  showStatus(shown);
  runKeyPrompt();
}

}  // namespace

// The pending sight is kept before the log is read, so that it is already in the list and the
// cursor can start on it as the last entry. A failure is told only while a sight is still pending;
// with nothing to keep, the screen opens silently.
std::optional<SightRoundSettings> showFixScreen(bool keepPending, const Session& session) {
  bool changed = false;
  if (keepPending) {
    const std::string fault = keepPendingSight();
    if (!fault.empty() && pendingSight()) tell(fault);
  }
  markPendingSightSeen();
  FixView view;
  view.observer = session.observer;
  view.settings = session.sights;
  refresh(view);
  std::size_t current = view.log.sights.empty() ? 0 : view.log.sights.size() - 1;
  std::size_t top = 0;
  // Brings current and top back into range before drawing, which the key handler counts on after a
  // deletion: with the last of five sights deleted, current goes from 4 to 3. With top at 0,
  // moving to index 12 sets top to 3, so that entries 3 to 12 show.
  runModal({[&] {
              const std::size_t count = view.log.sights.size();
              if (count == 0) current = 0;
              if (current >= count && count > 0) current = count - 1;
              if (current < top) top = current;
              if (current >= top + kListRows) top = current + 1 - kListRows;
              draw(view, current, top);
            },
            [&](const Key& rawKey) {
              const Key key = foldKey(rawKey);
              const std::size_t count = view.log.sights.size();
              if (key == Key(1, keys::kEscape)) return ModalAction::Close;
              try {
                if (isExtendedKey(key, keys::kUp)) {
                  // The single-step arrows wrap round at the ends of the list; the page keys stop
                  // there, page up from index 7 going to 0.
                  if (count > 0) current = current == 0 ? count - 1 : current - 1;
                } else if (isExtendedKey(key, keys::kDown)) {
                  if (count > 0) current = current + 1 >= count ? 0 : current + 1;
                } else if (isExtendedKey(key, keys::kHome)) {
                  current = 0;
                } else if (isExtendedKey(key, keys::kEnd)) {
                  current = count == 0 ? 0 : count - 1;
                } else if (isExtendedKey(key, keys::kPageUp)) {
                  current = current >= static_cast<std::size_t>(kListRows) ? current - kListRows : 0;
                } else if (isExtendedKey(key, keys::kPageDown)) {
                  if (count > 0) current = std::min(count - 1, current + kListRows);
                } else if (key == Key(1, keys::kEnter)) {
                  if (count == 0) return ModalAction::Beep;
                  const Sight& s = view.log.sights[current];
                  const SightId id = idOf(s);
                  // Each branch erases from one set and inserts in the other, so a sight is never
                  // in both. Taking in is recorded even inside the window, which keeps the sight
                  // in the fix when the window later moves past it.
                  if (used(s, view.windowStart)) {
                    choices().takenIn.erase(id);
                    choices().takenOut.insert(id);
                  } else {
                    choices().takenOut.erase(id);
                    choices().takenIn.insert(id);
                  }
                  recompute(view);
                } else if (key == "D") {
                  if (count == 0) return ModalAction::Beep;
                  if (confirmed(UiString::FixDeleteQuestion)) {
                    // The log is replaced as a whole by a copy without the current sight.
                    std::vector<Sight> rest = view.log.sights;
                    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(current));
                    const std::string fault = sightLogAccess().replace ? sightLogAccess().replace(rest) : "no log";
                    if (!fault.empty()) tell(fault);
                    // Runs after a failure as well, so the list shows what the log really holds.
                    refresh(view);
                  }
                } else if (key == "C") {
                  if (count == 0) return ModalAction::Beep;
                  if (confirmed(UiString::FixClearQuestion)) {
                    const std::string fault = sightLogAccess().replace ? sightLogAccess().replace({}) : "no log";
                    if (!fault.empty()) tell(fault);
                    // Without this, a sight logged later with the same body and time would inherit
                    // an old choice.
                    choices() = SightChoices{};
                    refresh(view);
                  }
                } else if (key == "E") {
                  askDeadReckoning(view.settings);
                  // Reached only when the questions were answered; Esc jumps to the catch below,
                  // past both this and the recompute.
                  changed = true;
                  recompute(view);
                } else if (key == "R") {
                  askCourseAndSpeed(view.settings);
                  changed = true;
                  recompute(view);
                } else if (key == "P") {
                  // A plot needs two used sights, a fix and a plot function; failing one of these,
                  // the key only beeps.
                  if (view.round.sights.size() < 2 || !view.fix.found || !sightLogAccess().plot)
                    return ModalAction::Beep;
                  std::string path;
                  const std::string fault = sightLogAccess().plot(view.round, view.fix, path);
                  tell(fault.empty() ? uiText(UiString::FixPlotWritten) + path : fault);
                } else if (key == "A") {
                  const std::string fault = keepPendingSight();
                  if (!fault.empty()) {
                    // A sight still pending means that keeping it failed, and the fault says why;
                    // otherwise there was nothing to add.
                    std::string nothing = pendingSight() ? fault : uiText(UiString::FixNothingToAddStatus);
                    beep();
                    tell(nothing);
                  }
                  refresh(view);
                  current = view.log.sights.empty() ? 0 : view.log.sights.size() - 1;
                } else {
                  return ModalAction::Beep;
                }
              } catch (const EntryCancelled&) {
                // Esc in a question: nothing changes.
              }
              // Reached after an answered question and after Esc alike. The returns with a beep
              // come before any question is asked.
              screen::showCursor(false);
              return ModalAction::Stay;
            }});
  clearRows(3, 23);
  // Choices and changes to the log alone do not count as changed, so the caller then has no
  // settings to keep.
  if (!changed) return std::nullopt;
  return view.settings;
}
