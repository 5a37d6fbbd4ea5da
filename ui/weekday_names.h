// The names of the days of the week in the language, for the instant lines
// of the screens and the printed summary.
#pragma once

#include "engine/language.h"

// The weekday name of an index 0..6 (core/calendar.h weekdayIndex:
// 0 Sunday) in the language; an empty text for any other index.
const char* weekdayName(int index, Language language);
