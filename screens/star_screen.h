// The star screen: the reduction of a catalogue star from its J2000.0 place
// to the apparent place of the instant, step by step, then its navigation
// values, its rising and setting and, in the navigation variant with the
// star above the horizon, the sight questions. The two variants differ only
// in the header's word.
#pragma once

#include <optional>
#include <string>

#include "bodies/star_catalogue.h"
#include "engine/star_reduction.h"
#include "screens/sextant_reduction.h"
#include "ui/detail_header.h"
#include "ui/formatting.h"
#include "ui/session.h"

// Everything the star's screen shows, asked of the engine once when it
// opens: the star's record reduced (engine/star_reduction.h) for the
// session's instant and observer, its horizon (of the apparent place, as
// the almanacs reduce a star) and the events of the session's local day.
struct StarScreen {
  DetailHeader header;  // the title adds the name the star was chosen by where it differs
  StarRecord star;
  StarReductionSteps steps;
  double azimuthFromNorth = 0.0;  // Zn (radians)
  double altitude = 0.0;          // without refraction
  double greenwichHourAngle = 0.0;
  DayEvents events;
  // The sight the screen offers after its draw (navigation, the star above
  // the horizon).
  std::optional<SightTarget> sight;
};

StarScreen openStarScreen(const StarRecord& star, const std::string& chosenName, const Session& session,
                          BodyScreenVariant variant);

// Rows 3 to 23 from the state only.
void drawStarScreen(const StarScreen& screen);
