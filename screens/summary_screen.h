// The Sun and Moon summary: the day's almanac for the observer on rows 3 to
// 23 (date, time, Julian day, position, equation of time, the rising, transit
// and setting of the Sun, the Moon and four planets, the next four principal
// phases of the Moon). The line contents are written at the current output
// target (screens/text_output.h), so that the printed report shares them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/state.h"

// Runs the driver for the Sun, the Moon, Venus, Mars, Jupiter and Saturn and
// draws the screen; a blinking notice stands on row 23 while it computes.
// Reads no key. Leaves modeWord empty and bodyIndex 5.
void showSunMoonSummary();

// Whose rise line: the labels and the result fields differ.
enum class RiseLineBody { Sun, Moon, Planet };

// Rise line from the results of the last driver run: label, rise, transit
// and set (status 0), or the label and the transit (status 1 and 2); nothing
// for any other status. Times in the zone, as hours and minutes.
void printRiseLine(RiseLineBody body);


// One principal phase: its lunation (from the new moon of 2000 January 6),
// its number (0 new, 1 first quarter, 2 full, 3 last quarter) and its Julian
// Ephemeris Day.
struct PhaseInstant {
  std::int32_t lunation = 0;
  int16 phase = 0;
  double instant = 0.0;
};
using PhaseList = std::array<PhaseInstant, 4>;

// The four consecutive principal phases that start with the first not more
// than 7 days before the Julian day (UT) of the instant: a first estimate of
// the quarter from the year and month of the date (floor rule, also before
// 2000), then one quarter on while the first phase lies more than 7 days
// before the instant.
PhaseList listPhases(const CalendarDate& date, double julianDay);

// The 13-character name of a phase in the language (1 French, else English).
const char* phaseName(int phase, int language);

// Phase name, ": ", the date and the time in the zone: the instant taken to
// Universal Time with Delta T at the phase, to the zone, and rounded to the
// minute before it is split into the date and the time.
void printPhaseLine(const PhaseInstant& phase);

// A planet's name of the pick list without its leading spaces and hot-letter
// markers, in capitals when the language is English.
std::string planetLabel(int body);

// The Moon's age in days at the instant (Julian day UT; deltaT in seconds):
// the time since the New Moon before it, found from the phase list.
double moonAgeDays(const PhaseList& phases, double julianDay, double deltaT);

// "Moon   age 1.4 days, illuminated 3 per cent" through UI string 44.
void printMoonAgeLine(double ageDays, double fractionIlluminated);

// A planet's rise line after the driver's "Alm" run for it, or for Pluto
// outside the years of its series the notice with the years.
void printPlanetLine(int16 body);

// The planets of the summary, from the Sun outwards (Earth, index 2, is left out).
inline constexpr std::array<int16, 8> kSummaryPlanets = {6, 1, 3, 4, 5, 7, 8, 9};
