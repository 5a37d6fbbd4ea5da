// Angles as the result lines write them, with the degree sign of the
// output they go to: "\xF8" on the screens (code page 437), "\xC2\xB0" in
// the commands' text and files (UTF-8). Angles in radians.
#pragma once

#include <string>

inline constexpr const char* kScreenDegreeSign = "\xF8";
inline constexpr const char* kUtf8DegreeSign = "\xC2\xB0";

// "-3°12.4'": degrees and minutes to a tenth (60.0' carried into the
// degrees), a minus sign below 0 and none above.
std::string signedDegreesMinutesText(double angle, const char* degreeSign);

// "065.9°": a course or an azimuth to a tenth of a degree, in [0, 360).
std::string courseDegreesText(double course, const char* degreeSign);

// "3.0°E": a size to a tenth of a degree and its side, east positive
// (no side when it rounds to 0.0°).
std::string eastWestDegreesText(double angle, const char* degreeSign);
