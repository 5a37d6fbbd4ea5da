// Typed numbers: a line editor of the program's own for one decimal number,
// and the readers of the entry form built on it: a date (YYYY.MMDD), a time
// or zone (HH.MMSS) and an angle (DD.MM). An empty prompt makes the date and
// time readers take the PC clock instead of the keyboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/state.h"

// Longest text the line editor takes.
constexpr std::size_t kNumberEntryLength = 24;

// Limits of the typed values (magnitudes). A year beyond kLargestTypedYear
// would carry the 16-bit steps of the calendar out of range.
constexpr double kLargestTypedNumber = 1.0e8;
constexpr int kLargestTypedYear = 28000;
constexpr double kLargestTypedHours = 24.0;
constexpr double kLargestLatitude = 90.0;     // degrees
constexpr double kLargestLongitude = 180.0;   // degrees
constexpr double kLowestHeight = -11000.0;    // metres: the deepest sea
constexpr double kLargestHeight = 100000.0;   // metres

enum class NumberVerdict {
  Number,      // the value is in range
  NotANumber,  // empty, letters, a second point, a lone sign ...
  OutOfRange,  // a number, but beyond the limits (1e400 included)
};

struct ParsedNumber {
  NumberVerdict verdict = NumberVerdict::NotANumber;
  double value = 0.0;
};

// Reads one decimal number from typed text: blanks around it, an optional
// sign, digits with at most one point, an optional exponent (e or E, an
// optional sign and digits). A number outside minimum..maximum is out of
// range. Pure; total over any text.
ParsedNumber parseNumber(std::string_view text, double minimum, double maximum);

// The short refusal of a verdict, in the language (1 French, else English).
const char* refusalText(NumberVerdict verdict, int language);

// Esc in an open prompt: the prompt is left without a value. readNumber
// throws it, so no reader built on it (readDate, readTime,
// readDegreesMinutes) writes anything; the dialog or question that opened
// the prompt catches it, keeps the value its field had and says so.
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

// The status text after Esc in a dialog's prompt, in the language (1 French,
// else English).
const char* keptValueText(int language);

// Edits one line of at most maxLength characters at the cursor (see
// ui/line_editor.h for the keys) and returns it on Enter; Esc throws
// EntryCancelled. The keys of the editor stand on the status rows while it
// is open; the rows come back as they were.
std::string readText(std::size_t maxLength);

// Prints the prompt at the cursor (nothing when empty) and edits one line
// after it with readText's keys, at most kNumberEntryLength characters. A
// text that is not a number, or whose value lies outside minimum..maximum,
// is refused: the refusal stands where the text was typed, on the same row,
// until the next key, and the number is asked for again. Esc throws
// EntryCancelled. Result: the number moved 1e-14 away from zero.
double readNumber(const std::string& prompt, double minimum, double maximum);
double readNumber(const std::string& prompt);

// A date typed as YYYY.MMDD (a negative year before year 1), or with an empty
// prompt (or while state.modeWord is "Start") the PC clock's date. Month
// clamped to 1..12, day 0 made 1; the day is not checked against the month.
// Both records receive the date; its day has no fraction.
void readDate(const std::string& prompt, CalendarDate& date, CalendarDate& date0);

// A time or zone typed as HH.MMSS (negative: all parts negative), or with an
// empty prompt (or while state.modeWord is "Start") the PC clock's time.
// Result in radians of time (2 pi = 24 h).
double readTime(const std::string& prompt);

// An angle typed as DD.MM (degrees, point, minutes with decimals), at most
// largestDegrees in magnitude. Result in radians.
double readDegreesMinutes(const std::string& prompt, double largestDegrees);
