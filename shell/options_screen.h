// The options screen: a box over the work area where single keys switch the
// language (E or A / F), the height unit (M / P), the colour scheme (C / B),
// the automatic printed report (O / N) and the start-up screen (Y / S); Enter
// closes it and writes the configuration. A changed language, unit or colour
// scheme restarts the shell (failure 200 through the handler). Esc closes it
// with every option back as it was, writing nothing and restarting nothing.
#pragma once

#include <string>

#include "engine/state.h"

// Works on the three settings given and on state.autoPrintReport and
// shellState.startupSummary. Throws RestartRequest when a restart is due.
void optionsScreen(int16& language, float& heightUnitFactor, std::string& colourScheme);
