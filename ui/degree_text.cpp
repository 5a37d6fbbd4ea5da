/*
 * Turns angles in radians into degree texts, rounding to the last shown digit before splitting,
 * wrapping or choosing a letter, so that these steps see the value as displayed.
 */
#include "ui/degree_text.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"

namespace {

constexpr double kMinutesPerRadian = 60.0 * kDegreesPerRadian;

}  // namespace

std::string signedDegreesMinutesText(double angle, const char* degreeSign) {
  // Rounding first lets minutes carry: 599.97 becomes 600.0 and shows as 10 degrees 00.0', not 9
  // degrees 60.0'.
  const double minutes = std::round(std::fabs(angle) * kMinutesPerRadian * 10.0) / 10.0;
  const double degrees = std::floor(minutes / 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%s%.0f%s%04.1f'", angle < 0.0 ? "-" : "", degrees, degreeSign,
                minutes - degrees * 60.0);
  return text;
}

std::string courseDegreesText(double course, const char* degreeSign) {
  double degrees = std::round(reduceAngle(course) * kDegreesPerRadian * 10.0) / 10.0;
  // A course of 359.97 degrees rounds to 360.0 and shows as 000.0.
  if (degrees >= 360.0) degrees -= 360.0;
  char text[32];
  std::snprintf(text, sizeof text, "%05.1f%s", degrees, degreeSign);
  return text;
}

std::string eastWestDegreesText(double angle, const char* degreeSign) {
  const double degrees = std::round(std::fabs(angle) * kDegreesPerRadian * 10.0) / 10.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s%s", degrees, degreeSign, degrees == 0.0 ? "" : angle < 0.0 ? "W" : "E");
  return text;
}
