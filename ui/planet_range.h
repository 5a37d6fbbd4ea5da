// Whether Pluto can be shown at the entered instant: its series holds only
// over the years it was fitted to, and outside them every screen says so
// with the years.
#pragma once

#include <string>

constexpr int kPlutoIndex = 9;

// True when the instant state.julianDay (UT; TD through state.deltaT, or the
// Delta T of the instant when the driver has not run yet) lies within the
// years of Pluto's series.
bool plutoCoversInstant();

// The refusal, in the current language: UI string 25 and the years
// ("Pluto: only the years 1885-2099").
std::string plutoRangeNotice();
