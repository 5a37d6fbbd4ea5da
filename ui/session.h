// What the user has set, as one value the shell keeps for the run and hands
// to each screen: the instant (or the running clock), the observer and the
// time zone, the choices of the options (the height unit, the usual air of
// the sights, the printed report after the summary, the summary at
// start-up) and the round of sights (DR, run, watch error). The shell fills
// it at start-up (the instant from the PC clock, the rest from the settings
// file); the dialogs of the Input menu and the options screen return a
// changed copy and the fix screen the round of sights as changed, which the
// shell keeps and the settings file writes. The display's own context
// (the language and its texts, the colours, the menu tables) is the ui's
// (ui/ui_settings.h, ui/shell_state.h), not the session's.
#pragma once

#include <cmath>

#include "engine/calendar_instant.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/rise_set.h"
#include "ui/sight_round_settings.h"

// The unit the screens show and take heights in (the observer's height,
// the height of eye); the session and the engine keep metres.
enum class HeightUnit { Metres, Feet };

constexpr float kFeetPerMetre = 3.2808399f;

// The choices of the options screen.
struct Preferences {
  HeightUnit heightUnit = HeightUnit::Metres;
  // The usual air of the sights: what Enter takes in the sight questions.
  double airTemperature = 10.0;  // degrees C
  double airPressure = 1010.0;   // hPa
  // The printed report after the summary screen (not kept between runs).
  bool autoPrintReport = false;
  // The summary screen at start-up, in place of the menus alone.
  bool startupSummary = false;
};

// Shown units per metre: 1 for metres, the feet per metre for feet.
inline float heightUnitFactor(const Preferences& preferences) {
  return preferences.heightUnit == HeightUnit::Feet ? kFeetPerMetre : 1.0f;
}

struct Session {
  // Universal Time as entered: the date with the time of day as its day's
  // fraction, the date at 0 h, the instant they make (an Instant, Delta T
  // from the engine's table), the weekday; the fields agree
  // (engine/calendar_instant.h).
  CalendarInstant instant;
  // False while the instant is the running clock's: the shell takes the PC
  // clock afresh before each screen is drawn. True once the user typed an
  // instant (Input, Time, Date or Julian day); Input, Time, C clears it.
  bool instantSet = false;
  // Latitude north positive, longitude EAST positive (radians), height above
  // sea level (metres). The dialogs and the screens show the longitude west
  // positive, as the navigator types it.
  Observer observer;
  // Hours, east positive: zone time = UT + zoneHours.
  double zoneHours = 0.0;
  // The options' choices.
  Preferences preferences;
  // The round of sights: the fix's DR and run, the watch error of typed
  // sight times.
  SightRoundSettings sights;
};

// The session's instant for the engine: Universal Time, Delta T from the
// engine's table.
inline Instant instantOf(const Session& session) { return session.instant.at; }

// The session's local day for the rising and setting: the entered date in
// the session's zone.
inline LocalDay localDayOf(const Session& session) {
  return LocalDay{session.instant.date0h.year, session.instant.date0h.month,
                  static_cast<int>(std::floor(session.instant.date0h.day)), session.zoneHours};
}
