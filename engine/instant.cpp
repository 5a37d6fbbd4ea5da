#include "engine/instant.h"

#include "core/calendar.h"
#include "core/delta_t.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

Instant Instant::fromUT(double julianDayUT) {
  return Instant(TimeScale::UT, julianDayUT, computeDeltaT(toJulianCenturies(julianDayUT)));
}

Instant Instant::fromUT(double julianDayUT, double deltaTSeconds) {
  return Instant(TimeScale::UT, julianDayUT, deltaTSeconds);
}

// Delta T is a function of UT; two steps from the TT day reach it to far
// below a microsecond (it changes by under 2 s a year).
Instant Instant::fromTT(double julianDayTT) {
  double deltaT = computeDeltaT(toJulianCenturies(julianDayTT));
  deltaT = computeDeltaT(toJulianCenturies(julianDayTT - deltaT / kSecondsPerDay));
  return Instant(TimeScale::TT, julianDayTT, deltaT);
}

Instant Instant::fromCalendarUT(int year, int month, int day, int hour, int minute, double second) {
  CalendarDate date;
  date.year = static_cast<int16>(year);
  date.month = static_cast<int16>(month);
  date.day = day + (hour + (minute + second / 60.0) / 60.0) / 24.0;
  return fromUT(calendarToJulianDay(date));
}

double Instant::julianDayUT() const {
  return scale_ == TimeScale::UT ? julianDay_ : julianDay_ - deltaT_ / kSecondsPerDay;
}

double Instant::julianDayTT() const {
  return scale_ == TimeScale::TT ? julianDay_ : julianDay_ + deltaT_ / kSecondsPerDay;
}

double Instant::centuriesUT() const {
  return scale_ == TimeScale::UT ? toJulianCenturies(julianDay_)
                                 : toJulianCenturies(julianDay_) - deltaT_ / kSecondsPerCentury;
}

// From a UT instant: the UT centuries plus Delta T, the way the bodies have
// always been timed (so that every result is the same to the last bit).
double Instant::centuriesTT() const {
  return scale_ == TimeScale::TT ? toJulianCenturies(julianDay_)
                                 : toJulianCenturies(julianDay_) + deltaT_ / kSecondsPerCentury;
}

Instant Instant::plusDays(double days) const { return Instant(scale_, julianDay_ + days, deltaT_); }
