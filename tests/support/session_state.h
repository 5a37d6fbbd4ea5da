// The tests' copy of a session in the shared state: the tests and the
// benchmarks set the instant, the observer and the zone there (the driver
// of tests/support reads them) and hand the screens the session it holds.
#pragma once

#include "ui/session.h"

// Writes the instant (with the weekday name in the state's language), the
// observer (longitude turned west positive) and the zone into the state.
void copySessionToState(const Session& session);

// The observer and the zone as the state holds them (as the settings file
// was read), into the session.
void takeObserverAndZoneFromState(Session& session);

// The session that the state's copy holds: its instant, observer and zone,
// with the preferences and the round of sights at their defaults (metres,
// the standard air; a test that needs others sets them on the session it
// gets). For the callers that set the state's fields themselves (the tests,
// the benchmarks) and then draw a screen.
Session sessionOfState();

// The state's instant made consistent again after its date or date at 0 h
// was set (engine/calendar_instant.h consistentCalendarInstant: a date of the
// calendar-reform gap is replaced, and the date at 0 h with it), its weekday
// name in the state's language.
void recomputeStateInstant();
