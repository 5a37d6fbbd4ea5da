#include "engine/apparent_track.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/frames.h"
#include "core/sidereal_time.h"
#include "engine/instant.h"
#include "engine/place_chain.h"

namespace {

constexpr double kMoonStep = 0.125;  // days
constexpr double kPlanetStep = 0.5;  // days
constexpr double kSunStep = 1.0;     // days
constexpr double kSearchMargin = 2.0 / 24.0;  // days: the samples beyond the window, and more

// The four-point Lagrange weights at p in [0, 1] of the interval between
// the second and third of four equally spaced values.
struct Cubic {
  double a, b, c, d;
  explicit Cubic(double p)
      : a(-p * (p - 1.0) * (p - 2.0) / 6.0),
        b((p + 1.0) * (p - 1.0) * (p - 2.0) / 2.0),
        c(-(p + 1.0) * p * (p - 2.0) / 2.0),
        d((p + 1.0) * p * (p - 1.0) / 6.0) {}
  double of(const std::vector<double>& v, std::size_t i) const {
    return a * v[i - 1] + b * v[i] + c * v[i + 1] + d * v[i + 2];
  }
};

}  // namespace

ApparentTrack::ApparentTrack(PositionSource& source, Body body, double startJulianDayUT, double days) {
  step_ = body == Body::Moon ? kMoonStep : body == Body::Sun ? kSunStep : kPlanetStep;
  // One node before the window's margin and two after it, for the cubic;
  // for a window of a day at the Sun's step, four nodes from the day before,
  // the margins taken by the cubic of the middle interval beyond its ends.
  std::size_t count = 0;
  if (step_ >= days) {
    first_ = startJulianDayUT - step_;
    count = 4;
  } else {
    first_ = startJulianDayUT - kSearchMargin - step_;
    count = static_cast<std::size_t>(std::floor((days + 2.0 * kSearchMargin) / step_)) + 4;
  }
  const Observer geocentre{};
  for (std::size_t k = 0; k < count; ++k) {
    const Instant instant = Instant::fromUT(first_ + static_cast<double>(k) * step_);
    const Frame frame = computeFrame(source, instant, geocentre);
    const Place p = placeInFrame(source, body, frame, geocentre);
    const double ra = p.apparentRightAscension;
    ra_.push_back(ra_.empty() ? ra : ra_.back() + reduceAngleSigned(ra - ra_.back()));
    dec_.push_back(p.apparentDeclination);
    distance_.push_back(p.distanceAu);
    if (k == 1) parallaxAtStart_ = p.horizontalParallax;
    // Apparent less mean sidereal time: the equation of the equinoxes.
    equinoxes_.push_back(frame.greenwichSiderealTime - computeMeanSiderealTime(frame.TU));
  }
}

ApparentTrack::Apparent ApparentTrack::at(double julianDayUT) const {
  const double x = (julianDayUT - first_) / step_;
  const double i = std::clamp(std::floor(x), 1.0, static_cast<double>(ra_.size() - 3));
  const auto k = static_cast<std::size_t>(i);
  const Cubic w(x - i);
  const double TU = (julianDayUT - 2451545.0) / 36525.0;
  return Apparent{w.of(ra_, k), w.of(dec_, k), w.of(distance_, k), computeMeanSiderealTime(TU) + w.of(equinoxes_, k)};
}

double ApparentTrack::topocentricCrossingAltitude(double altitude, const Horizon& horizon) const {
  return altitude + std::hypot(horizon.rhoCosPhi, horizon.rhoSinPhi) * parallaxAtStart_ * std::cos(altitude);
}

ApparentTrack::Horizon::Horizon(const Observer& observer)
    : longitude(observer.longitude),
      sinLatitude(std::sin(observer.latitude)),
      cosLatitude(std::cos(observer.latitude)) {
  const ObserverGeocentric o = computeObserverGeocentric(observer.latitude, observer.height);
  rhoCosPhi = o.rhoCosPhi;
  rhoSinPhi = o.rhoSinPhi;
}

double ApparentTrack::sineOfGeocentricAltitude(double julianDayUT, const Horizon& horizon) const {
  const Apparent a = at(julianDayUT);
  const double h = a.siderealTime + horizon.longitude - a.rightAscension;
  return horizon.sinLatitude * std::sin(a.declination) + horizon.cosLatitude * std::cos(a.declination) * std::cos(h);
}

double ApparentTrack::geocentricAltitude(double julianDayUT, const Horizon& horizon) const {
  return arcSine(sineOfGeocentricAltitude(julianDayUT, horizon));
}

// The parallax in right ascension and declination as placeInFrame takes it
// (core/frames.h), then the altitude.
double ApparentTrack::topocentricAltitude(double julianDayUT, const Horizon& horizon) const {
  const Apparent a = at(julianDayUT);
  const double last = a.siderealTime + horizon.longitude;
  double alpha = a.rightAscension;
  double delta = a.declination;
  applyTopocentricCorrection(sineOfHorizontalParallax(a.distanceAu), last, horizon.rhoCosPhi, horizon.rhoSinPhi,
                             alpha, delta);
  return arcSine(horizon.sinLatitude * std::sin(delta) + horizon.cosLatitude * std::cos(delta) * std::cos(last - alpha));
}
