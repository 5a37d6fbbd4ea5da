#include "bodies/moon_libration.h"

#include <cmath>

#include "bodies/moon_position.h"
#include "core/angles.h"
#include "core/frames.h"

namespace {

// Inclination of the mean lunar equator to the ecliptic, 1.54242 degrees.
constexpr double kLunarEquatorInclination = 0.02692030796592998;
constexpr double kKilometresPerAu = 149597870.0;

}  // namespace

PhysicalLibration computePhysicalLibration(double T, double node, double D, double Mp, double M,
                                           double F, double E) {
  const double K1 = static_cast<float>((119.75 + 131.849 * T) * kRadiansPerDegree);
  const double K2 = static_cast<float>((72.56 + 20.186 * T) * kRadiansPerDegree);
  using std::cos;
  using std::sin;

  // Coefficients in degrees; each sum accumulates in single precision.
  float rho = 0.0f;
  rho += -0.02752 * cos(Mp);
  rho += -0.02245 * sin(F);
  rho += 0.00684 * cos(Mp - 2 * F);
  rho += -0.00293 * cos(2 * F);
  rho += -0.00085 * cos(2 * F - 2 * D);
  rho += -0.00054 * cos(Mp - 2 * D);
  rho += -0.00020 * sin(Mp + F);
  rho += -0.00020 * cos(Mp + 2 * F);
  rho += -0.00020 * cos(Mp - F);
  rho += 0.00014 * cos(Mp + 2 * F - 2 * D);

  float sigma = 0.0f;
  sigma += -0.02816 * sin(Mp);
  sigma += 0.02244 * cos(F);
  sigma += -0.00682 * sin(Mp - 2 * F);
  sigma += -0.00279 * sin(2 * F);
  sigma += -0.00083 * sin(2 * F - 2 * D);
  sigma += 0.00069 * sin(Mp - 2 * D);
  sigma += 0.00040 * cos(Mp + F);
  sigma += -0.00025 * sin(2 * Mp);
  sigma += -0.00023 * sin(Mp + 2 * F);
  sigma += 0.00020 * cos(Mp - F);
  sigma += 0.00019 * sin(Mp - F);
  sigma += 0.00013 * sin(Mp + 2 * F - 2 * D);
  sigma += -0.00010 * cos(Mp - 3 * F);

  float tau = 0.0f;
  tau += 0.00396 * sin(K1);
  tau += 0.02520 * E * sin(M);
  tau += 0.00473 * sin(2 * Mp - 2 * F);
  tau += -0.00467 * sin(Mp);
  tau += 0.00276 * sin(2 * Mp - 2 * D);
  tau += 0.00196 * sin(node);
  tau += -0.00183 * cos(Mp - F);
  tau += 0.00115 * sin(Mp - 2 * D);
  tau += -0.00096 * sin(Mp - D);
  tau += 0.00046 * sin(2 * F - 2 * D);
  tau += -0.00039 * sin(Mp - F);
  tau += -0.00032 * sin(Mp - M - 2 * D);
  tau += 0.00027 * sin(2 * Mp - M - 2 * D);
  tau += 0.00023 * sin(K2);
  tau += -0.00014 * sin(2 * D);
  tau += 0.00014 * cos(2 * Mp - 2 * F);
  tau += -0.00012 * sin(Mp - 2 * F);
  tau += -0.00012 * sin(2 * Mp);
  tau += 0.00011 * sin(2 * Mp - 2 * M - 2 * D);

  PhysicalLibration result;
  result.rho = static_cast<float>(rho * kRadiansPerDegree);
  result.sigma = static_cast<float>(sigma * kRadiansPerDegree);
  result.tau = static_cast<float>(tau * kRadiansPerDegree);
  return result;
}

