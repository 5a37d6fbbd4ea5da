#include "ui/number_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "core/calendar.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/screen_text.h"
#include "ui/modal_loop.h"

namespace {

// Radians of time per hour (pi / 12) and of arc per degree.
constexpr double kRadiansPerHour = 0.2617993877991494;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kMinutesPerUnit = 60;  // minutes per degree or hour, seconds per minute

struct Refusal {
  NumberVerdict verdict;
  const char* english;
  const char* french;
};

// The range texts follow kFirstTypedYear, kLastTypedYear, kFirstJulianDay
// and kEndJulianDay.
const Refusal kRefusals[] = {
    {NumberVerdict::NotANumber, "? not a number", "? pas un nombre"},
    {NumberVerdict::OutOfRange, "? out of range", "? hors limites"},
    {NumberVerdict::NoSuchDate, "? no such date", "? date inexistante"},
    {NumberVerdict::OutsideYears, "? year -4712..9998", "? an -4712..9998"},
    {NumberVerdict::OutsideJulianDays, "? JD -0.5..5373119.5", "? JJ -0.5..5373119.5"},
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


bool fromClock(const std::string& prompt) { return prompt.empty(); }

// The last column a typed text may use (see EntryFieldEnd).
int fieldLastColumn = kScreenColumns;

struct Texts {
  const char* english;
  const char* french;
  const char* in(Language language) const { return language == Language::French ? french : english; }
};

const Texts kKeptValue = {"Esc: nothing typed, the value stays as it was",
                          "\x90" "chap : rien de tap\x82, la valeur reste inchang\x82" "e"};

}  // namespace

EntryFieldEnd::EntryFieldEnd(int lastColumn) : previous_(fieldLastColumn) { fieldLastColumn = lastColumn; }
EntryFieldEnd::~EntryFieldEnd() { fieldLastColumn = previous_; }

const char* keptValueText(Language language) { return kKeptValue.in(language); }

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

const char* refusalText(NumberVerdict verdict, Language language) {
  for (const Refusal& r : kRefusals) {
    if (r.verdict == verdict) return language == Language::French ? r.french : r.english;
  }
  return "";
}

namespace {

// A typed number as the digits that stand for it: its shortest decimal form,
// which is the text the user typed for any number of up to 15 significant
// digits, whatever exponent or leading zeros were used.
struct DigitForm {
  bool negative = false;
  std::string whole;     // the digits before the point
  std::string fraction;  // the digits after it, no trailing zeros
};

DigitForm digitsOf(double value) {
  DigitForm form;
  form.negative = value < 0.0;
  // A typed number is at most kLargestTypedNumber; the longest fixed form
  // is that of the smallest double, some 330 characters.
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  const std::string text = error == std::errc{} ? std::string(buffer, end) : std::string("0");
  const std::size_t point = text.find('.');
  form.whole = text.substr(0, point);
  if (point != std::string::npos) form.fraction = text.substr(point + 1);
  return form;
}

// The pair of digits of a fraction from position at, missing digits being 0.
int digitPair(const std::string& fraction, std::size_t at) {
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) value = value * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  return value;
}

// The digits of a fraction from position at on, as a fraction below 1.
double fractionFrom(const std::string& fraction, std::size_t at) {
  if (at >= fraction.size()) return 0.0;
  const std::string text = "0." + fraction.substr(at);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double wholeOf(const std::string& digits) {
  double value = 0.0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

ParsedNumber withVerdict(NumberVerdict verdict) { return ParsedNumber{verdict, 0.0}; }

// HH.MMSS or DD.MM typed as a number: the magnitude in units, or a refusal
// when the minutes or seconds reach 60. secondsPair: the form has seconds.
ParsedNumber unitsMinutesSeconds(std::string_view text, bool secondsPair, DigitForm& form) {
  const ParsedNumber number = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (number.verdict != NumberVerdict::Number) return number;
  form = digitsOf(number.value);
  const int minutes = digitPair(form.fraction, 0);
  if (minutes >= kMinutesPerUnit) return withVerdict(NumberVerdict::OutOfRange);
  double magnitude = wholeOf(form.whole);
  if (secondsPair) {
    const int seconds = digitPair(form.fraction, 2);
    if (seconds >= kMinutesPerUnit) return withVerdict(NumberVerdict::OutOfRange);
    magnitude += minutes / 60.0 + (seconds + fractionFrom(form.fraction, 4)) / 3600.0;
  } else {
    magnitude += (minutes + fractionFrom(form.fraction, 2)) / 60.0;
  }
  return ParsedNumber{NumberVerdict::Number, magnitude};
}

}  // namespace

ParsedNumber parseDegreesMinutes(std::string_view text, double largestDegrees) {
  DigitForm form;
  ParsedNumber angle = unitsMinutesSeconds(text, false, form);
  if (angle.verdict != NumberVerdict::Number) return angle;
  if (angle.value > largestDegrees) return withVerdict(NumberVerdict::OutOfRange);
  if (form.negative) angle.value = -angle.value;
  return angle;
}

ParsedNumber parseTimeOfDay(std::string_view text) {
  DigitForm form;
  const ParsedNumber time = unitsMinutesSeconds(text, true, form);
  if (time.verdict != NumberVerdict::Number) return time;
  if (form.negative || time.value >= kHoursPerDay) return withVerdict(NumberVerdict::OutOfRange);
  return time;
}

ParsedNumber parseZone(std::string_view text) {
  DigitForm form;
  ParsedNumber zone = unitsMinutesSeconds(text, true, form);
  if (zone.verdict != NumberVerdict::Number) return zone;
  if (zone.value > kLargestZoneHours) return withVerdict(NumberVerdict::OutOfRange);
  if (form.negative) zone.value = -zone.value;
  return zone;
}

ParsedDate parseDate(std::string_view text) {
  ParsedDate result;
  const ParsedNumber number = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (number.verdict == NumberVerdict::NotANumber) return result;
  result.verdict = NumberVerdict::OutsideYears;
  if (number.verdict != NumberVerdict::Number) return result;
  const DigitForm form = digitsOf(number.value);
  const double year = (form.negative ? -1.0 : 1.0) * wholeOf(form.whole);
  if (year < kFirstTypedYear || year > kLastTypedYear) return result;
  result.verdict = NumberVerdict::NoSuchDate;
  // Two digits of month and two of day, nothing after them.
  if (form.fraction.size() > 4) return result;
  const int month = digitPair(form.fraction, 0);
  const int day = digitPair(form.fraction, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31) return result;
  const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month), static_cast<double>(day)};
  // A date the calendar has comes back from its own Julian day: this leaves
  // out the 31st of short months, the 29th of February of common years
  // (Julian or Gregorian) and the ten days dropped in October 1582.
  const CalendarDate back = julianDayToCalendar(calendarToJulianDay(date));
  if (back.year != date.year || back.month != date.month || std::floor(back.day + 1e-6) != date.day) return result;
  result.verdict = NumberVerdict::Number;
  result.date = date;
  return result;
}

