#include "bodies/pluto.h"

#include <cmath>
#include <cstddef>

#include "core/angles.h"

namespace {

// One term: the multiples of the mean longitudes J (Jupiter), S (Saturn)
// and P (Pluto) in the argument alpha = jJ + sS + pP, and the coefficients
// of sin alpha and cos alpha of the longitude and the latitude (units of
// 1e-6 degree) and of the radius vector (units of 1e-7 AU).
struct PlutoTerm {
  int j, s, p;
  double longitudeSin, longitudeCos;
  double latitudeSin, latitudeCos;
  double radiusSin, radiusCos;
};

// Meeus, Astronomical Algorithms (2nd ed.), table 37.A, in its order.
static const PlutoTerm kPlutoTerms[] = {
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, 2, -10},
    {3, 0, -1, 5, -3, 0, 0, 19, 35},
    {3, 0, 0, 0, 0, 1, 0, 10, 3},
};

constexpr double kMicrodegree = 1e-6 * kRadiansPerDegree;
constexpr double kRadiusUnit = 1e-7;  // AU

// 1885 January 1.0 and 2100 January 1.0 TD, Julian centuries from J2000.0.
constexpr double kFirstCentury = (2409542.5 - 2451545.0) / 36525.0;
constexpr double kEndCentury = (2488069.5 - 2451545.0) / 36525.0;

}  // namespace

bool plutoSeriesCovers(double T) { return T >= kFirstCentury && T < kEndCentury; }

// Mean longitudes in degrees, T in Julian centuries; each term adds
// A sin alpha + B cos alpha to the mean value of its coordinate.
SphericalPosition computePlutoHeliocentricJ2000(double T) {
  const double J = (34.35 + 3034.9057 * T) * kRadiansPerDegree;
  const double S = (50.08 + 1222.1138 * T) * kRadiansPerDegree;
  const double P = (238.96 + 144.96 * T) * kRadiansPerDegree;
  double longitude = 0.0;
  double latitude = 0.0;
  double radius = 0.0;
  for (const PlutoTerm& term : kPlutoTerms) {
    const double alpha = term.j * J + term.s * S + term.p * P;
    const double sa = std::sin(alpha);
    const double ca = std::cos(alpha);
    longitude += term.longitudeSin * sa + term.longitudeCos * ca;
    latitude += term.latitudeSin * sa + term.latitudeCos * ca;
    radius += term.radiusSin * sa + term.radiusCos * ca;
  }
  SphericalPosition place;
  place.longitude = reduceAngle((238.958116 + 144.96 * T) * kRadiansPerDegree + longitude * kMicrodegree);
  place.latitude = -3.908239 * kRadiansPerDegree + latitude * kMicrodegree;
  place.distance = 40.7241346 + radius * kRadiusUnit;
  return place;
}

// From J2000.0 (T0 = 0) to the date t = T centuries later; eta and p in
// arcseconds, Pi in degrees and arcseconds.
SphericalPosition computePlutoHeliocentric(double T) {
  const SphericalPosition j2000 = computePlutoHeliocentricJ2000(T);
  const double t = T;
  const double eta = (47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * kRadiansPerArcsecond;
  const double bigPi = 174.876384 * kRadiansPerDegree + (-869.8089 * t + 0.03536 * t * t) * kRadiansPerArcsecond;
  const double p = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * kRadiansPerArcsecond;
  const double cb = std::cos(j2000.latitude);
  const double sb = std::sin(j2000.latitude);
  const double sd = std::sin(bigPi - j2000.longitude);
  const double a = std::cos(eta) * cb * sd - std::sin(eta) * sb;
  const double b = cb * std::cos(bigPi - j2000.longitude);
  const double c = std::cos(eta) * sb + std::sin(eta) * cb * sd;
  SphericalPosition place;
  place.longitude = reduceAngle(p + bigPi - arcTangent2(a, b));
  place.latitude = arcSine(c);
  place.distance = j2000.distance;
  return place;
}
