#include "ui/number_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/line_editor.h"
#include "ui/status_rows.h"

namespace {

constexpr double kNudge = 1e-14;
// Radians of time per hour (pi / 12) and of arc per degree.
constexpr double kRadiansPerHour = 0.2617993877991494;
constexpr double kRadiansPerDegree = 0.017453292519943295;
// A fraction this close below the next whole pair of digits counts as that
// pair (2.29 is 2.2899999999999996 in binary).
constexpr double kDigitPairTolerance = 1e-7;

struct Refusal {
  NumberVerdict verdict;
  const char* english;
  const char* french;
};

const Refusal kRefusals[] = {
    {NumberVerdict::NotANumber, "? not a number", "? pas un nombre"},
    {NumberVerdict::OutOfRange, "? out of range", "? hors limites"},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Digits of a clock text field as a number; 0 when the field holds
// something else.
int clockField(const std::string& text, std::size_t start, std::size_t length) {
  if (start + length > text.size()) return 0;
  int value = 0;
  for (std::size_t i = start; i < start + length; ++i) {
    if (!isDigit(text[i])) return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool fromClock(const std::string& prompt) { return prompt.empty() || state.modeWord == "Start"; }

// Writes text from (row, column), cut at the right edge of the screen.
void putText(int row, int column, const std::string& text) {
  const std::uint8_t attribute = screen::currentAttribute();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (c > kScreenColumns) break;
    screen::setCell(row, c, Cell{static_cast<std::uint8_t>(text[i]), attribute});
  }
}

// The last column a typed text may use (see EntryFieldEnd).
int fieldLastColumn = kScreenColumns;

// Cells of the field from column to the field's end, at least one.
std::size_t fieldWidth(int column) {
  return static_cast<std::size_t>(std::max(std::min(fieldLastColumn, kScreenColumns) - column + 1, 1));
}

struct Texts {
  const char* english;
  const char* french;
  const char* in(int language) const { return language == 1 ? french : english; }
};

// The keys of an open prompt, on the status rows while it is open.
const Texts kEditingHint = {"Enter: accept   Esc: cancel   \x1B \x1A Home End Del Backspace: edit",
                            "Entr\x82" "e : valider   \x90" "chap : annuler   \x1B \x1A D\x82" "but Fin Suppr : corriger"};
const Texts kKeptValue = {"Esc: nothing typed, the value stays as it was",
                          "\x90" "chap : rien de tap\x82, la valeur reste inchang\x82" "e"};

// The status rows of the caller, put back when the prompt closes.
class StatusRowsKept {
 public:
  StatusRowsKept() {
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) cells_[r][c] = screen::cellAt(kScreenRows - 1 + r, c + 1);
    }
  }
  ~StatusRowsKept() {
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) screen::setCell(kScreenRows - 1 + r, c + 1, cells_[r][c]);
    }
  }
  StatusRowsKept(const StatusRowsKept&) = delete;
  StatusRowsKept& operator=(const StatusRowsKept&) = delete;

 private:
  Cell cells_[2][kScreenColumns];
};

// The editing hint on the status rows, in the colours of the status line;
// the caller's colours come back afterwards.
void showEditingHint() {
  const int foreground = screen::foreground();
  const int background = screen::background();
  std::string hint = kEditingHint.in(state.language);
  showStatus(hint);
  screen::setColours(foreground, background);
}

// The line editor: the text typed at (row, column) up to Enter, inside the
// field that ends at the field's last column. A refusal given stands in the
// field until the first key. Esc throws EntryCancelled.
std::string editLine(int row, int column, std::size_t maxLength, const std::string& refusal) {
  const std::size_t width = fieldWidth(column);
  LineEdit line;
  putText(row, column, refusal.substr(0, width));
  screen::locate(row, column);
  for (;;) {
    const LineKeyResult result = applyLineKey(line, waitKey(), maxLength, width);
    if (result == LineKeyResult::Accepted) return line.text;
    if (result == LineKeyResult::Cancelled) throw EntryCancelled{};
    drawLineEdit(line, row, column, width);
  }
}

}  // namespace

EntryFieldEnd::EntryFieldEnd(int lastColumn) : previous_(fieldLastColumn) { fieldLastColumn = lastColumn; }
EntryFieldEnd::~EntryFieldEnd() { fieldLastColumn = previous_; }

const char* keptValueText(int language) { return kKeptValue.in(language); }

std::string readText(std::size_t maxLength) {
  const int row = screen::cursorRow();
  const int column = screen::cursorColumn();
  const bool cursorWasVisible = screen::cursorVisible();
  StatusRowsKept status;
  showEditingHint();
  screen::showCursor(true);
  try {
    std::string text = editLine(row, column, maxLength, "");
    screen::showCursor(cursorWasVisible);
    return text;
  } catch (const EntryCancelled&) {
    screen::showCursor(cursorWasVisible);
    throw;
  }
}

