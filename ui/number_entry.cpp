#include "ui/number_entry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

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

// The line editor: the text typed at (row, column) up to Enter. A refusal
// given stands in the field until the first key.
std::string editLine(int row, int column, const std::string& refusal) {
  std::string text;
  std::size_t shown = refusal.size();  // cells of the field now written
  putText(row, column, refusal);
  screen::locate(row, column);
  for (;;) {
    const Key key = waitKey();
    if (key == Key(1, keys::kEnter)) return text;
    if (key == Key(1, keys::kBackspace)) {
      if (!text.empty()) text.pop_back();
    } else if (key.size() == 1) {
      const auto c = static_cast<unsigned char>(key[0]);
      if (c >= 0x20 && c != 0x7F && text.size() < kNumberEntryLength) text += key;
    }
    // Each key redraws the field: the text, then blanks over what stood after it.
    const std::size_t clear = shown > text.size() ? shown - text.size() : 0;
    putText(row, column, text + std::string(clear, ' '));
    shown = text.size();
    screen::locate(row, std::min(column + static_cast<int>(text.size()), kScreenColumns));
  }
}

}  // namespace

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
  screen::showCursor(true);
  std::string refusal;
  for (;;) {
    const std::string text = editLine(row, column, refusal);
    const ParsedNumber parsed = parseNumber(text, minimum, maximum);
    if (parsed.verdict == NumberVerdict::Number) {
      screen::showCursor(cursorWasVisible);
      return parsed.value < 0.0 ? parsed.value - kNudge : parsed.value + kNudge;
    }
    // The typed text gives way to the refusal; the number is asked again.
    putText(row, column, std::string(text.size(), ' '));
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
