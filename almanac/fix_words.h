// The English words of the fix's checks for the fix command (its text, its
// standard error and the message column of its CSV): a warning without the
// sight it names (the command names the sight before it), and the reason a
// round gives no fix. UTF-8.
#pragma once

#include <string>

#include "engine/fix_assessment.h"

// "intercept 504.5 NM from the DR, over 30 NM: a wrong body, time or Hs, or
// a DR far out?"
std::string fixWarningWords(const FixWarning& warning);

// "the lines of position cross at 0.2 degrees at most, too nearly parallel
// for a fix (at least 2 degrees are needed)"
std::string noFixWords(const NoFixReason& reason);
