#include "screens/kept_sights.h"

namespace {

std::optional<KeptSight> pending;
bool pendingKept = false;
bool pendingFresh = false;
SightLogAccess access;

}  // namespace

void setSightLogAccess(const SightLogAccess& given) { access = given; }
const SightLogAccess& sightLogAccess() { return access; }

void setPendingSight(const KeptSight& sight) {
  pending = sight;
  pendingKept = false;
  pendingFresh = true;
}

const std::optional<KeptSight>& pendingSight() { return pending; }

bool freshPendingSight() { return pending.has_value() && pendingFresh && !pendingKept; }

void markPendingSightSeen() { pendingFresh = false; }

std::string keepPendingSight() {
  if (!pending) return "no sight to keep";
  if (pendingKept) return "the sight is kept already";
  if (!access.append) return "no sight log";
  if (pending->sight.body.name.empty()) return "the sight log names only the navigational stars";
  const std::string fault = access.append(pending->sight);
  if (!fault.empty()) return fault;
  pendingKept = true;
  pendingFresh = false;
  return {};
}
