// The time of a sight: the question every sight asks first, "Time of sight
// UT (HH.MMSS, Enter: now)", and the sight's time as its result line shows
// it. The body screens' sight reduction and the day's-work tools ask it the
// same way. Instants of UT; the time shown is their UT.
#pragma once

#include <string>

#include "engine/instant.h"
#include "ui/field_question.h"

// What the sight's time question makes of a typed text: a time typed as
// HH.MMSS UT (the watch error, seconds fast positive, taken off) is the
// instant on the day nearest the reference; Enter alone: the reference.
// screenOnly: the body has a place at the screen's instant alone (a star
// outside the navigational list), so that the sight is of that instant:
// Enter takes it and another typed time is refused. The instant taken is
// given as the Julian day of its UT (Instant::fromUT gives it back), else
// the refusal.
FieldAnswer sightTimeAnswer(const std::string& text, const Instant& reference, bool screenOnly,
                            const Instant& screenInstant, double watchErrorSeconds);

// hh:mm:ss of an instant's UT.
std::string sightTimeText(const Instant& instant);

// " at hh:mm:ss UT" (French " à hh:mm:ss TU"), as a result line ends.
std::string sightTimeSuffix(const Instant& instant);
