#include "bodies/sun.h"

#include <cmath>

#include "core/angles.h"

namespace {

// The Sun's mean elements for the aberration, T in Julian centuries: offsets
// in radians, rates in degrees.
constexpr double kMeanLongitudeOffset = 4.8950629938800505;  // 280.46645 deg
constexpr double kMeanAnomalyOffset = 6.240059966692059;     // 357.5291 deg
constexpr double kPerihelionOffset = 1.7965956458712;        // 102.937348 deg
constexpr double kAberrationConstant = 9.936508497454117e-05;  // 20.49552"
// 13/12 as the program's single-precision literal.
constexpr double kThirteenTwelfths = static_cast<double>(1.0833334f);

// The Sun's rotation (Carrington): sidereal period in days, inclination of
// the equator, the epoch of the rotation angle times 2 pi, and the node of
// the equator with its motion per century and the same times its epoch.
constexpr double kRotationPeriodDays = static_cast<double>(25.38f);
constexpr double kEquatorInclination = static_cast<double>(0.12653637f);  // 7.25 deg
constexpr double kRotationEpochTimesTwoPi = 15068460.667384228;           // 2 pi x JD 2398220
constexpr double kNodeAtEpoch = 1.2857265037067438;                      // 73.6667 deg
constexpr double kNodeRatePerCentury = 0.024361886893977766;            // 1.3958333 deg
constexpr double kNodeRateTimesEpoch = 58389.54730823637;               // rate x JD 2396758

}  // namespace

// The Earth's heliocentric place from its series, turned half a turn.
SphericalPosition computeSunFromEarth(const SphericalPosition& earth) {
  SphericalPosition sun;
  sun.longitude = reduceAngle(earth.longitude + kPi);
  sun.latitude = -earth.latitude;
  sun.distance = earth.distance;
  return sun;
}

double computeSunMeanLongitude(double T) {
  return reduceAngle((280.46646 + 36000.76983 * T + 0.0003032 * T * T) * kRadiansPerDegree);
}

// The low-precision Sun of the aberration: mean longitude (held in single
// precision) plus the equation of the centre.
AberrationTerms computeAberrationTerms(double T) {
  const double meanLongitude = static_cast<float>(
      kMeanLongitudeOffset + (36000.76983 * T + 0.0003032 * T * T) * kRadiansPerDegree);
  const double m = kMeanAnomalyOffset + (35999.05028 * T - 0.0001561 * T * T) * kRadiansPerDegree;
  const double e = 0.016708617 - 4.2037e-05 * T - 1.236e-07 * T * T;
  const double perihelion =
      kPerihelionOffset +
      (1.7195269 * T + 0.00045962 * T * T + 4.99e-07 * T * T * T) * kRadiansPerDegree;

  const double e2 = static_cast<float>(e * e);
  const double centre = e * (2.0 - e2 / 4.0) * std::sin(m) + 1.25 * e2 * std::sin(2.0 * m) +
                        kThirteenTwelfths * e2 * e * std::sin(3.0 * m);
  const double trueLongitude = meanLongitude + centre;
  AberrationTerms terms;
  terms.x = std::cos(trueLongitude) - e * std::cos(perihelion);
  terms.y = std::sin(trueLongitude) - e * std::sin(perihelion);
  terms.elements = AberrationElements{perihelion, m};
  return terms;
}

void applyAnnualAberration(const AberrationTerms& terms, double sinEpsilon, double cosEpsilon, double sinAlpha,
                           double cosAlpha, double sinDelta, double cosDelta, double& alpha, double& delta) {
  const double x = terms.x;
  const double y = terms.y;
  alpha = alpha - kAberrationConstant * (cosAlpha * cosEpsilon * x + sinAlpha * y) / cosDelta;
  delta = delta - kAberrationConstant * ((sinEpsilon * cosDelta - cosEpsilon * sinAlpha * sinDelta) * x +
                                         cosAlpha * sinDelta * y);
}

// Annual aberration with the e-terms.
AberrationElements applyAnnualAberration(double T, double epsilon, double& alpha, double& delta) {
  const AberrationTerms terms = computeAberrationTerms(T);
  applyAnnualAberration(terms, std::sin(epsilon), std::cos(epsilon), std::sin(alpha), std::cos(alpha),
                        std::sin(delta), std::cos(delta), alpha, delta);
  return terms.elements;
}

// Meeus's P, B0, L0: the rotation angle since the epoch, the node K of the
// Sun's equator, and the position of the disc centre on the rotating Sun.
// theta, K, the sine and cosine of lambda - K, x and y are held in single
// precision.
SolarDisc computeSolarDisc(double julianDay, double lambda, double epsilon0, double deltaPsi) {
  const double jd = julianDay;
  const double theta = static_cast<float>((jd * kTwoPi - kRotationEpochTimesTwoPi) / kRotationPeriodDays);
  const double k = static_cast<float>((jd * kNodeRatePerCentury - kNodeRateTimesEpoch) / 36525.0 + kNodeAtEpoch);
  const double sinLambdaK = static_cast<float>(std::sin(lambda - k));
  const double cosLambdaK = static_cast<float>(std::cos(lambda - k));
  const double x = static_cast<float>(std::atan(-std::cos(lambda + deltaPsi) * std::tan(epsilon0)));
  const double y = static_cast<float>(std::atan(-cosLambdaK * std::tan(kEquatorInclination)));
  SolarDisc disc;
  disc.axisAngle = x + y;
  disc.heliographicLatitude = arcSine(sinLambdaK * std::sin(kEquatorInclination));
  const double eta = arcTangent2(-sinLambdaK * std::cos(kEquatorInclination), -cosLambdaK);
  disc.heliographicLongitude = reduceAngle(eta - theta);
  return disc;
}
