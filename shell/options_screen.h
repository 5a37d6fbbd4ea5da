// The options screen: a box over the work area where single keys switch the
// language (E or A / F), the height unit (M / P), the colour scheme (C / B),
// the automatic printed report (O / N) and the start-up screen (Y / S); Enter
// closes it and writes the configuration. A changed language, unit or colour
// scheme restarts the shell (failure 200 through the handler). Esc closes it
// with every option back as it was, writing nothing and restarting nothing.
#pragma once

#include <string>

#include "engine/state.h"
#include "platform/keyboard.h"

// The five settings the screen shows and changes.
struct OptionSettings {
  int16 language = 0;
  float heightUnitFactor = 1.0f;
  std::string colourScheme = "COL";
  int16 autoPrintReport = 0;
  int16 startupSummary = 0;
};

enum class OptionsOutcome { Open, Keep, Undo };  // Undo: Esc

struct OptionsStep {
  OptionSettings settings;
  OptionsOutcome outcome = OptionsOutcome::Open;
};

// One key (as read): A or E English, F French, M metres, P feet, C colour,
// B black and white, O and N the printed report on and off, Y and S the
// summary or the menus at start-up; Enter keeps, Esc undoes; any other key
// changes nothing. Pure.
OptionsStep optionsKey(const OptionSettings& settings, const Key& key);

// The five lines in the box with their values, the hint line, and the status
// row, in the strings and colours loaded.
void drawOptions(const OptionSettings& settings);

// Works on the three settings given and on state.autoPrintReport and
// shellState.startupSummary. Throws RestartRequest when a restart is due.
void optionsScreen(int16& language, float& heightUnitFactor, std::string& colourScheme);
