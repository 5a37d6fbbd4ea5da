// The sight questions that a body screen opens after its draw: in the
// navigation variant, with the body above the horizon.
#pragma once

#include <optional>

#include "screens/sextant_reduction.h"
#include "ui/session.h"

// The sight reduction of the target (screens/sextant_reduction.h) at the
// session's instant and observer, its values shown without the south
// letter; nothing without a target (the astronomy variant, or the body
// below the horizon).
void askSightOf(const std::optional<SightTarget>& target, const Session& session);
