// The sights kept for a fix, in memory only: the last sight reduced on a
// navigation screen waits as "pending" until it is kept (the F key) or
// another sight replaces it; the kept ones stay until cleared.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/sight_fix.h"

struct KeptSight {
  std::string body;      // as the screens name it, code page 437
  LineOfPosition line;   // assumed position, Zn, intercept and instant
};

// The sight just reduced; freshPendingSight tells whether nothing else has
// been done since (the status row then offers to keep it).
void setPendingSight(const KeptSight& sight);
const std::optional<KeptSight>& pendingSight();
bool freshPendingSight();
void markPendingSightSeen();

// Keeps the pending sight (once); false when there is none or it is kept
// already.
bool keepPendingSight();

const std::vector<KeptSight>& keptSights();
void clearKeptSights();

// The run between the sights that the fix screen asked for last (0 and 0
// at first).
RunBetweenSights& fixRun();
