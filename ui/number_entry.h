// Typed values: a line editor of the program's own for one field, and the
// readers built on it: a number, a date (YYYY.MMDD), a time or zone
// (HH.MMSS), an angle (DD.MM) and a letter. Each takes only what means what
// was typed: text after a number, minutes or seconds of 60, a day the month
// does not have or an instant the screens cannot show is refused with a
// word on the same row. An empty prompt makes the date and time readers take
// the PC clock instead of the keyboard.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "ui/field_question.h"
#include "ui/ui_settings.h"

// Limits of the typed values (magnitudes).
constexpr double kLargestTypedNumber = 1.0e8;
constexpr double kHoursPerDay = 24.0;        // a time of day is under this
constexpr double kLargestZoneHours = 24.0;   // a zone is within this, either way
constexpr double kLargestLatitude = 90.0;     // degrees
constexpr double kLargestLongitude = 180.0;   // degrees
// Heights in metres: what the screens' "#####.#m." shows, in whole metres.
constexpr double kLowestHeight = -9999.0;
constexpr double kLargestHeight = 99999.0;

// The instants every screen can show: from 1 January -4712 at 0 h (Julian
// day -0.5) up to, not including, 1 January 9999 at 0 h. Beyond the last
// year the phase list of the summary runs into a five-digit year, and the
// years and Julian days of the screens have four and seven digits.
constexpr int kFirstTypedYear = -4712;
constexpr int kLastTypedYear = 9998;
constexpr double kFirstJulianDay = -0.5;
constexpr double kEndJulianDay = 5373119.5;

enum class NumberVerdict {
  Number,          // the value is in range
  NotANumber,      // empty, letters, a second point, a lone sign, text after the number ...
  OutOfRange,      // a number, but beyond the limits (1e400 included), or minutes or seconds of 60 and more
  NoSuchDate,      // a date the calendar does not have (Feb 30, month 13, day 0, Oct 10, 1582)
  OutsideYears,    // a date outside kFirstTypedYear..kLastTypedYear
  OutsideJulianDays,  // a Julian day outside kFirstJulianDay..kEndJulianDay
};

struct ParsedNumber {
  NumberVerdict verdict = NumberVerdict::NotANumber;
  double value = 0.0;
};

// Reads one decimal number from typed text: blanks around it, an optional
// sign, digits with at most one point, an optional exponent (e or E, an
// optional sign and digits), and nothing else. A number outside
// minimum..maximum is out of range. Pure; total over any text.
ParsedNumber parseNumber(std::string_view text, double minimum, double maximum);

// The typed forms with digit pairs after the point, read from the digits
// the user typed. Pure; total over any text.
//
// DD.MM: degrees, point, two digits of minutes, further digits being
// fractions of a minute; minutes under 60 and the angle itself at most
// largestDegrees either way. Value in degrees.
ParsedNumber parseDegreesMinutes(std::string_view text, double largestDegrees);
// HH.MMSS as a time of day (0 h up to, not including, 24 h). Value in hours.
ParsedNumber parseTimeOfDay(std::string_view text);
// HH.MMSS as a zone (negative: all parts negative), at most kLargestZoneHours
// either way. Value in hours.
ParsedNumber parseZone(std::string_view text);
// YYYY.MMDD (a negative year before year 1): a date the calendar has, in
// kFirstTypedYear..kLastTypedYear. The date's day has no fraction.
struct ParsedDate {
  NumberVerdict verdict = NumberVerdict::NotANumber;
  CalendarDate date{};
};
ParsedDate parseDate(std::string_view text);
// A Julian day within kFirstJulianDay..kEndJulianDay (the end excluded).
ParsedNumber parseJulianDay(std::string_view text);

// The short refusal of a verdict, in the language.
const char* refusalText(NumberVerdict verdict, Language language);

// Esc in an open prompt: the prompt is left without a value. readField
// throws it, so no reader built on it (readNumber, readDate, readTime,
// readDegreesMinutes, readLetter ...) writes anything; the dialog or
// question that opened the prompt catches it, keeps the value its field had
// and says so.
struct EntryCancelled {};

// The last column that the typed text of the prompts opened while it lives
// may use (the column inside a dialog's frame); the text scrolls inside the
// cells from the prompt's end to it. Without one it is the screen's last
// column. The previous end comes back when it goes.
class EntryFieldEnd {
 public:
  explicit EntryFieldEnd(int lastColumn);
  ~EntryFieldEnd();
  EntryFieldEnd(const EntryFieldEnd&) = delete;
  EntryFieldEnd& operator=(const EntryFieldEnd&) = delete;

 private:
  int previous_;
};

// The status text after Esc in a dialog's prompt, in the language.
const char* keptValueText(Language language);

// Prints the prompt at the cursor (nothing when empty) and edits one line
// after it until Enter, at most kNumberEntryLength characters, with the
// keys of ui/line_editor.h: typing inserts at the cursor, Left, Right, Home
// and End move, Backspace and Del delete; the text scrolls inside the field
// (see EntryFieldEnd). The keys stand on the upper status row (24) while
// the prompt is open, under the caller's status on row 25; the row comes
// back as it was. The check decides what the text
// means; a refusal stands where the text was typed, on the same row, until
// the next key, and the field is asked for again. Esc throws
// EntryCancelled.
double readField(const std::string& prompt, const FieldCheck& check);

// What a check makes of a parsed number: taken when it is a number, else
// refused with the text of its verdict in the loaded language.
FieldAnswer numberAnswer(const ParsedNumber& parsed);

// Whether a typed text holds only blanks: Enter alone, which a question
// that keeps a value takes as that value.
bool isBlankEntry(const std::string& text);

// readField with parseNumber: the number typed, exactly as typed.
double readNumber(const std::string& prompt, double minimum, double maximum);
double readNumber(const std::string& prompt);

// A date typed as YYYY.MMDD (parseDate), or with an empty prompt the PC
// clock's date. Both records receive the
// date; its day has no fraction.
void readDate(const std::string& prompt, CalendarDate& date, CalendarDate& date0);

// A time of day typed as HH.MMSS (parseTimeOfDay), or with an empty prompt
// the PC clock's time. Result in radians
// of time (2 pi = 24 h).
double readTime(const std::string& prompt);

// A Julian day (parseJulianDay).
double readJulianDay(const std::string& prompt);

// A zone typed as HH.MMSS (parseZone). Result in hours.
double readZoneHours(const std::string& prompt);

// An angle typed as DD.MM (parseDegreesMinutes), at most largestDegrees in
// magnitude. Result in radians.
double readDegreesMinutes(const std::string& prompt, double largestDegrees);

// The letters a prompt offers: each capital letter (A to Z) that stands
// alone, with no letter next to it, in the order of the prompt. "Limb: U
// upper, L lower: " offers U and L. Pure.
std::string promptLetters(std::string_view prompt);

// Prints the prompt at the cursor and reads one of the letters it offers
// (promptLetters), in either case; anything else is refused with a text
// naming the letters. Result: the index of the letter in the prompt's
// letters (0 for the first).
int readLetter(const std::string& prompt);

// The check of readLetter: one of the letters the prompt offers, in either
// case and with blanks around it, taken as its index; else the refusal
// that names them ("? U or L", "? S ou I").
FieldAnswer letterAnswer(const std::string& prompt, const std::string& text);
