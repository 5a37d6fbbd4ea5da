// The options screen: a box over the work area where single keys switch the
// language (E or A / F), the height unit (M / P), the colour scheme (C / B /
// R for the night),
// the automatic printed report (O / N) and the start-up screen (Y / S), and
// T asks the usual air of the sights (temperature and pressure); Enter
// closes it and writes the configuration. A changed language, unit or colour
// scheme restarts the shell (failure 200 through the handler). Esc closes it
// with every option back as it was, writing nothing and restarting nothing.
#pragma once

#include <string>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "ui/session.h"

// The settings the screen shows and changes.
struct OptionSettings {
  Language language = Language::English;
  float heightUnitFactor = 1.0f;
  std::string colourScheme = "COL";
  int16 autoPrintReport = 0;
  int16 startupSummary = 0;
  double airTemperature = 10.0;  // degrees C
  double airPressure = 1010.0;   // hPa
  double watchErrorSeconds = 0.0;  // fast positive, taken off typed sight times
};

enum class OptionsOutcome { Open, Keep, Undo, AskAir, AskWatch };  // Undo: Esc; AskAir: T; AskWatch: W

struct OptionsStep {
  OptionSettings settings;
  OptionsOutcome outcome = OptionsOutcome::Open;
};

// One key (as read): A or E English, F French, M metres, P feet, C colour,
// B black and white, R the night's red, O and N the printed report on and off, Y and S the
// summary or the menus at start-up, T the air's questions, W the watch
// error's; Enter keeps, Esc
// undoes; any other key
// changes nothing. Pure.
OptionsStep optionsKey(const OptionSettings& settings, const Key& key);

// The five lines in the box with their values, the hint line, and the status
// row, in the strings and colours loaded.
void drawOptions(const OptionSettings& settings);

// The air's two questions on the box's hint row, Enter keeping the values
// shown; Esc in either leaves both as they were.
OptionSettings askAirSettings(const OptionSettings& settings);

// The watch error's question on the box's hint row: seconds, fast
// positive, -3600 to 3600; Enter keeps the value shown, Esc leaves it.
OptionSettings askWatchSettings(const OptionSettings& settings);

// Works on the three settings given and on uiSettings.autoPrintReport,
// uiSettings.airTemperature, uiSettings.airPressure, shellState.startupSummary and
// shellState.watchErrorSeconds; the settings file written on leaving keeps
// the session's observer and zone. Throws RestartRequest when a restart is
// due.
void optionsScreen(const Session& session, Language& language, float& heightUnitFactor, std::string& colourScheme);
