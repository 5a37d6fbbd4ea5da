#include "screens/body_sight.h"

#include "ui/formatting.h"

void askSightOf(const std::optional<SightTarget>& target, const Session& session) {
  if (!target) return;
  const SouthLetterKept noSouthLetter(false);
  reduceSextantSight(*target, session);
}
