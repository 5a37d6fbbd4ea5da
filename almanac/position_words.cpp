/*
 * Reads angles and positions typed by hand into degrees. splitAngle moves a Scanner once from left
 * to right and cuts the word into sign, figures, marks and letter, judging only its shape;
 * readAngleWord and readSextantAltitude then apply the rules of sign, letter and range to those
 * parts. readPositionWord hands the two halves around a comma to readAngleWord. A refused word
 * leaves the value empty and gives a message that quotes it and shows the accepted forms.
 */
#include "almanac/position_words.h"

#include <cmath>

#include "almanac/command_words.h"

namespace {

// These signs are several bytes each in UTF-8, so they are matched with take and not with
// takeChar.
constexpr std::string_view kDegreeSign = "\xC2\xB0";    // °
constexpr std::string_view kOrdinalSign = "\xC2\xBA";   // º, typed for ° on many keyboards
constexpr std::string_view kPrime = "\xE2\x80\xB2";     // ′
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // −

// The parts of an angle word, as read from left to right.
struct AngleParts {
  bool minus = false;
  bool plus = false;
  // A view into the word given to splitAngle, as minutes is too, so the parts must not outlive
  // that text.
  std::string_view degrees;   // digits with at most one point
  bool degreeMark = false;    // d, °, º, or the blank between degrees and minutes
  std::string_view minutes;   // digits with at most one point, or empty
  char letter = 0;            // N, S, E or W in upper case, or 0
  std::string fault;          // empty when the word has the shape of an angle
};

// A cursor over the word. A take that fails, or a number without digits, leaves the position as it
// was, so the caller can try one form after another.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool atEnd() const { return i_ >= text_.size(); }
  // The NUL at the end matches no digit, sign or letter, so callers can test the next character
  // without asking atEnd first.
  char peek() const { return atEnd() ? '\0' : text_[i_]; }
  bool take(std::string_view s) {
    if (text_.substr(i_, s.size()) != s) return false;
    i_ += s.size();
    return true;
  }
  bool takeChar(char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }
  int skipBlanks() {
    int n = 0;
    while (!atEnd() && (text_[i_] == ' ' || text_[i_] == '\t')) {
      ++i_;
      ++n;
    }
    return n;
  }
  // Digits with at most one decimal point; empty when there are none.
  std::string_view number() {
    const std::size_t start = i_;
    bool point = false;
    std::size_t digits = 0;
    while (!atEnd()) {
      const char c = text_[i_];
      if (c >= '0' && c <= '9') {
        ++digits;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
      ++i_;
    }
    // A lone point is no number, and the cursor goes back before it. "4." and ".5" are taken, and
    // "1.2.3" stops before its second point.
    if (digits == 0) {
      i_ = start;
      return {};
    }
    return text_.substr(start, i_ - start);
  }

 private:
  std::string_view text_;
  std::size_t i_ = 0;
};

// letter must be upper case, since the lower case one is derived from it.
bool isLetter(char c, char letter) { return c == letter || c == letter - 'A' + 'a'; }

// "4d29.0W" gives degrees 4, the degree mark, minutes 29.0 and letter W. The figures stay text
// here, because an altitude without a degree mark reads them differently from a latitude.
AngleParts splitAngle(std::string_view text) {
  AngleParts p;
  Scanner s(text);
  s.skipBlanks();
  if (s.takeChar('-') || s.take(kMinusSign)) {
    p.minus = true;
  } else if (s.takeChar('+')) {
    p.plus = true;
  }
  p.degrees = s.number();
  if (p.degrees.empty()) {
    p.fault = "no degrees";
    return p;
  }
  // The blanks are counted before a mark is looked for, because they stand for one only when a
  // digit follows: "48.39 N" has no minutes, "48 23.5 N" has.
  const int blanks = s.skipBlanks();
  if (isLetter(s.peek(), 'D')) {
    s.takeChar(s.peek());
    p.degreeMark = true;
  } else if (s.take(kDegreeSign) || s.take(kOrdinalSign)) {
    p.degreeMark = true;
  } else if (blanks > 0 && s.peek() >= '0' && s.peek() <= '9') {
    p.degreeMark = true;  // "48 23.5 N"
  }
  if (p.degreeMark) {
    s.skipBlanks();
    p.minutes = s.number();
    if (!p.minutes.empty()) {
      s.skipBlanks();
      if (!s.takeChar('\'')) s.take(kPrime);
    }
  }
  s.skipBlanks();
  for (char letter : {'N', 'S', 'E', 'W'}) {
    if (isLetter(s.peek(), letter)) {
      s.takeChar(s.peek());
      p.letter = letter;
      break;
    }
  }
  s.skipBlanks();
  // All that was understood has been taken by now, so whatever is left makes the word a wrong one,
  // as the x in "48.5x".
  if (!s.atEnd()) p.fault = "not an angle";
  if (p.degrees.size() > kLongestDecimalNumber || p.minutes.size() > kLongestDecimalNumber) p.fault = "too long";
  return p;
}

// The word as a refusal quotes it: its first 40 characters at most.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

// Figures that decimalNumber does not accept count as 0 here, so the fault from splitAngle has to
// be checked first.
double numberOf(std::string_view digits) { return decimalNumber(digits).value_or(0.0); }

AngleReading refused(std::string_view text, const std::string& what, AngleWord kind) {
  AngleReading r;
  r.fault = quoted(text) + ": " + what + "; " + angleFormsText(kind);
  return r;
}

}  // namespace

