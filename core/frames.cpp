#include "core/frames.h"

#include <cmath>

#include "core/angles.h"

namespace {

constexpr double kPolarToEquatorialRadius = 0.9966471867;  // b/a of the Earth
constexpr double kEquatorialRadiusMetres = 6378140.0;
// The solar parallax, 8.794", in radians.
constexpr double kSolarParallax = 8.794 * kRadiansPerArcsecond;

// Saemundsson's refraction: 1.02 and 5.11 are single-precision literals,
// 10.3 degrees enters as the single 10.3 in radians, and the zero point
// 0.0019279 is written in radians inside the division by 60.
constexpr double kRefractionScale = static_cast<double>(1.02f);
constexpr double kRefractionOffsetDegrees = static_cast<double>(5.11f);
constexpr double kRefractionShift = 0.1797689162843673;
constexpr double kRefractionZeroPoint = 3.364820264919868e-05;

// Above this declination the first-order nutation formulas (with tan delta)
// give way to the rotation through the ecliptic.
constexpr double kNutationSwitchDeclination = 1.5184364492350666;  // 87 degrees

}  // namespace

RectangularPosition sphericalToRectangular(const SphericalPosition& p) {
  RectangularPosition r;
  r.x = p.distance * std::cos(p.longitude) * std::cos(p.latitude);
  r.y = p.distance * std::sin(p.longitude) * std::cos(p.latitude);
  r.z = p.distance * std::sin(p.latitude);
  return r;
}

SphericalPosition rectangularToSpherical(const RectangularPosition& r) {
  SphericalPosition p;
  p.distance = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  p.longitude = arcTangent2(r.y, r.x);
  // The origin itself has no direction: latitude 0 rather than 0/0.
  p.latitude = p.distance == 0.0 ? 0.0 : arcSine(r.z / p.distance);
  return p;
}

// Difference of the two rectangular heliocentric vectors, back to spherical.
SphericalPosition heliocentricToGeocentric(const SphericalPosition& body,
                                           const SphericalPosition& earth) {
  const RectangularPosition b = sphericalToRectangular(body);
  const RectangularPosition e = sphericalToRectangular(earth);
  SphericalPosition g = rectangularToSpherical({b.x - e.x, b.y - e.y, b.z - e.z});
  if (g.longitude < 0.0) g.longitude += kTwoPi;
  return g;
}

// Rotation about the equinox line by the obliquity.
EquatorialPosition eclipticToEquatorial(double lambda, double beta, double epsilon) {
  EquatorialPosition q;
  q.rightAscension =
      arcTangent2(std::cos(beta) * std::sin(lambda) * std::cos(epsilon) -
                      std::sin(beta) * std::sin(epsilon),
                  std::cos(beta) * std::cos(lambda));
  if (q.rightAscension < 0.0) q.rightAscension += kTwoPi;
  q.declination = arcSine(std::sin(beta) * std::cos(epsilon) +
                          std::cos(beta) * std::sin(epsilon) * std::sin(lambda));
  return q;
}

double azimuthCountedFromNorth(double azimuthFromSouth) {
  double a = azimuthFromSouth - kPi;
  if (a < 0.0) a += kTwoPi;
  return a;
}

double hourAngle(double siderealTime, double rightAscension) { return reduceAngle(siderealTime - rightAscension); }

double sineOfHorizontalParallax(double distanceAu) { return std::sin(kSolarParallax) / distanceAu; }

double horizontalParallax(double distanceAu) { return arcSine(sineOfHorizontalParallax(distanceAu)); }

// Hour angle H = theta - alpha (not reduced); azimuth from the south.
HorizontalPosition equatorialToHorizontal(double alpha, double delta, double theta, double phi) {
  const double h = theta - alpha;
  HorizontalPosition p;
  p.azimuth = arcTangent2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi));
  if (p.azimuth < 0.0) p.azimuth += kTwoPi;
  p.altitude = arcSine(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h));
  return p;
}

// Reduced latitude u on the spheroid, then the height's share along the
// geodetic vertical.
ObserverGeocentric computeObserverGeocentric(double phi, double height) {
  const double u = std::atan(kPolarToEquatorialRadius * std::tan(phi));
  const double heightRatio = height / kEquatorialRadiusMetres;
  ObserverGeocentric o;
  o.rhoSinPhi = kPolarToEquatorialRadius * std::sin(u) + heightRatio * std::sin(phi);
  o.rhoCosPhi = std::cos(u) + heightRatio * std::cos(phi);
  return o;
}

// First-order parallax in right ascension and declination; the hour angle is
// held in single precision.
void applyTopocentricCorrection(double sinParallax, double theta, double rhoCosPhi,
                                double rhoSinPhi, double& alpha, double& delta) {
  const double h = static_cast<float>(theta - alpha);
  const double alphaIn = alpha;
  const double deltaIn = delta;
  alpha = alphaIn - rhoCosPhi * sinParallax * std::sin(h) / std::cos(deltaIn);
  delta = deltaIn - sinParallax * (rhoSinPhi * std::cos(deltaIn) -
                                   rhoCosPhi * std::cos(h) * std::sin(deltaIn));
}

double computeRefraction(double h) {
  const double t = std::tan(h + kRefractionShift / (h * kDegreesPerRadian + kRefractionOffsetDegrees));
  return ((kRefractionScale / t) * kRadiansPerDegree + kRefractionZeroPoint) / 60.0;
}

// Meeus's first-order nutation of a place; near the poles, where tan delta
// grows without bound, the place goes to the ecliptic with the mean obliquity
// and comes back with the true one after adding delta psi to its longitude.
void applyNutationToEquatorial(double& alpha, double& delta, double epsilon, double deltaPsi,
                               double deltaEpsilon) {
  if (std::fabs(delta) < kNutationSwitchDeclination) {
    const double sinAlpha = std::sin(alpha);
    const double cosAlpha = std::cos(alpha);
    const double tanDelta = std::tan(delta);
    alpha = alpha + (std::cos(epsilon) + std::sin(epsilon) * sinAlpha * tanDelta) * deltaPsi -
            cosAlpha * tanDelta * deltaEpsilon;
    delta = delta + std::sin(epsilon) * cosAlpha * deltaPsi + sinAlpha * deltaEpsilon;
    return;
  }
  const EquatorialPosition ecliptic = eclipticToEquatorial(alpha, delta, -epsilon);
  const EquatorialPosition ofDate = eclipticToEquatorial(
      ecliptic.rightAscension + deltaPsi, ecliptic.declination, epsilon + deltaEpsilon);
  alpha = ofDate.rightAscension;
  delta = ofDate.declination;
}

// Rigorous precession with the angles zeta, z, theta (Lieske's rates in
// arcseconds), the rates taken at the starting epoch.
void precessEquatorial(double t, double epochT, double& alpha, double& delta) {
  const double T = epochT;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const double zeta = (rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) *
                      kRadiansPerArcsecond;
  const double z = (rate * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) *
                   kRadiansPerArcsecond;
  const double theta = ((2004.3109 - 0.85330 * T - 0.000217 * T * T) * t -
                        (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) *
                       kRadiansPerArcsecond;
  const double a = std::cos(delta) * std::sin(alpha + zeta);
  const double b = std::cos(theta) * std::cos(delta) * std::cos(alpha + zeta) -
                   std::sin(theta) * std::sin(delta);
  const double c = std::sin(theta) * std::cos(delta) * std::cos(alpha + zeta) +
                   std::cos(theta) * std::sin(delta);
  alpha = arcTangent2(a, b) + z;
  if (alpha < 0.0) alpha += kTwoPi;
  delta = arcSine(c);
}
