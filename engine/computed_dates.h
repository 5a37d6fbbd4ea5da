// The span of dates the command-line front ends (the almanac's pages, the
// sight plan, the fix) compute, declared once here so that each refuses the
// same days with the same words: Gregorian dates within the observed table
// of Delta T extended by its curves and the span over which the planetary
// and lunar series keep their stated accuracy. The dates are those of the
// instant's UT.
#pragma once

#include <string>

#include "engine/instant.h"

struct ComputedDate {
  int year = 0, month = 0, day = 0;
};

inline constexpr ComputedDate kFirstComputedDate{1600, 1, 1};
inline constexpr ComputedDate kLastComputedDate{2499, 12, 31};

// "1600-01-01 to 2499-12-31".
std::string computedDatesText();

// Whether an instant falls on one of those dates (of UT), from 0h of the
// first to the end of the last.
bool computedDatesHold(const Instant& instant);

// "the date 2600-01-01 is outside the dates computed, 1600-01-01 to
// 2499-12-31": the refusal of an instant outside them, by its date.
std::string outsideComputedDatesText(const Instant& instant);