std::string angleFormsText(AngleWord kind) {
  switch (kind) {
    case AngleWord::Latitude:
      return "a latitude is written 48.3917 (decimal degrees, north +), 48d23.5N, 48\xC2\xB0"
             "23.5'N or \"48 23.5 N\"";
    case AngleWord::Longitude:
      return "a longitude is written -4.4833 (decimal degrees, east +), 4d29.0W, 004\xC2\xB0"
             "29.0'W or \"4 29.0 W\"";
    case AngleWord::EastOrWest:
      break;
  }
  return "an angle east or west is written -4.5 (decimal degrees, east +), 4d30W, 4\xC2\xB0"
         "30.0'W or \"4 30 W\"";
}

std::string sextantAltitudeFormsText() {
  return "a sextant altitude is written D.MM (41.30 is 41\xC2\xB0"
         "30'), 41d30.0 or 41\xC2\xB0"
         "30.0', from 0 to 90 degrees";
}

AngleReading readAngleWord(std::string_view text, AngleWord kind) {
  const AngleParts p = splitAngle(text);
  if (!p.fault.empty()) return refused(text, p.fault, kind);
  // Every kind other than Latitude takes E or W and the limit of 180 degrees.
  const bool latitude = kind == AngleWord::Latitude;
  if (p.letter != 0) {
    const bool northSouth = p.letter == 'N' || p.letter == 'S';
    if (northSouth != latitude) {
      return refused(text, latitude ? "a latitude takes N or S" : "a longitude takes E or W", kind);
    }
    // In "-4W" the minus could repeat the W or reverse it, so the word is refused, and a plus with
    // a letter likewise.
    if (p.minus || p.plus) return refused(text, "a hemisphere letter and a sign together", kind);
  }
  if (!p.minutes.empty() && p.degrees.find('.') != std::string_view::npos) {
    return refused(text, "degrees with a fraction and minutes too", kind);
  }
  const double minutes = p.minutes.empty() ? 0.0 : numberOf(p.minutes);
  if (minutes >= 60.0) return refused(text, "minutes of 60 or more", kind);
  double degrees = numberOf(p.degrees) + minutes / 60.0;
  const double limit = latitude ? 90.0 : 180.0;
  // The limit itself is allowed, and the test comes before the sign is applied, so it holds for
  // both hemispheres: 90d00.0S passes, 90d00.1S does not.
  if (degrees > limit) {
    return refused(text, latitude ? "beyond 90 degrees" : "beyond 180 degrees", kind);
  }
  // "4d29.0W" is 4 + 29/60 = 4.4833, and becomes -4.4833 here.
  if (p.minus || p.letter == 'S' || p.letter == 'W') degrees = -degrees;
  AngleReading r;
  r.degrees = degrees == 0.0 ? 0.0 : degrees;  // no -0
  return r;
}

PositionReading readPositionWord(std::string_view text) {
  PositionReading r;
  const std::size_t comma = text.find(',');
  // Exactly one comma is allowed, so a decimal comma, as in "48,39,-4,48", is refused instead of
  // being split in the wrong place.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    r.fault = quoted(text) + ": a position is LAT,LON (one comma); " +
              angleFormsText(AngleWord::Latitude) + "; " + angleFormsText(AngleWord::Longitude);
    return r;
  }
  const AngleReading lat = readAngleWord(text.substr(0, comma), AngleWord::Latitude);
  if (!lat.degrees) {
    r.fault = "the latitude " + lat.fault;
    return r;
  }
  const AngleReading lon = readAngleWord(text.substr(comma + 1), AngleWord::Longitude);
  if (!lon.degrees) {
    r.fault = "the longitude " + lon.fault;
    return r;
  }
  r.latitude = lat.degrees;
  r.longitude = lon.degrees;
  return r;
}

AngleReading readSextantAltitude(std::string_view text) {
  const AngleParts p = splitAngle(text);
  const auto refuse = [&](const std::string& what) {
    AngleReading r;
    r.fault = quoted(text) + ": " + what + "; " + sextantAltitudeFormsText();
    return r;
  };
  if (!p.fault.empty()) return refuse(p.fault);
  if (p.letter != 0) return refuse("an altitude takes no hemisphere letter");
  if (p.minus) return refuse("an altitude below the horizon");
  double minutes = 0.0;
  double whole = 0.0;
  // A mark settles the reading: "41d3" is 41 degrees 3 minutes, while "41.3" is 41 degrees 30
  // minutes.
  if (p.degreeMark) {
    if (p.degrees.find('.') != std::string_view::npos) return refuse("degrees with a fraction and minutes too");
    whole = numberOf(p.degrees);
    minutes = p.minutes.empty() ? 0.0 : numberOf(p.minutes);
  } else {
    // D.MM: the first two figures after the point are the minutes, the
    // rest their decimals ("41.3" is 41°30', as the screens read it).
    const std::size_t point = p.degrees.find('.');
    // Without a point the position is npos, and substr then takes all the figures as whole
    // degrees, with the minutes left at 0.
    whole = numberOf(p.degrees.substr(0, point));
    if (point != std::string_view::npos) {
      std::string figures(p.degrees.substr(point + 1));
      while (figures.size() < 2) figures += '0';
      // "41.305" has the figures 305, which become 30.5 minutes; "41.3" is first filled up to 30.
      minutes = numberOf(figures.substr(0, 2) + "." + figures.substr(2));
    }
  }
  if (minutes >= 60.0) return refuse("minutes of 60 or more");
  const double degrees = whole + minutes / 60.0;
  if (degrees > 90.0) return refuse("beyond 90 degrees");
  AngleReading r;
  r.degrees = degrees;
  return r;
}
