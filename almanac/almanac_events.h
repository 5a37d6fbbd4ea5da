// The events of one UT day from every crossing of a standard altitude: the
// first and later risings and settings, or the state of a day without them.
#pragma once

#include <functional>
#include <vector>

#include "almanac/almanac_day.h"
#include "bodies/altitude_crossings.h"

// Every crossing of the altitude (radians) by the body whose altitude
// (radians) at a Julian day of UT altitudeAt gives, within the UT day that
// begins at dayStart (Julian day of 0h). Any function that grows with the
// altitude serves as well (its sine, say), with the altitude given in it.
struct DayCrossings {
  double dayStart = 0.0;
  AltitudeCrossings crossings;
};
DayCrossings dayCrossings(const std::function<double(double)>& altitudeAt, double dayStart, double altitude);
// The same for several altitudes over one function, searched together;
// curvature as findAltitudeCrossings takes it.
std::vector<DayCrossings> dayCrossings(const std::function<double(double)>& altitudeAt, double dayStart,
                                       const std::vector<double>& altitudes, double curvature = 0.0);

// The day's risings (settings) as an event: their UT hours; or Above, Below
// when the body never crosses; or None when it crosses only the other way.
EventTime risingEvent(const DayCrossings& crossings);
EventTime settingEvent(const DayCrossings& crossings);

// A twilight event from the crossings of its own altitude, given the Sun's
// rising and setting of the same day: a Sun that stays above the twilight's
// altitude all day makes twilight all night if it sets, and is Above if it
// does not.
EventTime twilightEvent(const EventTime& event, const DayCrossings& sunrise);