ParsedNumber parseJulianDay(std::string_view text) {
  const ParsedNumber number = parseNumber(text, -kLargestTypedNumber, kLargestTypedNumber);
  if (number.verdict == NumberVerdict::NotANumber) return number;
  if (number.verdict != NumberVerdict::Number || number.value < kFirstJulianDay || number.value >= kEndJulianDay) {
    return withVerdict(NumberVerdict::OutsideJulianDays);
  }
  return number;
}

double readField(const std::string& prompt, const FieldCheck& check) {
  if (!prompt.empty()) screen::print(prompt);
  // The prompt is printed once, where the cursor was; the field follows it.
  FieldQuestion question;
  question.row = screen::cursorRow();
  question.column = screen::cursorColumn();
  question.lastColumn = fieldLastColumn;
  question.check = check;
  const bool cursorWasVisible = screen::cursorVisible();
  const StatusRowsKept status;
  showEditingHint();
  screen::showCursor(true);
  FieldEntry entry;
  FieldStep step = FieldStep::Editing;
  FieldAnswer taken;
  runModal({[&] { drawFieldAnswer(question, entry); },
            [&](const Key& key) {
              step = applyFieldKey(entry, question, key, taken);
              return step == FieldStep::Editing ? ModalAction::Stay : ModalAction::Close;
            }});
  screen::showCursor(cursorWasVisible);
  if (step == FieldStep::Cancelled) throw EntryCancelled{};
  return taken.value;
}

