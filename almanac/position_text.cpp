/*
 * Prints angles given in radians as degrees and minutes or as decimal degrees. In the degree and
 * minute forms the figures and the sign or letter rest on the same rounding to tenths of a minute,
 * so that a value shown as zero gets no S, W or minus.
 */
#include "almanac/position_text.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "ui/degree_text.h"

namespace {

// |angle| as degrees and minutes to a tenth, the minutes carried into the
// degrees when they round to 60.
std::string degreesMinutes(double angle, int degreeDigits) {
  // Working in whole tenths makes the carry come out by itself: 59.96' is 599.6 tenths, rounds to
  // 600, and prints as 1 degree 00.0'.
  const double tenths = std::round(std::fabs(angle) * kDegreesPerRadian * 600.0);
  const double degrees = std::floor(tenths / 600.0);
  char text[48];
  std::snprintf(text, sizeof text, "%0*.0f\xC2\xB0%04.1f'", degreeDigits, degrees, (tenths - degrees * 600.0) / 10.0);
  return text;
}

// Has to round exactly as degreesMinutes does, or a printed zero could carry the wrong letter.
bool roundsToZero(double angle) { return std::round(std::fabs(angle) * kDegreesPerRadian * 600.0) == 0.0; }

}  // namespace

std::string latitudeText(double latitude) {
  return degreesMinutes(latitude, 2) + (latitude < 0.0 && !roundsToZero(latitude) ? "S" : "N");
}

std::string longitudeText(double longitude) {
  return degreesMinutes(longitude, 3) + (longitude < 0.0 && !roundsToZero(longitude) ? "W" : "E");
}

std::string altitudeText(double altitude) {
  return (altitude < 0.0 && !roundsToZero(altitude) ? "-" : "") + degreesMinutes(altitude, 2);
}

std::string courseText(double course) { return courseDegreesText(course, kUtf8DegreeSign); }

std::string eastWestText(double angle) { return eastWestDegreesText(angle, kUtf8DegreeSign); }

std::string positionText(double latitude, double longitude) {
  return latitudeText(latitude) + " " + longitudeText(longitude);
}

std::string csvDegrees(double angle, int decimals) {
  char text[40];
  double degrees = angle * kDegreesPerRadian;
  // Anything under half of the last decimal would print as zero, and a negative one as -0.000000.
  if (std::fabs(degrees) < 0.5 * std::pow(10.0, -decimals)) degrees = 0.0;
  std::snprintf(text, sizeof text, "%.*f", decimals, degrees);
  return text;
}
