// Whether Pluto can be shown at the entered instant: its series holds only
// over the years it was fitted to, and outside them every screen says so
// with the years.
#pragma once

#include <string>

#include "ui/session.h"

// True when the session's instant (UT; TD through the engine's Delta T) lies
// within the years of Pluto's series.
bool plutoCoversInstant(const Session& session);

// The refusal, in the current language: UI string 25 and the years
// ("Pluto: only the years 1885-2099").
std::string plutoRangeNotice();
