// The fix screen's words for the checks of a fix, in the loaded language
// (UI strings, code page 437): a warning with the name of the body it
// concerns, and the reason a round gives no fix.
#pragma once

#include <string>
#include <vector>

#include "engine/fix_assessment.h"
#include "engine/sight_observation.h"

// "Sun: intercept 504.5 NM from the DR, over 30 NM: a wrong body, time or
// Hs, or a DR far out?"; sights: the round the warning's sight is counted
// in.
std::string fixWarningScreenText(const FixWarning& warning, const std::vector<Sight>& sights);

// "the lines cross beyond a pole (latitude 101 degrees): no position"
std::string noFixScreenText(const NoFixReason& reason);
