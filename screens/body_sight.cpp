/*
 * Starts the sextant reduction for a target, and returns without one.
 */
#include "screens/body_sight.h"

void askSightOf(const std::optional<SightTarget>& target, const Session& session) {
  if (!target) return;
  reduceSextantSight(*target, session);
}
