// What the user has set: the instant, the observer and the time zone. The
// shell keeps one for the run (the instant from the PC clock at start-up,
// the observer and the zone from the settings file) and the dialogs of the
// Input menu return a changed copy; each screen is handed the session and
// asks the engine with its values.
#pragma once

#include <cmath>

#include "engine/calendar_instant.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/rise_set.h"

struct Session {
  // Universal Time as entered: the date with the time of day as its day's
  // fraction, the date at 0 h, the Julian day, the weekday; the fields agree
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
};

// The session's instant for the engine: Universal Time, Delta T from the
// engine's table.
inline Instant instantOf(const Session& session) { return Instant::fromUT(session.instant.julianDay); }

// The session's local day for the rising and setting: the entered date in
// the session's zone.
inline LocalDay localDayOf(const Session& session) {
  return LocalDay{session.instant.date0h.year, session.instant.date0h.month,
                  static_cast<int>(std::floor(session.instant.date0h.day)), session.zoneHours};
}
