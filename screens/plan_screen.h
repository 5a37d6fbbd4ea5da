// The sight plan screen: at the entered instant and position, the bodies
// between 10 and 75 degrees high by azimuth (Hc, Zn, magnitude), the day's
// civil and nautical twilight and three suggested stars. Enter on a line
// opens that body's navigation screen at the instant, with its sight
// reduction; then F keeps the sight for the fix and any other key comes
// back to the plan. Esc leaves. A planet's screen names it by its label
// among those given (the planet pick list's).
#pragma once

#include "ui/planet_pick.h"
#include "ui/session.h"

void showSightPlanScreen(const Session& session, const PlanetChoices& planetLabels);
