/*
 * Holds one pending sight, its two flags and the log callbacks in file-level state that outlives
 * the screens. Setting a sight makes it fresh and unkept; marking it seen or keeping it ends the
 * freshness.
 */
#include "screens/kept_sights.h"

#include "ui/screen_text.h"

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
  // In the screen's language; a failed write says its reason as the log
  // gives it.
  if (!pending) return uiText(UiString::KeepNoSight);
  if (pendingKept) return uiText(UiString::KeepAlreadyKept);
  // Calling an empty std::function throws, so a log without an append callback is answered here.
  if (!access.append) return uiText(UiString::KeepNoLog);
  if (pending->sight.body.name.empty()) return uiText(UiString::KeepStarNotLogged);
  const std::string fault = access.append(pending->sight);
  if (!fault.empty()) return fault;
  // Set only after a successful append, so a failed write can be tried again.
  pendingKept = true;
  pendingFresh = false;
  return {};
}
