#include "support/session_state.h"

#include "core/calendar.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "ui/shell_state.h"
#include "ui/weekday_names.h"

namespace {

// The instant (with the weekday name in the state's language), the
// observer (longitude turned west positive) and the zone, into the state.
void copySessionToState(const Session& session) {
  const CalendarInstant& instant = session.instant;
  state.instantDate = instant.date;
  state.instantDate0 = instant.date0h;
  state.julianDay = instant.at.julianDayUT();
  state.julianCenturies = instant.at.centuriesUT();
  state.julianCenturies0h = toJulianCenturies(calendarToJulianDay(instant.date0h));
  state.weekdayName = weekdayName(instant.weekday, uiSettings.language);
  state.observerLatitude = session.observer.latitude;
  state.observerLongitude = -session.observer.longitude;
  state.observerHeight = session.observer.height;
  state.timeZone = session.zoneHours;
  state.runningClock = !session.instantSet;
}

// The observer and the zone as the state holds them, into the session.
void takeObserverAndZoneFromState(Session& session) {
  session.observer = Observer{state.observerLatitude, -state.observerLongitude, state.observerHeight};
  session.zoneHours = state.timeZone;
}

}  // namespace

Session sessionOfState() {
  Session session;
  CalendarInstant& instant = session.instant;
  instant.date = state.instantDate;
  instant.date0h = state.instantDate0;
  instant.at = Instant::fromUT(state.julianDay);
  // A state whose date was never set has no weekday (nor a Julian day at 0 h).
  const bool dated = state.instantDate0.month >= 1 && state.instantDate0.month <= 12;
  if (dated) instant.at0h = Instant::fromUT(calendarToJulianDay(state.instantDate0));
  instant.weekday = dated ? weekdayIndex(calendarToJulianDay(state.instantDate0)) : -1;
  session.instantSet = !state.runningClock;
  takeObserverAndZoneFromState(session);
  return session;
}

void recomputeStateInstant() {
  Session session = sessionOfState();
  session.instant = consistentCalendarInstant(state.instantDate, state.instantDate0);
  copySessionToState(session);
}
