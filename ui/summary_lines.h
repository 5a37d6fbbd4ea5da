// The lines of the day's summary that the summary screen and the printed
// report share: the rise line of a body, the phase line, a planet's label.
// The line contents are written at the current output target
// (ui/text_output.h).
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/day_summary.h"
#include "engine/moon_phases.h"
#include "engine/rise_set.h"
#include "ui/formatting.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"

// Whose rise line: the labels differ.
enum class RiseLineBody { Sun, Moon, Planet };

// Rise line: label, rise, transit and set (rises and sets), or the label and
// the transit (above or below the horizon all day). Times in the zone, as
// hours and minutes.
void printRiseLine(RiseLineBody body, const RiseTransitSet& events);

// The same from the screens' form of the events; nothing for a status other
// than 0, 1, 2.
void printRiseLine(RiseLineBody body, const DayEvents& events);

// The 13-character name of a phase in the language.
const char* phaseName(int phase, Language language);

// Phase name, ": ", the date and the time in the zone (hours, east
// positive): the instant taken to Universal Time with Delta T at the phase,
// to the zone, and rounded to the minute before it is split into the date
// and the time.
void printPhaseLine(const PhaseEvent& phase, double zoneHours);

// The name of item `item` of the planet pick list's labels given, without
// its leading spaces and hot-letter markers, in capitals when the language
// is English.
std::string planetLabel(const PlanetChoices& labels, int item);

// "Moon   age 1.4 days, illuminated 3 per cent" through UI string 44.
void printMoonAgeLine(double ageDays, double fractionIlluminated);

// Planet i of the summary (DaySummary::kPlanets): its rise line, or for
// Pluto outside the years of its series " " and the notice with the years.
void printPlanetLine(const DaySummary& summary, std::size_t i);
