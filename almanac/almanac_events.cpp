/*
 * Finds when a body crosses given altitudes during one UT day and turns the crossings into event
 * times. dayCrossings searches once from dayStart to dayStart + 1 and keeps the start beside the
 * result; risingEvent and settingEvent both read such a result, each for its own direction.
 * twilightEvent comes last, as it needs an event already made and the sunrise crossings of the
 * same day.
 */
#include "almanac/almanac_events.h"

#include <utility>

namespace {

EventTime eventOf(const DayCrossings& c, CrossingDirection direction) {
  EventTime e;
  switch (c.crossings.state) {
    case AltitudeWindowState::AboveAllWindow: e.state = EventState::Above; return e;
    case AltitudeWindowState::BelowAllWindow: e.state = EventState::Below; return e;
    case AltitudeWindowState::Crosses: break;
  }
  for (const AltitudeCrossing& crossing : c.crossings.crossings) {
    if (crossing.direction != direction) continue;
    const double hours = (crossing.instant - c.dayStart) * 24.0;
    // Half open, so a crossing at exactly 24.0 is left out here and belongs to 0.0 of the next
    // day.
    if (hours >= 0.0 && hours < 24.0) e.hours.push_back(hours);
  }
  e.state = e.hours.empty() ? EventState::None : EventState::Times;
  return e;
}

}  // namespace

DayCrossings dayCrossings(const std::function<double(double)>& altitudeAt, double dayStart, double altitude) {
  return DayCrossings{dayStart, findAltitudeCrossings(altitudeAt, dayStart, dayStart + 1.0, altitude)};
}

std::vector<DayCrossings> dayCrossings(const std::function<double(double)>& altitudeAt, double dayStart,
                                       const std::vector<double>& altitudes, double curvature) {
  std::vector<DayCrossings> days;
  for (AltitudeCrossings& c :
       findAltitudeCrossings(altitudeAt, dayStart, dayStart + 1.0, altitudes, kCrossingSearchStep, curvature)) {
    days.push_back(DayCrossings{dayStart, std::move(c)});
  }
  return days;
}

EventTime risingEvent(const DayCrossings& crossings) { return eventOf(crossings, CrossingDirection::Rising); }

EventTime settingEvent(const DayCrossings& crossings) { return eventOf(crossings, CrossingDirection::Setting); }

EventTime twilightEvent(const EventTime& event, const DayCrossings& sunrise) {
  // Only Above is open to doubt: the Sun may still set without going deep enough.
  if (event.state != EventState::Above) return event;
  EventTime e = event;
  e.state = sunrise.crossings.state == AltitudeWindowState::AboveAllWindow ? EventState::Above : EventState::AllNight;
  return e;
}
