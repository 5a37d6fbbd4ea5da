// The time of a sight: the question every sight asks first, "Time of sight
// UT (HH.MMSS, Enter: now)", and the sight's time as its result line shows
// it. The body screens' sight reduction and the day's-work tools ask it the
// same way.
#pragma once

#include <string>

// The sight's time asked at the cursor: typed as HH.MMSS UT (the watch
// error, seconds fast positive, taken off) on the day nearest the reference; Enter
// alone: the reference. screenOnly: the body has a place at the screen's
// instant alone (a star outside the navigational list), so that the sight
// is of that instant: Enter takes it and another typed time is refused.
// Julian days of UT. Esc throws EntryCancelled.
double askSightTime(double reference, bool screenOnly, double screenInstant, double watchErrorSeconds);

// hh:mm:ss of a Julian day UT.
std::string sightTimeText(double julianDayUT);

// " at hh:mm:ss UT" (French " à hh:mm:ss TU"), as a result line ends.
std::string sightTimeSuffix(double julianDayUT);