FieldAnswer numberAnswer(const ParsedNumber& parsed) {
  FieldAnswer answer;
  answer.taken = parsed.verdict == NumberVerdict::Number;
  answer.value = parsed.value;
  if (!answer.taken) answer.refusal = refusalText(parsed.verdict, uiSettings.language);
  return answer;
}

bool isBlankEntry(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

double readNumber(const std::string& prompt, double minimum, double maximum) {
  return readField(prompt, [minimum, maximum](const std::string& text) {
    return numberAnswer(parseNumber(text, minimum, maximum));
  });
}

double readNumber(const std::string& prompt) {
  return readNumber(prompt, -kLargestTypedNumber, kLargestTypedNumber);
}

void readDate(const std::string& prompt, CalendarDate& date, CalendarDate& date0) {
  if (fromClock(prompt)) {
    // mm-dd-yyyy
    const std::string text = trimmed(clockDateText());
    const int year = text.size() >= 4 ? clockField(text, text.size() - 4, 4) : 0;
    int day = clockField(text, 3, 2);
    int month = clockField(text, 0, 2);
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    if (day == 0) day = 1;
    date.year = static_cast<int16>(year);
    date.month = static_cast<int16>(month);
    date.day = day;
  } else {
    ParsedDate typed;
    readField(prompt, [&typed](const std::string& text) {
      typed = parseDate(text);
      return numberAnswer(ParsedNumber{typed.verdict, 0.0});
    });
    date = typed.date;
  }
  date0 = date;
}

double readTime(const std::string& prompt) {
  double hours = 0.0;
  if (fromClock(prompt)) {
    // hh:mm:ss
    const std::string text = trimmed(clockTimeText());
    const double seconds = text.size() >= 2 ? clockField(text, text.size() - 2, 2) : 0;
    const double minutes = clockField(text, 3, 2);
    hours = clockField(text, 0, 2) + minutes / 60.0 + seconds / 3600.0;
  } else {
    hours = readField(prompt, [](const std::string& text) { return numberAnswer(parseTimeOfDay(text)); });
  }
  return hours * kRadiansPerHour;
}

double readJulianDay(const std::string& prompt) {
  return readField(prompt, [](const std::string& text) { return numberAnswer(parseJulianDay(text)); });
}

double readZoneHours(const std::string& prompt) {
  return readField(prompt, [](const std::string& text) { return numberAnswer(parseZone(text)); });
}

double readDegreesMinutes(const std::string& prompt, double largestDegrees) {
  const double degrees = readField(prompt, [largestDegrees](const std::string& text) {
    return numberAnswer(parseDegreesMinutes(text, largestDegrees));
  });
  return degrees * kRadiansPerDegree;
}

namespace {

bool isAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
// Letters of the prompts: ASCII and the accented letters of code page 437.
bool isLetter(unsigned char c) { return isAsciiUpper(c) || (c >= 'a' && c <= 'z') || c >= 0x80; }

}  // namespace

std::string promptLetters(std::string_view prompt) {
  std::string letters;
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    const auto c = static_cast<unsigned char>(prompt[i]);
    if (!isAsciiUpper(c)) continue;
    const bool letterBefore = i > 0 && isLetter(static_cast<unsigned char>(prompt[i - 1]));
    const bool letterAfter = i + 1 < prompt.size() && isLetter(static_cast<unsigned char>(prompt[i + 1]));
    if (!letterBefore && !letterAfter) letters += static_cast<char>(c);
  }
  return letters;
}

FieldAnswer letterAnswer(const std::string& prompt, const std::string& text) {
  const std::string letters = promptLetters(prompt);
  const std::string typed = trimmed(text);
  if (typed.size() == 1) {
    char c = typed[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t index = letters.find(c);
    if (index != std::string::npos) return takenAnswer(static_cast<double>(index));
  }
  // "? U or L", "? S ou I": the letters the prompt shows.
  std::string refusal = "?";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) refusal += i + 1 == letters.size() ? (uiSettings.language == Language::French ? " ou" : " or") : ",";
    refusal += ' ';
    refusal += letters[i];
  }
  return refusedAnswer(refusal);
}

int readLetter(const std::string& prompt) {
  return static_cast<int>(
      readField(prompt, [&prompt](const std::string& text) { return letterAnswer(prompt, text); }));
}
