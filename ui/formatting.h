// Number, angle and time formatting. Every fixed-width number of the screens
// and of the printed report goes through the picture formatter; the five print
// operations append dates, angles and times at the current output target
// (screens/text_output.h) and never end the line. Pictures and output are
// code page 437 text.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/instant.h"
#include "engine/rise_set.h"
#include "ui/ui_settings.h"

// Characters of the pictures in code page 437.
inline const std::string kDegreeSign = "\xF8";
inline const std::string kSecondsSign = "\"";

// A value for a picture field: a number for a numeric field, a text for a
// text field.
using PictureValue = std::variant<double, std::string>;

// Renders values into a picture. The picture rules:
//  1. "#" is a digit position; digits are right-aligned before the point and
//     unused leading positions are spaces; a value below 1 shows "0" before
//     the point when a position is free.
//  2. "." between or before "#" is the decimal point; the "#" after it give
//     the decimals; the value is rounded to them, a tie away from zero.
//  3. A negative value's "-" takes the position left of its first digit.
//  4. A "+" at the start of a numeric field prints the sign ("+" or "-")
//     before the first digit.
//  5. A "-" right after a numeric field prints "-" after a negative value and
//     a space after any other (no sign in front then).
//  6. A backslash, n spaces and a backslash: a text field n + 2 wide, the text
//     left-aligned, cut or padded with spaces.
//  7. Any other character is printed as it stands.
//  8. A value that needs more integer positions than its field has is printed
//     whole, preceded by "%".
// Values fill the fields in order; when values remain at the end, the picture
// is used again from its start; output stops at the first field that has no
// value left. A value that rounds to zero shows no minus sign. Total over any
// picture and any value (infinities and NaN print as "%inf", "%-inf", "%nan").
std::string formatPicture(const std::string& picture, const std::vector<PictureValue>& values);
std::string formatPicture(const std::string& picture, double value);
std::string formatPicture(const std::string& picture, const std::string& text);

// formatPicture written at the current output target.
void printPicture(const std::string& picture, double value);
void printPicture(const std::string& picture, const std::string& text);

// Half of the last unit shown at each precision level 0..7, in degrees or
// hours: 1 divided by the entries of the unit table 2, 20, 120, ..., 7200000.
std::array<double, 8> halfUnitTable();

// Month, day and year: "Jan 05, 2001 ", "Mar 14,  -500BC". Month names from
// uiSettings.monthNames.
void printDate(const CalendarDate& date);

// What the slot before the degrees of printDegreesMinutes holds for a
// negative angle: a blank (the angle's size alone, where a letter after the
// value or the label gives the sense, as "15째00.000'E"), or the letter "S".
// A positive angle has a blank there either way. Each screen chooses it
// where it draws the value, so that a value is drawn the same way whatever
// was drawn before it.
enum class SignSlot { Blank, SouthLetter };

// Angle in radians as the sign slot, whole degrees and decimal minutes,
// with minutesPicture "##.###" or "##.#": "  51째28.632'", with SouthLetter
// "S 23째26.4'" for -23.44 degrees. The minutes always show two digits
// before the point, and minutes that round to 60 carry into the degrees:
// 51째59.9996' with "##.###" is "  52째00.000'".
void printDegreesMinutes(double angle, const std::string& minutesPicture, SignSlot slot);

// A declination as printDegreesMinutes shows it, its sign slot holding N or
// S: "N 23째26.2'", "S  0째02.7'".
void printDeclination(double angle, const std::string& minutesPicture);

// Angle in radians as degrees, minutes and seconds, rounded to the last unit
// of precision level 2 (minutes), 4 (seconds) or 5 to 7 (1 to 3 decimals of a
// second), with carries: " 23째26'21.45"".
void printAngleDms(double angle, int level);

// A declination as printAngleDms shows its size, after the letter N or S of
// its sign: "N 23�26'21.45"", "S  0� 2'43.7"".
void printDeclinationDms(double angle, int level);

// Time in radians of time (single precision) as hours and whole minutes with
// leading zeros, "05h30m"; the hours are not reduced to 24.
void printHourMinute(float time);

// Shown in place of a rise or set time on a day without that event: as wide
// as printHourMinute's "05h30m", so that the columns of the rise lines stay.
inline constexpr char kNoEventTime[] = "--h--m";

// A rise or set time through printHourMinute, or kNoEventTime when the event
// does not happen that day (noEvent). A time within half a minute of the
// day's end shows as 23h59m, not 24h00m.
void printRiseSetTime(float time, bool noEvent);

// The events of the local day as the screens show them: the status, the
// first rise and set with the second of a day with two, the transit, and
// the flags of a day without one (times as angles of the day, 2 pi = 24 h).
struct DayEvents {
  int16 status = 0;
  float rise = 0.0f;
  float secondRise = 0.0f;
  float transit = 0.0f;
  float set = 0.0f;
  float secondSet = 0.0f;
  bool noRise = false;
  bool twoRises = false;
  bool noTransit = false;
  bool noSet = false;
  bool twoSets = false;
};

// The events of a day as the engine gives them (engine/rise_set.h).
DayEvents dayEventsOf(const RiseTransitSet& events);

// A rise or set time through printRiseSetTime and, on a day with two (two),
// the second after a space.
void printRiseSetTimes(float time, bool noEvent, bool two, float second);

// Characters printRiseSetTimes writes: 6, or 13 with a second time.
int riseSetTimesWidth(bool two);

// Time in radians of time as hours, minutes and seconds at precision level 2,
// 4 or 5 to 7: "14h 30m 45s", "- 1h 15m ".
void printTimeHms(double time, int level);

// The level at which printTimeHms shows a time zone given in hours: 4 (to
// the second) when the zone, rounded to the second, is not a whole number
// of minutes (5.3045 typed is 5h 30m 45s), else 2 (hours and minutes).
int zoneLevel(double zoneHours);

// "2027-03-15 20:54:29" of an instant's UT, rounded to the second.
std::string dateTimeText(const Instant& instant);
