// The options screen: a box over the work area where single keys switch the
// language (E or A / F), the height unit (M / P), the colour scheme (C / B /
// R for the night), the automatic printed report (O / N) and the start-up
// screen (Y / S); T asks the usual air of the sights (temperature and
// pressure), W the watch error. It works on a copy of the session's choices
// and hands back the session as changed. Enter closes it and writes the
// configuration; a changed language, unit or
// colour scheme then asks the shell to restart (which it does through the
// failure handler, failure 200). Esc closes it with every option back as it
// was, writing nothing and restarting nothing.
#pragma once

#include <string>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "ui/session.h"

// The settings the screen shows and changes: the display's language and
// colour scheme, and the session's preferences and watch error.
struct OptionSettings {
  Language language = Language::English;
  std::string colourScheme = "COL";
  Preferences preferences;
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

// What the screen leaves: the session with the preferences and the watch
// error as chosen (the session given after Esc), and whether the shell is
// to restart (a changed language, height unit or colour scheme).
struct OptionsResult {
  Session session;
  bool restartDue = false;
};

// The screen over a copy of the session's choices. The language and the
// colour scheme given (the display's) follow the keys at once, and go back
// as they were after Esc. Enter writes the settings file from the changed
// session before returning.
OptionsResult optionsScreen(const Session& session, Language& language, std::string& colourScheme);
