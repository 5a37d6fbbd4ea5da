/*
 * Holds the kept sights, the pending sight with its two flags, and the run as state that lasts as
 * long as the program.
 */
#include "screens/kept_sights.h"

namespace {

std::optional<KeptSight> pending;
bool pendingKept = false;
bool pendingFresh = false;
std::vector<KeptSight> kept;
RunBetweenSights run;

}  // namespace

void setPendingSight(const KeptSight& sight) {
  pending = sight;
  pendingKept = false;
  pendingFresh = true;
}

const std::optional<KeptSight>& pendingSight() { return pending; }

bool freshPendingSight() { return pending.has_value() && pendingFresh && !pendingKept; }

void markPendingSightSeen() { pendingFresh = false; }

bool keepPendingSight() {
  if (!pending || pendingKept) return false;
  kept.push_back(*pending);
  // The sight stays in pending after being copied, so this flag is what prevents adding it twice.
  pendingKept = true;
  pendingFresh = false;
  return true;
}

const std::vector<KeptSight>& keptSights() { return kept; }

// The run is left as it was.
void clearKeptSights() {
  kept.clear();
  pending.reset();
  pendingKept = false;
  pendingFresh = false;
}

RunBetweenSights& fixRun() { return run; }
