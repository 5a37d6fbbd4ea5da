// The shell's steps that are more than one call into a screen or the engine
// (the command table calls those directly).
#pragma once

#include <string>

// The screens that the engine opens itself: the planet screen at the end of
// a planet computation.
void installScreenHooksStep();

// The star screen of the star reduced last, reduced again for the instant.
void showLastStarAgainStep();
// Star screens shown so far in the run.
int starScreensShown();
// Runs a drawing step with the sight questions held (see SightQuestionsHeld).
void withoutSightQuestionsStep(void (*draw)());
// The summary screen, and the printed report after it when autoPrintReport
// is -1.
void showSunMoonSummaryStep();
