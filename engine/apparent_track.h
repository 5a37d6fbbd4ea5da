// Inside the engine: a body's apparent place over a window of time,
// tabulated once and interpolated, for the searches of altitude crossings
// (twilight, any altitude), at the cost of a rising and setting: the
// geocentric apparent places (the whole chain of placeInFrame) and the
// equation of the equinoxes at nodes a fixed step apart (the Moon three
// hours, the planets twelve, the Sun a day), and a four-point Lagrange
// polynomial between them; the sidereal time and the observer's horizon
// exact at each instant. The interpolation holds the places within 0.001"
// of the chain's own (the Moon's fastest terms, of 14 and 27 days, leave
// less than that at three hours; the Sun's, of half a year, at a day).
#pragma once

#include <vector>

#include "engine/body.h"
#include "engine/observer.h"
#include "engine/positions.h"

class ApparentTrack {
 public:
  // The places over [startJulianDayUT, startJulianDayUT + days], with room
  // for the search's samples an hour beyond either end.
  ApparentTrack(PositionSource& source, Body body, double startJulianDayUT, double days);

  // The altitude of the centre (radians, no refraction) at a Julian day of
  // UT for the observer: seen from the Earth's centre, or from the
  // observer's place (the parallax of the Sun and the planets, as
  // placeInFrame takes it).
  // The observer's figures the altitudes take, computed once for a search.
  struct Horizon {
    explicit Horizon(const Observer& observer);
    double longitude, sinLatitude, cosLatitude, rhoCosPhi, rhoSinPhi;
  };
  double geocentricAltitude(double julianDayUT, const Horizon& horizon) const;
  // Its sine, which the searches cross instead (the same instants, no
  // arcsine, and a second derivative below kSineOfAltitudeCurvature).
  double sineOfGeocentricAltitude(double julianDayUT, const Horizon& horizon) const;
  double topocentricAltitude(double julianDayUT, const Horizon& horizon) const;
  // The geocentric altitude at which the body stands at `altitude` seen
  // from the observer's place: the parallax in altitude (rho sin p cos h,
  // the body's parallax at the window's start) added. For the Sun and the
  // planets, whose parallax of at most 9" and 31" moves by less than a
  // thousandth over a day, the crossings of the one are those of the other
  // within 0.03".
  double topocentricCrossingAltitude(double altitude, const Horizon& horizon) const;

 private:
  struct Apparent {
    double rightAscension, declination, distanceAu, siderealTime;
  };
  Apparent at(double julianDayUT) const;

  double first_ = 0.0;
  double parallaxAtStart_ = 0.0;
  double step_ = 0.0;
  std::vector<double> ra_, dec_, distance_, equinoxes_;
};
