/*
 * Copies the session's instant, observer and zone into the shared engine state, and the observer
 * and zone back; the instant only goes out.
 */
#include "shell/session_state.h"

#include "engine/state.h"
#include "screens/entry_form.h"
#include "ui/shell_state.h"

void copySessionToState(const Session& session) {
  const CalendarInstant& instant = session.instant;
  state.instantDate = instant.date;
  state.instantDate0 = instant.date0h;
  state.julianDay = instant.julianDay;
  state.julianCenturies = instant.julianCenturies;
  state.julianCenturies0h = instant.julianCenturies0h;
  state.weekdayName = weekdayName(instant.weekday, state.language);
  state.observerLatitude = session.observer.latitude;
  // The state holds longitude with the opposite sign: 15 in the session becomes -15 here, and
  // takeObserverAndZoneFromState negates it again.
  state.observerLongitude = -session.observer.longitude;
  state.observerHeight = session.observer.height;
  state.timeZone = session.zoneHours;
  shellState.runningClock = !session.instantSet;
}

void takeObserverAndZoneFromState(Session& session) {
  session.observer = Observer{state.observerLatitude, -state.observerLongitude, state.observerHeight};
  session.zoneHours = state.timeZone;
}