ParsedNumber parseNumber(std::string_view text, double minimum, double maximum) {
  ParsedNumber result;
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  const std::string_view body = text.substr(first, last - first);

  // The syntax is checked here; from_chars then converts the same text
  // whatever the locale.
  std::size_t i = 0;
  bool negative = false;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    negative = body[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  while (i < body.size() && isDigit(body[i])) ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && isDigit(body[i])) ++i, ++digits;
  }
  if (digits == 0) return result;
  bool negativeExponent = false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negativeExponent = body[i] == '-';
      ++i;
    }
    std::size_t exponentDigits = 0;
    while (i < body.size() && isDigit(body[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return result;
  }
  if (i != body.size()) return result;

  const std::string_view number = body.substr(mantissaStart);
  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (end != number.data() + number.size()) return result;
  result.verdict = NumberVerdict::OutOfRange;
  // A value beyond a double comes back as an error. Only an exponent can
  // carry 24 characters that far: a negative one makes the value zero, a
  // positive one makes it too large.
  if (error == std::errc::result_out_of_range) {
    if (!negativeExponent) return result;
    magnitude = 0.0;
  } else if (error != std::errc{}) {
    result.verdict = NumberVerdict::NotANumber;
    return result;
  }
  const double value = negative ? -magnitude : magnitude;
  if (!std::isfinite(value) || value < minimum || value > maximum) return result;
  result.verdict = NumberVerdict::Number;
  result.value = value;
  return result;
}

const char* refusalText(NumberVerdict verdict, int language) {
  for (const Refusal& r : kRefusals) {
    if (r.verdict == verdict) return language == 1 ? r.french : r.english;
  }
  return "";
}

double readNumber(const std::string& prompt, double minimum, double maximum) {
  if (!prompt.empty()) screen::print(prompt);
  const int row = screen::cursorRow();
  const int column = screen::cursorColumn();
  const bool cursorWasVisible = screen::cursorVisible();
  StatusRowsKept status;
  showEditingHint();
  screen::showCursor(true);
  std::string refusal;
  for (;;) {
    std::string text;
    try {
      text = editLine(row, column, kNumberEntryLength, refusal);
    } catch (const EntryCancelled&) {
      screen::showCursor(cursorWasVisible);
      throw;
    }
    const ParsedNumber parsed = parseNumber(text, minimum, maximum);
    if (parsed.verdict == NumberVerdict::Number) {
      screen::showCursor(cursorWasVisible);
      return parsed.value < 0.0 ? parsed.value - kNudge : parsed.value + kNudge;
    }
    // The typed text gives way to the refusal; the number is asked again.
    putText(row, column, std::string(std::min(text.size(), fieldWidth(column)), ' '));
    refusal = refusalText(parsed.verdict, state.language);
  }
}

double readNumber(const std::string& prompt) {
  return readNumber(prompt, -kLargestTypedNumber, kLargestTypedNumber);
}

void readDate(const std::string& prompt, CalendarDate& date, CalendarDate& date0) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (fromClock(prompt)) {
    // mm-dd-yyyy
    const std::string text = trimmed(clockDateText());
    year = text.size() >= 4 ? clockField(text, text.size() - 4, 4) : 0;
    day = clockField(text, 3, 2);
    month = clockField(text, 0, 2);
  } else {
    // The typed year stays below kLargestTypedYear + 1 in magnitude.
    const double largest = kLargestTypedYear + 0.99999;
    const double x = readNumber(prompt, -largest, largest);
    year = static_cast<int>(std::trunc(x));
    const auto scaled = static_cast<std::int64_t>(std::llround(std::fabs(x) * 10000.0));
    const int monthDay = static_cast<int>(scaled % 10000);
    month = monthDay / 100;
    day = monthDay % 100;
  }
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  if (day == 0) day = 1;
  date.year = static_cast<int16>(year);
  date.month = static_cast<int16>(month);
  date.day = day;
  date0 = date;
}

double readTime(const std::string& prompt) {
  double hours = 0.0;
  double minutes = 0.0;
  double seconds = 0.0;
  if (fromClock(prompt)) {
    // hh:mm:ss
    const std::string text = trimmed(clockTimeText());
    seconds = text.size() >= 2 ? clockField(text, text.size() - 2, 2) : 0;
    minutes = clockField(text, 3, 2);
    hours = clockField(text, 0, 2);
  } else {
    double q = readNumber(prompt, -kLargestTypedHours, kLargestTypedHours);
    if (q - std::floor(q) < 1e-7) q = std::floor(q);
    const double sign = q < 0.0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(q);
    hours = std::trunc(magnitude);
    const double pairs = (magnitude - hours) * 100.0;
    minutes = std::floor(pairs + kDigitPairTolerance);
    seconds = std::max(0.0, (pairs - minutes) * 100.0);
    hours *= sign;
    minutes *= sign;
    seconds *= sign;
  }
  return (hours + minutes / 60.0 + seconds / 3600.0) * kRadiansPerHour;
}

double readDegreesMinutes(const std::string& prompt, double largestDegrees) {
  const double x = readNumber(prompt, -largestDegrees, largestDegrees);
  const double s = x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0);
  const double d = std::floor(std::fabs(x));
  const double m = (std::fabs(x) - d) * 100.0;
  return s * (d + m / 60.0) * kRadiansPerDegree;
}
