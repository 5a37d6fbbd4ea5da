// Angle constants and the engine's own inverse trigonometric functions,
// angle reductions, polynomial evaluation and three-point interpolation.
// All angles in radians, double precision.
#pragma once

#include <cstdint>

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerArcsecond = 4.84813681109536e-06;
constexpr double kLog10E = 0.4342944819032518;

// Angle in [-pi/2, pi/2] whose sine is x. Arguments a rounding step outside
// [-1, 1] are clamped, and +-1 gives +-pi/2 without dividing by zero.
double arcSine(double x);
// Angle in [0, pi] whose cosine is x (pi/2 - arcSine(x)).
double arcCosine(double x);
// Angle in [-pi, pi) of the point (x, y); (0, 0) gives 0, (0, -1) gives -pi.
double arcTangent2(double y, double x);
// a brought into [0, 2*pi).
double reduceAngle(double a);
// a brought into [-pi, pi).
double reduceAngleSigned(double a);
// a moved by whole multiples of pi into [-pi/2, pi/2], held in single precision.
float foldToHalfTurn(double a);
// log10 x for x > 0.
double commonLogarithm(double x);
// The arc on the sky (radians, [0, pi]) between two directions given by
// altitude and azimuth, by the cosine rule.
double arcBetweenDirections(double altitude1, double azimuth1, double altitude2, double azimuth2);
// c[0] + c[1] x + ... + c[n] x^n by Horner's scheme.
double evaluatePolynomial(const double* c, std::int16_t n, double x);
// Value at the fraction n (-1..1) of the interval from three equally spaced values.
double interpolateThree(double y1, double y2, double y3, double n);
