// An instant of time that carries the scale it is counted in.
//
// Two scales: Universal Time (UT, the Earth's rotation: sidereal time, hour
// angles, the local day and every time a screen shows) and Terrestrial Time
// (TT, the uniform time of the series: the Sun, the Moon, the planets,
// nutation, precession). They differ by Delta T = TT - UT, seconds, which the
// engine takes from its table (core/delta_t.h: observed values every two
// years from 1620, quadratics outside) unless the caller gives it.
//
// Julian days count days from -4712 January 1, 12 h; Julian centuries count
// 36525 days from J2000.0 (JD 2451545.0) in the same scale.
#pragma once

enum class TimeScale { UT, TT };

class Instant {
 public:
  // A Julian day of Universal Time; Delta T from the engine's table at it.
  static Instant fromUT(double julianDayUT);
  // The same with a Delta T of the caller's (seconds, TT - UT).
  static Instant fromUT(double julianDayUT, double deltaTSeconds);
  // A Julian day of Terrestrial Time (Julian Ephemeris Day); Delta T from the
  // table at the Universal Time it corresponds to.
  static Instant fromTT(double julianDayTT);
  // A calendar date and time of Universal Time: astronomical year (0
  // precedes 1), Julian calendar before 1582 October 5, Gregorian after.
  static Instant fromCalendarUT(int year, int month, int day, int hour, int minute, double second);

  TimeScale scale() const { return scale_; }  // the scale it was given in
  double julianDayUT() const;
  double julianDayTT() const;
  double centuriesUT() const;  // Julian centuries of UT from J2000.0
  double centuriesTT() const;  // Julian centuries of TT from J2000.0
  double deltaTSeconds() const { return deltaT_; }

  // The same instant plus a number of days (the scale and Delta T kept).
  Instant plusDays(double days) const;

 private:
  Instant(TimeScale scale, double julianDay, double deltaT) : scale_(scale), julianDay_(julianDay), deltaT_(deltaT) {}
  TimeScale scale_;
  double julianDay_;  // in scale_
  double deltaT_;     // seconds
};
