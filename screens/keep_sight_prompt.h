// After a sight is reduced on a screen: the status row offers to keep it,
// and F keeps it in the sight log; a log that cannot be written is said with
// its reason (the sight then stays pending).
#pragma once

#include <string>

// True when F kept the sight.
bool offerToKeepPendingSight(const std::string& status);
