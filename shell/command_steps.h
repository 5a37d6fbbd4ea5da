// The shell's steps that are more than one call into a screen or the engine
// (the command table calls those directly).
#pragma once

#include <string>

#include "bodies/star_catalogue.h"
#include "ui/session.h"

// The star screen of a star, reduced for the instant.
void showStarAgainStep(const StarRecord& star, const std::string& chosenName, const Session& session);
// Runs a drawing step with the sight questions held (see SightQuestionsHeld).
void withoutSightQuestionsStep(void (*draw)());
// The summary screen, and the printed report after it when the session's
// preferences ask for it.
void showSunMoonSummaryStep(const Session& session);
