// Pick lists: the general list of labels with hot letters, the planet pick
// list in its box, and the notice box that tells a choice is not available.
// Both boxes restore the screen beneath them, cell for cell, when they close.
#pragma once

#include <span>
#include <string>

#include "ui/planet_pick.h"

// Runs a list of labels (entry k on row top + k - 1, its text from column
// `left`, each on a bar from left - 1) and returns the chosen entry (1 to the
// label count), or 0 after Esc. Up, Down, Home, End, PgUp and PgDn move the
// highlight (Up and Down wrap), Enter chooses, a hot letter chooses its last
// entry at once, and any other key beeps.
int pickList(std::span<const std::string> labels, int left, int top, const std::string& marker);

// The planet pick list: the box (rows 8 to 20, columns 30 to 48, title UI
// string 115) over the nine labels given (ui/planet_pick.h); returns the
// entry chosen (1 to 9, or 0 after Esc).
int pickPlanet(const PlanetChoices& labels);

// The notice box (rows 10 to 15, columns 20 to 60, title UI string 129):
// shellState.noticeText and UI string 226, then any key closes it.
void showNotice();
