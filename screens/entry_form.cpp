#include "screens/entry_form.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/calendar.h"
#include "engine/calendar_instant.h"
#include "engine/state.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/status_rows.h"
#include "ui/windows.h"
#include "ui/screen_text.h"
#include "ui/modal_loop.h"

namespace {

// What keeps the position and the zone once their dialogs close (the shell
// installs the settings file writer).
std::function<void()> settingsWriter;

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadiansPerHour = 0.2617993877991494;  // pi / 12

// The dialog box and the rectangle saved under it (box and shadow).
constexpr int kBoxTop = 10;
constexpr int kBoxLeft = 20;
constexpr int kBoxBottom = 17;
constexpr int kBoxRight = 60;
constexpr int kSavedLeft = 20;
constexpr int kSavedRight = 62;
constexpr int kSavedTop = 10;
constexpr int kSavedBottom = 18;
// The work area of the result screens, between the menu bar and the status
// rows.
constexpr int kFirstResultRow = 3;
constexpr int kLastResultRow = 23;

// Text rows and columns of the dialogs.
constexpr int kValueColumn = 25;
constexpr int kPositionColumn = 23;
constexpr int kPromptRow = 15;
constexpr int kPositionClearWidth = 30;

// UI strings.

const char* const kEnglishWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
const char* const kFrenchWeekdays[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                       "Jeudi",    "Vendredi", "Samedi"};
constexpr int kWeekdayCount = sizeof kEnglishWeekdays / sizeof kEnglishWeekdays[0];

// What a key of a dialog leads to.
enum class Next {
  Refresh,  // draw the rows again and read the next key
  Top,      // back to the top of the dialog loop (frame and values afresh)
  Leave,    // the dialog is done
};

bool isEnter(const Key& key) { return key == Key(1, keys::kEnter); }
bool isEditKey(const Key& key) { return isExtendedKey(key, keys::kDelete); }

// The instant's fields as the engine keeps them consistent, and the weekday
// name in the language.
void showInstant(const CalendarInstant& instant) {
  state.instantDate = instant.date;
  state.instantDate0 = instant.date0h;
  state.julianDay = instant.julianDay;
  state.julianCenturies = instant.julianCenturies;
  state.julianCenturies0h = instant.julianCenturies0h;
  state.weekdayName = weekdayName(instant.weekday, state.language);
}

// D - D0: the time of day, in days.
double timeOfDay() { return state.instantDate.day - state.instantDate0.day; }

// The instant at the date at 0 h plus a time of day in radians.
void setTimeOfDay(double time) {
  state.instantDate.day = time / kTwoPi + state.instantDate0.day;
  recomputeInstant();
}

// Both records from the clock or the keyboard, the time of day kept.
void setDateKeepingTime(const std::string& prompt, double fraction) {
  readDate(prompt, state.instantDate, state.instantDate0);
  state.instantDate.day += fraction;
  recomputeInstant();
}

// The time of day of the date dialog: a fraction below 1.
double dateDialogFraction() {
  double f = timeOfDay();
  while (f > 1.0) f -= 1.0;
  return f;
}

// The height in the unit in use.
float heightFactor() { return state.heightUnitFactor == 0.0f ? 1.0f : state.heightUnitFactor; }

void printHeight() {
  if (state.heightUnitFactor == 1.0f) {
    printPicture("#####.#m.", state.observerHeight);
  } else {
    printPicture("###### ft", state.observerHeight * heightFactor());
  }
}

// Time dialog.
void drawTime() {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printTimeHms(timeOfDay() * kTwoPi, 4);
  printAt(13, kValueColumn, uiText(UiString::TimeDialogClock) + clockTimeText());
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actTime(const Key& key) {
  if (key == "C") {
    setTimeOfDay(readTime(""));
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    setTimeOfDay(readTime(uiText(UiString::TimeDialogPrompt)));
    return Next::Top;
  }
  return Next::Refresh;
}

// Date dialog.
void drawDate() {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printDate(state.instantDate);
  printAt(13, kValueColumn, uiText(UiString::DateDialogClock) + clockDateText());
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actDate(const Key& key) {
  const double f = dateDialogFraction();
  if (key == "C") {
    setDateKeepingTime("", f);
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    setDateKeepingTime(uiText(UiString::DateDialogPrompt), f);
    return Next::Top;
  }
  return Next::Refresh;
}

// Julian-day dialog.
void drawJulian() {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printPicture("#######.###", state.julianDay);
  screen::locate(13, kValueColumn);
  screen::print(uiText(UiString::JulianDayDialogCalendarDate));
  printDate(julianDayToCalendar(state.julianDay));
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actJulian(const Key& key) {
  const double f = timeOfDay();
  if (key == "C") {
    setDateKeepingTime("", f);
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    const double jd = readJulianDay(uiText(UiString::JulianDayDialogPrompt));
    state.julianDay = jd;
    state.instantDate = julianDayToCalendar(jd);
    state.instantDate0 = state.instantDate;
    state.instantDate0.day = std::floor(state.instantDate.day);
    recomputeInstant();
    return Next::Top;
  }
  return Next::Refresh;
}

// Position dialog.
void drawPosition() {
  printAt(12, kPositionColumn, uiText(UiString::PositionDialogLatitude));
  printDegreesMinutes(state.observerLatitude, "##.###");
  screen::print(state.observerLatitude < 0.0 ? "S" : "N");
  printAt(13, kPositionColumn, uiText(UiString::PositionDialogLongitude));
  printDegreesMinutes(state.observerLongitude, "##.###");
  screen::print(state.observerLongitude < 0.0 ? "E" : "W");
  printAt(14, kPositionColumn, uiText(UiString::PositionDialogHeight));
  printHeight();
  printAt(15, kPositionColumn, uiText(UiString::PositionDialogKeyHint));
}

void clearPromptRow() { printAt(kPromptRow, kPositionColumn, std::string(kPositionClearWidth, ' ')); }

Next actPosition(const Key& key) {
  if (key == "L" || key == "N") {
    const bool latitude = key == "L";
    clearPromptRow();
    screen::locate(kPromptRow, kPositionColumn);
    const double angle = readDegreesMinutes(
        uiText(latitude ? UiString::PositionDialogLatitudePrompt : UiString::PositionDialogLongitudePrompt),
        latitude ? kLargestLatitude : kLargestLongitude);
    (latitude ? state.observerLatitude : state.observerLongitude) = angle;
    return Next::Top;
  }
  if (key == "H") {
    clearPromptRow();
    screen::locate(kPromptRow, kPositionColumn);
    // Typed in the unit in use; the limits are heights in metres.
    const double factor = heightFactor();
    state.observerHeight =
        readNumber(uiText(UiString::PositionDialogHeight), kLowestHeight * factor, kLargestHeight * factor) / factor;
    return Next::Top;
  }
  return Next::Refresh;
}

// Zone dialog.
void drawZone() {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printTimeHms(state.timeZone * kRadiansPerHour, zoneLevel(state.timeZone));
  printAt(13, kValueColumn, uiText(UiString::ZoneDialogExplanation));
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actZone(const Key& key) {
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    state.timeZone = readZoneHours(uiText(UiString::ZoneDialogPrompt));
    return Next::Top;
  }
  return Next::Refresh;
}

struct Dialog {
  const char* word;
  const char* context;  // context word of the status rows
  UiString title;
  void (*draw)();
  Next (*act)(const Key& key);
  bool savesConfiguration;
};

const Dialog kDialogs[] = {
    {"Time", "Time", UiString::TimeDialogTitle, drawTime, actTime, false},
    {"Date", "Date", UiString::DateDialogTitle, drawDate, actDate, false},
    {"Julian", "Date", UiString::JulianDayDialogTitle, drawJulian, actJulian, false},
    {"Pos", "Posit", UiString::PositionDialogTitle, drawPosition, actPosition, true},
    {"Zone", "Zone", UiString::ZoneDialogTitle, drawZone, actZone, true},
};

// The top of the dialog loop: a negative time of day becomes the same time
// of the previous day's hours on the date at 0 h (or, before Julian day 1,
// the date at 0 h moves back a day); the instant is then recomputed so that
// the Julian day always matches the date shown.
void normaliseInstant() {
  showInstant(normalisedCalendarInstant(state.instantDate, state.instantDate0, state.julianDay));
}

void runDialog(const Dialog& dialog) {
  // Typed values stay inside the frame.
  const EntryFieldEnd fieldEnd(kBoxRight - 1);
  bool cancelled = false;  // Esc in the last prompt: the status row says the value was kept
  bool top = true;         // the frame and the status row are drawn afresh
  normaliseInstant();
  runModal({[&] {
              if (top) {
                screen::setColours(colour::kLightGrey, state.normalBackground);
                std::string context =
                    cancelled ? std::string(keptValueText(state.language)) : std::string(dialog.context);
                showStatus(context);
                std::string title = uiText(dialog.title);
                drawBox(kBoxTop, kBoxLeft, kBoxBottom, kBoxRight, state.boxForeground, state.boxBackground,
                        colour::kBlack, title);
                screen::setColours(state.boxForeground, state.boxBackground);
                top = false;
              }
              dialog.draw();
            },
            [&](const Key& rawKey) {
              const Key key = foldKey(rawKey);
              // Enter or Esc close the dialog with what it shows: a value is
              // taken only when its prompt accepts it.
              if (isEnter(key) || key == Key(1, keys::kEscape)) return ModalAction::Close;
              Next next = Next::Refresh;
              cancelled = false;
              try {
                next = dialog.act(key);
              } catch (const EntryCancelled&) {
                // Esc in the prompt: the field keeps its value, the status
                // row says so, and the dialog is drawn afresh.
                cancelled = true;
                next = Next::Top;
              }
              if (next != Next::Refresh) {
                normaliseInstant();
                top = true;
              }
              return ModalAction::Stay;
            },
            true});
}

// What the results on the screen depend on, as the dialogs leave it.
struct InstantAndPlace {
  double julianDay, latitude, longitude, height, zone;
  CalendarDate date0;
  bool operator==(const InstantAndPlace& o) const {
    return julianDay == o.julianDay && latitude == o.latitude && longitude == o.longitude && height == o.height &&
           zone == o.zone && date0.year == o.date0.year && date0.month == o.date0.month && date0.day == o.date0.day;
  }
};

InstantAndPlace currentInstantAndPlace() {
  return {state.julianDay,   state.observerLatitude, state.observerLongitude, state.observerHeight,
          state.timeZone,    state.instantDate0};
}

}  // namespace

void setSettingsWriter(std::function<void()> writer) { settingsWriter = std::move(writer); }

void runEntryForm(const std::string& word) {
  RegionBuffer saved;
  saveRegion(kSavedLeft, kSavedRight, kSavedTop, kSavedBottom, saved, displaySegment());
  if (word == "Start") {
    readDate("", state.instantDate, state.instantDate0);
    state.instantDate.day += readTime("") / kTwoPi;
    recomputeInstant();
    return;
  }
  for (const Dialog& dialog : kDialogs) {
    if (word != dialog.word) continue;
    const InstantAndPlace before = currentInstantAndPlace();
    runDialog(dialog);
    if (dialog.savesConfiguration && settingsWriter) settingsWriter();
    screen::setColours(colour::kLightGrey, state.normalBackground);
    restoreRegion(kSavedLeft, kSavedRight, kSavedTop, kSavedBottom, saved, displaySegment());
    if (!(currentInstantAndPlace() == before)) {
      // The results behind the dialog belong to the old instant or place:
      // they go, and the next command computes them anew.
      setNormalColours();
      clearRows(kFirstResultRow, kLastResultRow);
    }
    return;
  }
}

void recomputeInstant() { showInstant(consistentCalendarInstant(state.instantDate, state.instantDate0)); }

const char* weekdayName(int index, Language language) {
  if (index < 0 || index >= kWeekdayCount) return "";
  return language == Language::French ? kFrenchWeekdays[index] : kEnglishWeekdays[index];
}
