// Illuminated fraction, visual magnitude and apparent semidiameter of the
// planets (declared in bodies/planet_series.h).
#include <array>
#include <cstddef>

#include "bodies/planet_series.h"
#include "core/angles.h"

namespace {

// Magnitudes at r = delta = 1 AU and full phase, in the planets' order from
// the Sun (the Earth's entry is empty).
constexpr std::array<double, 9> kBaseMagnitudes = {
    -0.42,  // Mercury
    -4.40,  // Venus
    0.0,    // Earth
    -1.52,  // Mars
    -9.40,  // Jupiter
    -8.88,  // Saturn
    -7.19,  // Uranus
    -6.87,  // Neptune
    -1.00,  // Pluto
};

// Semidiameters at 1 AU in arcseconds, the Sun first, then the planets from
// the Sun (the Earth's entry is empty).
constexpr std::array<double, 10> kSemidiametersAtOneAu = {
    959.63,  // Sun
    3.36,    // Mercury
    8.34,    // Venus
    0.0,     // Earth
    4.68,    // Mars
    98.44,   // Jupiter
    82.73,   // Saturn
    35.02,   // Uranus
    33.50,   // Neptune
    2.07,    // Pluto
};

// Position of each body (bodyIndex 0..9: Sun, Venus, Earth, Mars, Jupiter,
// Saturn, Mercury, Uranus, Neptune, Pluto) among the planets counted from the
// Sun, Mercury 0. The Sun takes the first entry of the magnitude table, as
// Mercury does; no magnitude of the Sun is ever computed.
constexpr std::array<std::size_t, 10> kOrderFromSun = {0, 1, 2, 3, 4, 5, 0, 6, 7, 8};

constexpr int16 kVenus = 1;
constexpr int16 kMercury = 6;
constexpr int16 kSun = 0;
constexpr int16 kMars = 3;
constexpr int16 kJupiter = 4;

bool isKnownBody(int16 body) { return body >= 0 && body < static_cast<int16>(kOrderFromSun.size()); }

}  // namespace

// r, R, delta in AU; k between 0 (new) and 1 (full), from the phase angle at
// the body by the cosine rule.
double computeIlluminatedFraction(double r, double R, double delta) {
  return ((r * r + delta * delta - R * R) / (2.0 * r * delta) + 1.0) / 2.0;
}

// r, delta in AU, i in radians; magnitude = base + 5 log10(r delta) + the
// phase term (i in degrees) of Mercury, Venus, Mars or Jupiter (the
// formulas of Meeus, Astronomical Algorithms, chapter 41, whose base
// magnitudes the table holds; Uranus, Neptune and Pluto have no phase
// term there). Saturn's two ring terms
// (from the Saturnicentric longitudes of the Sun and the Earth and the
// Earth's latitude over the ring plane) are not computed and count as zero.
// A body outside 0..9 has no base magnitude (0).
float computePlanetMagnitude(int16 body, double r, double delta, double i) {
  double m = isKnownBody(body) ? kBaseMagnitudes[kOrderFromSun[static_cast<std::size_t>(body)]] : 0.0;
  m += 5.0 * commonLogarithm(r * delta);
  const double d = i * kDegreesPerRadian;
  if (body == kMercury) {
    m += 0.0380 * d - 0.000273 * d * d + 0.000002 * d * d * d;
  } else if (body == kVenus) {
    m += 0.0009 * d + 0.000239 * d * d - 0.00000065 * d * d * d;
  } else if (body == kMars) {
    m += 0.016 * d;
  } else if (body == kJupiter) {
    m += 0.0005 * d;
  }
  return static_cast<float>(m);
}

// distance in AU; the semidiameter at 1 AU over the distance, in arcseconds.
// A body outside 0..9 has no size (0).
float computeSemidiameter(int16 body, double distance) {
  if (!isKnownBody(body)) return 0.0f;
  const std::size_t entry = body == kSun ? 0 : kOrderFromSun[static_cast<std::size_t>(body)] + 1;
  return static_cast<float>(kSemidiametersAtOneAu[entry] / distance);
}
