// The shell's calls into the screens, dialogs and engine of the other parts
// of the program: the one place where the dispatch reaches beyond the shell.
#pragma once

#include <string>

// Start-up step 3: the configuration read with the word "In" (a missing file
// gives the values of an empty file).
void readConfigurationStep();
// The title screen; returns after a key.
void showTitleScreenStep();
// The entry form with one of "Start", "Time", "Date", "Julian", "Pos", "Zone".
void runEntryFormStep(const std::string& word);
// recomputeInstant: the derived time fields and the weekday name (in the
// language) of the instant that the shared state holds.
void refreshInstantStep();
// The computation driver on state.modeWord and state.bodyIndex.
void computeEphemerisStep();
// The screens that the engine opens itself: the planet screen at the end of
// a planet computation.
void installScreenHooksStep();

void showSunScreenStep();
void showMoonScreenStep();
void showAriesScreenStep();
void browseStarCatalogueStep(int variant);
// The star screen of the star reduced last, reduced again for the instant.
void showLastStarAgainStep();
// Star screens shown so far in the run.
int starScreensShown();
// Runs a drawing step with the sight questions held (see SightQuestionsHeld).
void withoutSightQuestionsStep(void (*draw)());
// The planet pick list: the chosen entry (1..9, 0 for Esc) goes to bodyIndex.
void pickPlanetStep();
// The sight plan screen; the fix screen (keepPending: keep the sight just
// reduced first); whether a sight just reduced waits to be kept, and that
// it has been seen.
void showSightPlanStep();
void showFixScreenStep(bool keepPending);
bool freshPendingSightStep();
void markPendingSightSeenStep();
// The options screen on language, heightUnitFactor and colourScheme.
void optionsScreenStep();
// The summary screen, and the printed report after it when autoPrintReport
// is -1.
void showSunMoonSummaryStep();
// The summary alone, without the printed report.
void showSunMoonSummaryOnlyStep();
void showTidesScreenStep();
// The notice box with shellState.noticeText.
void showNoticeStep();
// The help viewer on the topic in state.modeWord.
void showHelpStep();
void showTextPagesStep(const std::string& fileName);
