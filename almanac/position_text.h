// Positions, declinations and angles as the day's-work commands print them:
// degrees and decimal minutes with the hemisphere letter ("48°23.5'N",
// "004°29.0'W"), courses and azimuths in three figures of degrees
// ("065.9°"), errors east or west ("3.0°E"). Arguments in radians.
#pragma once

#include <string>

std::string latitudeText(double latitude);    // 48°23.5'N; also declinations
std::string longitudeText(double longitude);  // 004°29.0'W; east positive
std::string altitudeText(double altitude);    // 65°02.7' (a minus sign below 0)
std::string courseText(double course);        // 065.9°, [0, 360)
std::string eastWestText(double angle);       // 3.0°E, east positive
// A position as LAT LON: "48°23.5'N 004°29.0'W".
std::string positionText(double latitude, double longitude);
// Degrees to a fixed number of decimals for CSV ("48.391667").
std::string csvDegrees(double angle, int decimals = 6);
