// Positions and angles as the command line takes them.
//
// A latitude or a longitude is written either as decimal degrees with a
// sign, north and east positive ("48.3917", "-4.4833"), or as degrees and
// minutes with a hemisphere letter ("48d23.5N", "48°23.5'N", "48 23.5 N",
// "004°29.0'W", "4d29W"). A letter overrides the sign rule ("4.4833W" is
// west too); a letter and a minus sign together are refused, as are a
// letter of the other coordinate, minutes of 60 or more, and a latitude
// beyond 90 or a longitude beyond 180 degrees. A position is "LAT,LON" in
// any of these forms. Every refusal says what is wrong and which forms are
// taken.
//
// A sextant altitude is D.MM, degrees and minutes ("41.30" is 41°30',
// "41.305" 41°30.5'), or degrees and minutes with a mark ("41d30.0",
// "41°30.0'"), from 0 to 90 degrees.
//
// The words are scanned once, character by character, with no pattern
// matcher. Angles come back in degrees.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class AngleWord {
  Latitude,    // N or S, to 90 degrees
  Longitude,   // E or W, to 180 degrees
  EastOrWest,  // a variation or an error: E or W, to 180 degrees
};

struct AngleReading {
  std::optional<double> degrees;  // north and east positive
  std::string fault;              // when empty of degrees: what is wrong, and the forms taken
};

AngleReading readAngleWord(std::string_view text, AngleWord kind);

struct PositionReading {
  std::optional<double> latitude;  // degrees, north positive
  std::optional<double> longitude;  // degrees, east positive
  std::string fault;
};

// "LAT,LON".
PositionReading readPositionWord(std::string_view text);

// A sextant altitude, D.MM or with a degree mark.
AngleReading readSextantAltitude(std::string_view text);

// The forms each kind takes, as the refusals and the usage texts say them.
std::string angleFormsText(AngleWord kind);
std::string sextantAltitudeFormsText();
