// The tests' copy of a session in the shared state, for the tests that
// compare the screens with the old driver of tests/support: they set the
// instant, the observer and the zone there (the driver reads them) and hand
// the screens the session it holds. A test that needs only a session builds
// a Session itself.
#pragma once

#include "ui/session.h"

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
