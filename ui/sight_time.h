// The time of a sight: the question every sight asks first, "Time of sight
// UT (HH.MMSS, Enter: now)", and the sight's time as its result line shows
// it. The body screens' sight reduction and the day's-work tools ask it the
// same way.
#pragma once

#include <string>

#include "ui/field_question.h"

// The sight's time asked at the cursor: typed as HH.MMSS UT (the watch
// error of the options taken off) on the day nearest the reference; Enter
// alone: the reference. screenOnly: the body has a place at the screen's
// instant alone (a star outside the navigational list), so that the sight
// is of that instant: Enter takes it and another typed time is refused.
// Julian days of UT. Esc throws EntryCancelled.
double askSightTime(double reference, bool screenOnly, double screenInstant);

// What the sight's time question makes of a typed text, as askSightTime
// takes it: the sight's instant (Julian day UT) for a time or Enter alone,
// else the refusal. watchErrorSeconds: the watch's error of the options
// (the watch fast: positive), taken off the typed time.
FieldAnswer sightTimeAnswer(const std::string& text, double reference, bool screenOnly, double screenInstant,
                            double watchErrorSeconds);

// hh:mm:ss of a Julian day UT.
std::string sightTimeText(double julianDayUT);

// " at hh:mm:ss UT" (French " à hh:mm:ss TU"), as a result line ends.
std::string sightTimeSuffix(double julianDayUT);
