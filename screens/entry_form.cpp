#include "screens/entry_form.h"

#include <functional>
#include <string>

#include "core/calendar.h"
#include "engine/calendar_instant.h"
#include "ui/ui_settings.h"
#include "engine/observer.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/number_entry.h"
#include "ui/status_rows.h"
#include "ui/weekday_names.h"
#include "ui/windows.h"
#include "ui/screen_text.h"
#include "ui/modal_loop.h"

namespace {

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


// What a key of a dialog leads to.
enum class Next {
  Refresh,  // draw the rows again and read the next key
  Top,      // back to the top of the dialog loop (frame and values afresh)
  Leave,    // the dialog is done
};

bool isEnter(const Key& key) { return key == Key(1, keys::kEnter); }
bool isEditKey(const Key& key) { return isExtendedKey(key, keys::kDelete); }

// The instant's fields made to agree again after the date or the time of
// day changed.
void recompute(CalendarInstant& instant) { instant = consistentCalendarInstant(instant.date, instant.date0h); }

// D - D0: the time of day, in days.
double timeOfDay(const CalendarInstant& instant) { return instant.date.day - instant.date0h.day; }

// The instant at the date at 0 h plus a time of day in radians.
void setTimeOfDay(CalendarInstant& instant, double time) {
  instant.date.day = time / kTwoPi + instant.date0h.day;
  recompute(instant);
}

// Both dates from the clock or the keyboard, the time of day kept.
void setDateKeepingTime(CalendarInstant& instant, const std::string& prompt, double fraction) {
  readDate(prompt, instant.date, instant.date0h);
  instant.date.day += fraction;
  recompute(instant);
}

// The time of day of the date dialog: a fraction below 1.
double dateDialogFraction(const CalendarInstant& instant) {
  double f = timeOfDay(instant);
  while (f > 1.0) f -= 1.0;
  return f;
}

// The height in the unit in use.
void printHeight(double height, const Preferences& preferences) {
  if (preferences.heightUnit == HeightUnit::Metres) {
    printPicture("#####.#m.", height);
  } else {
    printPicture("###### ft", height * heightUnitFactor(preferences));
  }
}

// Time dialog.
void drawTime(const Session& s) {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printTimeHms(timeOfDay(s.instant) * kTwoPi, 4);
  printAt(13, kValueColumn, uiText(UiString::TimeDialogClock) + clockTimeText());
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
  printAt(16, kValueColumn, uiText(UiString::TimeDialogRunningClockHint));
}

Next actTime(const Key& key, Session& s) {
  if (key == "C") {
    // Back to the running clock: its date and time from now on.
    s.instant = clockInstant();
    s.instantSet = false;
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    setTimeOfDay(s.instant, readTime(uiText(UiString::TimeDialogPrompt)));
    s.instantSet = true;
    return Next::Top;
  }
  return Next::Refresh;
}

// Date dialog.
void drawDate(const Session& s) {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printDate(s.instant.date);
  printAt(13, kValueColumn, uiText(UiString::DateDialogClock) + clockIsoDateText());
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actDate(const Key& key, Session& s) {
  const double f = dateDialogFraction(s.instant);
  if (key == "C") {
    setDateKeepingTime(s.instant, "", f);
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    setDateKeepingTime(s.instant, uiText(UiString::DateDialogPrompt), f);
    s.instantSet = true;
    return Next::Top;
  }
  return Next::Refresh;
}

// Julian-day dialog.
void drawJulian(const Session& s) {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printPicture("#######.###", s.instant.at.julianDayUT());
  screen::locate(13, kValueColumn);
  screen::print(uiText(UiString::JulianDayDialogCalendarDate));
  printDate(julianDayToCalendar(s.instant.at.julianDayUT()));
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actJulian(const Key& key, Session& s) {
  const double f = timeOfDay(s.instant);
  if (key == "C") {
    setDateKeepingTime(s.instant, "", f);
    return Next::Refresh;
  }
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    // The typed Julian day is an instant of Universal Time; the record
    // takes its date and time of day.
    s.instant = calendarInstantOf(Instant::fromUT(readJulianDay(uiText(UiString::JulianDayDialogPrompt))));
    s.instantSet = true;
    return Next::Top;
  }
  return Next::Refresh;
}

// Position dialog.
// The dialog shows and takes the longitude west positive.
void drawPosition(const Session& s) {
  const double west = -s.observer.longitude;
  printAt(12, kPositionColumn, uiText(UiString::PositionDialogLatitude));
  printDegreesMinutes(s.observer.latitude, "##.###", SignSlot::Blank);
  screen::print(s.observer.latitude < 0.0 ? "S" : "N");
  printAt(13, kPositionColumn, uiText(UiString::PositionDialogLongitude));
  printDegreesMinutes(west, "##.###", SignSlot::Blank);
  screen::print(west < 0.0 ? "E" : "W");
  printAt(14, kPositionColumn, uiText(UiString::PositionDialogHeight));
  printHeight(s.observer.height, s.preferences);
  printAt(15, kPositionColumn, uiText(UiString::PositionDialogKeyHint));
}

void clearPromptRow() { printAt(kPromptRow, kPositionColumn, std::string(kPositionClearWidth, ' ')); }

Next actPosition(const Key& key, Session& s) {
  if (key == "L" || key == "N") {
    const bool latitude = key == "L";
    clearPromptRow();
    screen::locate(kPromptRow, kPositionColumn);
    const double angle = readDegreesMinutes(
        uiText(latitude ? UiString::PositionDialogLatitudePrompt : UiString::PositionDialogLongitudePrompt),
        latitude ? kLargestLatitude : kLargestLongitude);
    if (latitude) {
      s.observer.latitude = angle;
    } else {
      s.observer.longitude = -angle;
    }
    return Next::Top;
  }
  if (key == "H") {
    clearPromptRow();
    screen::locate(kPromptRow, kPositionColumn);
    // Typed in the unit in use; the limits are heights in metres.
    const double factor = heightUnitFactor(s.preferences);
    s.observer.height =
        readNumber(uiText(UiString::PositionDialogHeight), kLowestHeight * factor, kLargestHeight * factor) / factor;
    return Next::Top;
  }
  return Next::Refresh;
}

// Zone dialog.
void drawZone(const Session& s) {
  printAt(12, kValueColumn, uiText(UiString::DialogCurrentValue));
  printTimeHms(s.zoneHours * kRadiansPerHour, zoneLevel(s.zoneHours));
  printAt(13, kValueColumn, uiText(UiString::ZoneDialogExplanation));
  printAt(14, kValueColumn, uiText(UiString::DialogKeyHint));
}

Next actZone(const Key& key, Session& s) {
  if (isEditKey(key)) {
    screen::locate(kPromptRow, kValueColumn);
    s.zoneHours = readZoneHours(uiText(UiString::ZoneDialogPrompt));
    return Next::Top;
  }
  return Next::Refresh;
}

struct Dialog {
  EntryDialog which;
  const char* context;  // context word of the status rows
  UiString title;
  void (*draw)(const Session& s);
  Next (*act)(const Key& key, Session& s);
  bool keepsSettings;
};

const Dialog kDialogs[] = {
    {EntryDialog::Time, "Time", UiString::TimeDialogTitle, drawTime, actTime, false},
    {EntryDialog::Date, "Date", UiString::DateDialogTitle, drawDate, actDate, false},
    {EntryDialog::JulianDay, "Date", UiString::JulianDayDialogTitle, drawJulian, actJulian, false},
    {EntryDialog::Position, "Posit", UiString::PositionDialogTitle, drawPosition, actPosition, true},
    {EntryDialog::Zone, "Zone", UiString::ZoneDialogTitle, drawZone, actZone, true},
};

// The top of the dialog loop: a negative time of day becomes the same time
// of the previous day's hours on the date at 0 h (or, before Julian day 1,
// the date at 0 h moves back a day); the instant is then recomputed so that
// the Julian day always matches the date shown.
void normaliseInstant(CalendarInstant& instant) { instant = normalisedCalendarInstant(instant); }

void runDialog(const Dialog& dialog, Session& s) {
  // Typed values stay inside the frame.
  const EntryFieldEnd fieldEnd(kBoxRight - 1);
  bool cancelled = false;  // Esc in the last prompt: the status row says the value was kept
  bool top = true;         // the frame and the status row are drawn afresh
  normaliseInstant(s.instant);
  runModal({[&] {
              if (top) {
                screen::setColours(colour::kLightGrey, uiSettings.normalBackground);
                std::string context =
                    cancelled ? std::string(keptValueText(uiSettings.language)) : std::string(dialog.context);
                showStatus(context);
                std::string title = uiText(dialog.title);
                drawBox(kBoxTop, kBoxLeft, kBoxBottom, kBoxRight, uiSettings.boxForeground, uiSettings.boxBackground,
                        colour::kBlack, title);
                screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
                top = false;
              }
              dialog.draw(s);
            },
            [&](const Key& rawKey) {
              const Key key = foldKey(rawKey);
              // Enter or Esc close the dialog with what it shows: a value is
              // taken only when its prompt accepts it.
              if (isEnter(key) || key == Key(1, keys::kEscape)) return ModalAction::Close;
              Next next = Next::Refresh;
              cancelled = false;
              try {
                next = dialog.act(key, s);
              } catch (const EntryCancelled&) {
                // Esc in the prompt: the field keeps its value, the status
                // row says so, and the dialog is drawn afresh.
                cancelled = true;
                next = Next::Top;
              }
              if (next != Next::Refresh) {
                normaliseInstant(s.instant);
                top = true;
              }
              return ModalAction::Stay;
            },
            true});
}

// What the results on the screen depend on, as the dialogs leave it.
bool sameInstantAndPlace(const Session& a, const Session& b) {
  const CalendarDate& d = a.instant.date0h;
  const CalendarDate& e = b.instant.date0h;
  return a.instant.at.julianDayUT() == b.instant.at.julianDayUT() && a.observer.latitude == b.observer.latitude &&
         a.observer.longitude == b.observer.longitude && a.observer.height == b.observer.height &&
         a.zoneHours == b.zoneHours && d.year == e.year && d.month == e.month && d.day == e.day;
}

}  // namespace

CalendarInstant clockInstant() {
  CalendarInstant instant;
  readDate("", instant.date, instant.date0h);
  instant.date.day += readTime("") / kTwoPi;
  recompute(instant);
  return instant;
}

Instant sightReferenceInstant(const Session& session) {
  return session.instantSet ? session.instant.at : clockInstant().at;
}

Session runEntryDialog(EntryDialog which, const Session& session, const std::function<void(const Session&)>& keep) {
  Session s = session;
  for (const Dialog& dialog : kDialogs) {
    if (which != dialog.which) continue;
    RegionBuffer saved;
    saveRegion(kSavedLeft, kSavedRight, kSavedTop, kSavedBottom, saved, displaySegment());
    runDialog(dialog, s);
    if (dialog.keepsSettings && keep) keep(s);
    screen::setColours(colour::kLightGrey, uiSettings.normalBackground);
    restoreRegion(kSavedLeft, kSavedRight, kSavedTop, kSavedBottom, saved, displaySegment());
    if (!sameInstantAndPlace(s, session)) {
      // The results behind the dialog belong to the old instant or place:
      // they go, and the next command computes them anew.
      setNormalColours();
      clearRows(kFirstResultRow, kLastResultRow);
    }
    break;
  }
  return s;
}

