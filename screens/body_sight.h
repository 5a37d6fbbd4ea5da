// The sight questions that a body screen opens after its draw: in the
// navigation variant, with the body above the horizon.
#pragma once

#include <optional>

#include "screens/sextant_reduction.h"
#include "ui/session.h"

// The sight reduction of the target (screens/sextant_reduction.h) at the
// session's instant and observer; nothing without a target (the astronomy variant, or the body
// below the horizon).
void askSightOf(const std::optional<SightTarget>& target, const Session& session);

// A body screen's state drawn, then, where `withSight` holds, the sight it
// offers (its `sight`): how a screen opened from a menu is shown.
template <class Screen>
void drawAndAskSight(const Screen& screen, void (*draw)(const Screen&), const Session& session, bool withSight = true) {
  draw(screen);
  if (withSight) askSightOf(screen.sight, session);
}
