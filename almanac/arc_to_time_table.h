// Conversion of arc to time: 15 degrees of hour angle or longitude to the
// hour, 1 degree to 4 minutes of time, 1' to 4 seconds.
#pragma once

#include <vector>

#include "almanac/printed_page.h"

// Minutes of time for an arc in degrees.
double arcToTimeMinutes(double degrees);

// The page: whole degrees 0 to 359 in six columns, and minutes of arc 0' to
// 59' with the quarters 0.00', 0.25', 0.50', 0.75'.
PrintedPage arcToTimePage(int number, AlmanacLanguage language = AlmanacLanguage::English);
inline constexpr int kArcToTimePageCount = 1;