MoonPhysicalEphemeris computeMoonPhysicalEphemeris(double T, MoonPosition& moon, const SphericalPosition& sun,
                                  double& obliquity, double deltaPsi, double deltaEpsilon) {
  using std::cos;
  using std::sin;
  constexpr double I = kLunarEquatorInclination;

  const MoonArguments a = computeMoonArguments(T);
  const double node = a.node;
  const double beta = moon.latitude;

  // Optical libration, from the geometric longitude.
  const double W = static_cast<float>(moon.longitude - node);
  const double A = static_cast<float>(
      arcTangent2(sin(W) * cos(beta) * cos(I) - sin(beta) * sin(I), cos(W) * cos(beta)));
  const double lOptical = reduceAngleSigned(A - a.argumentOfLatitude);
  const double bOptical = arcSine(-sin(W) * cos(beta) * sin(I) - sin(beta) * cos(I));

  const PhysicalLibration p = computePhysicalLibration(T, node, a.elongation, a.moonAnomaly,
                                                       a.sunAnomaly, a.argumentOfLatitude,
                                                       a.eccentricityFactor);
  const double rho = p.rho, sigma = p.sigma, tau = p.tau;
  const double lPhysical = (rho * cos(A) + sigma * sin(A)) * std::tan(bOptical) - tau;
  const double bPhysical = sigma * cos(A) - rho * sin(A);
  const double lTotal = lOptical + lPhysical;
  const double bTotal = bOptical + bPhysical;

  // From here on the true obliquity and the apparent longitude, also for the
  // caller.
  obliquity += deltaEpsilon;
  moon.longitude += deltaPsi;
  const double epsilon = obliquity;
  const double lambda = moon.longitude;
  const EquatorialPosition moonEq = eclipticToEquatorial(lambda, beta, epsilon);

  // Position angle of the axis.
  const double V = deltaPsi + node + sigma / sin(I);
  const double X = sin(I + rho) * sin(V);
  const double Y = sin(I + rho) * cos(V) * cos(epsilon) - cos(I + rho) * sin(epsilon);
  const double omega = arcTangent2(X, Y);
  // The axis is seen tilted by the total libration in latitude b, which is
  // what divides here (not the Moon's latitude beta: that put P off by up to
  // some 0.2 degree).
  const double P = arcSine(std::sqrt(X * X + Y * Y) * cos(moonEq.rightAscension - omega) / cos(bTotal));

  // Phase angle and illuminated fraction.
  // Phase angle: arctan(y / x), moved up by pi where x < 0 (beyond 90
  // degrees). psi lies in 0..pi, so sin psi >= 0; its single-precision value
  // can round past pi, which would flip the sign of sin psi at full moon, and
  // y = -0 at new moon would escape a test on the arctangent's sign: both
  // would give k = 1 for k = 0 or the reverse, hence |sin psi| and the test
  // on x.
  const double psi = static_cast<float>(arcCosine(cos(beta) * cos(lambda - sun.longitude)));
  const double x = moon.distance / kKilometresPerAu - sun.distance * cos(psi);
  double i = std::atan(sun.distance * std::fabs(sin(psi)) / x);
  if (x < 0.0) i += kPi;
  const double k = (1.0 + cos(i)) / 2.0;

  // Position angle of the bright limb's midpoint.
  const EquatorialPosition sunEq = eclipticToEquatorial(sun.longitude, sun.latitude, epsilon);
  const double alpha = moonEq.rightAscension, delta = moonEq.declination;
  const double alpha0 = sunEq.rightAscension, delta0 = sunEq.declination;
  const double chi = reduceAngle(arcTangent2(cos(delta0) * sin(alpha0 - alpha),
                                             sin(delta0) * cos(delta) - cos(delta0) * sin(delta) * cos(alpha0 - alpha)));

  MoonPhysicalEphemeris e;
  e.librationLongitude = static_cast<float>(lTotal);
  e.librationLatitude = static_cast<float>(bTotal);
  e.opticalLibrationLongitude = static_cast<float>(lOptical);
  e.opticalLibrationLatitude = static_cast<float>(bOptical);
  e.physicalLibrationLongitude = static_cast<float>(lPhysical);
  e.physicalLibrationLatitude = static_cast<float>(bPhysical);
  e.axisPositionAngle = static_cast<float>(P);
  e.phaseAngle = i;
  e.fractionIlluminated = static_cast<float>(k);
  e.brightLimbAngle = static_cast<float>(chi);
  return e;
}
