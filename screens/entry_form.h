// The observer, date and time entry form: the instant from the PC clock at
// start-up, and the five dialogs of the first menu (time of day, date, Julian
// day, position, time zone), each in a box on rows 10 to 17 that shows the
// running PC clock while it waits for a key. The dialogs work on a copy of
// the session and return it.
#pragma once

#include <functional>

#include "engine/calendar_instant.h"
#include "engine/instant.h"
#include "engine/language.h"
#include "ui/session.h"

enum class EntryDialog { Time, Date, JulianDay, Position, Zone };

// The instant of the PC clock (UT), its fields consistent; nothing drawn.
CalendarInstant clockInstant();

// The instant a sight's time question starts from (UT): the running
// clock's now, or the instant the user set.
Instant sightReferenceInstant(const Session& session);

// The dialog of one field on a copy of the session, left with Enter or Esc:
// the session as the user left it. When the position or the zone dialog
// closes, keep is called with it (the shell writes the settings) before the
// screen beneath the box comes back; when the instant or the place changed,
// the work area is cleared, its results being those of the old values.
Session runEntryDialog(EntryDialog dialog, const Session& session,
                       const std::function<void(const Session&)>& keep);
