// The day's work of the Navigation menu: the noon sight, the latitude by
// Polaris, the compass check (and the Sun's amplitudes), which star was
// that, and the sailings with the dead reckoning. A list opens them; each
// asks its questions under the instant and the position set and shows what
// the engine gives (engine/noon_sight.h, polaris_latitude.h,
// compass_check.h, star_identification.h, sailings.h). Esc in a question
// comes back to the list; Esc in the list leaves.
#pragma once

#include "ui/planet_pick.h"
#include "ui/session.h"

// The instant, the position, the zone, the height unit, the usual air and
// the watch error are the session's; the planet pick list of the compass
// check shows the labels given.
void showDaysWorkScreen(const Session& session, const PlanetChoices& planetLabels);

// The sight of a star observed but not named, as the star catalogue's grid
// offers it: the sextant's questions and the azimuth observed, then the
// stars and planets near that altitude and azimuth, nearest first; Enter
// takes one as the star observed, its sight reduced as that star's, and F
// keeps it in the sight log. Esc in a question ends it; the work area is
// cleared after.
void identifyUnnamedStar(const Session& session);
