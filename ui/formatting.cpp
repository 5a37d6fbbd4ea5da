#include "ui/formatting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "bodies/rise_set.h"
#include "core/calendar.h"
#include "ui/text_output.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kHoursPerRadian = 3.819718634205488;  // 12 / pi

// Divisors of the half-unit table, by precision level 0..7.
const double kUnitTable[] = {2, 20, 120, 1200, 7200, 72000, 720000, 7200000};
constexpr std::size_t kLevelCount = sizeof kUnitTable / sizeof kUnitTable[0];

// Digits after the point that print a double exactly: its lowest bit is at
// most 53 binary places below its exponent, and 2^-n has n decimal places.
int exactFractionDigits(double magnitude) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  return std::max(0, 53 - exponent);
}

struct NumericField {
  bool leadingPlus = false;
  int integerPositions = 0;  // "#" before the point
  bool hasPoint = false;
  int decimals = 0;
  bool trailingMinus = false;
};

bool isDigitPosition(const std::string& p, std::size_t i) { return i < p.size() && p[i] == '#'; }

// Length of the text field starting at i ("\", spaces, "\"), or 0.
std::size_t textFieldLength(const std::string& p, std::size_t i) {
  if (p[i] != '\\') return 0;
  std::size_t j = i + 1;
  while (j < p.size() && p[j] == ' ') ++j;
  if (j < p.size() && p[j] == '\\') return j - i + 1;
  return 0;
}

bool startsNumericField(const std::string& p, std::size_t i) {
  if (p[i] == '#') return true;
  if (p[i] == '.') return isDigitPosition(p, i + 1);
  if (p[i] == '+') {
    return isDigitPosition(p, i + 1) || (i + 1 < p.size() && p[i + 1] == '.' && isDigitPosition(p, i + 2));
  }
  return false;
}

// Reads the numeric field that starts at i and moves i past it.
NumericField parseNumericField(const std::string& p, std::size_t& i) {
  NumericField f;
  if (p[i] == '+') {
    f.leadingPlus = true;
    ++i;
  }
  while (isDigitPosition(p, i)) {
    ++f.integerPositions;
    ++i;
  }
  if (i < p.size() && p[i] == '.' && (f.integerPositions > 0 || isDigitPosition(p, i + 1))) {
    f.hasPoint = true;
    ++i;
    while (isDigitPosition(p, i)) {
      ++f.decimals;
      ++i;
    }
  }
  if (i < p.size() && p[i] == '-') {
    f.trailingMinus = true;
    ++i;
  }
  return f;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
  for (std::size_t k = digits.size(); k-- > 0;) {
    if (digits[k] == '9') {
      digits[k] = '0';
    } else {
      ++digits[k];
      return;
    }
  }
  digits.insert(digits.begin(), '1');
}

// The magnitude of a finite value rounded to the decimals, a tie away from
// zero, from its exact decimal expansion: whole-part digits without leading
// zeros (empty for 0) and the decimals.
void roundMagnitude(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  const int precision = std::max(decimals + 1, exactFractionDigits(magnitude));
  // At most 309 whole digits, the point, the decimals and the terminator.
  std::string exact(static_cast<std::size_t>(precision) + 320, '\0');
  const int length = std::snprintf(exact.data(), exact.size(), "%.*f", precision, magnitude);
  exact.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  // The exact expansion is at or above the half of the last kept unit exactly
  // when its next digit is 5 or more.
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') incrementDigits(digits);
  const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);
  whole = digits.substr(0, wholeLength);
  fraction = digits.substr(wholeLength);
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
}

std::string renderNumber(double value, const NumericField& f) {
  const bool negativeInput = std::signbit(value);
  if (!std::isfinite(value)) {
    if (std::isnan(value)) return "%nan";
    return negativeInput ? "%-inf" : "%inf";
  }
  std::string whole, fraction;
  roundMagnitude(std::fabs(value), f.decimals, whole, fraction);
  const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  const bool negative = negativeInput && !isZero;

  std::string sign;
  if (f.leadingPlus) {
    sign = negative ? "-" : "+";
  } else if (!f.trailingMinus && negative) {
    sign = "-";
  }
  const std::size_t positions = static_cast<std::size_t>(f.integerPositions) + (f.leadingPlus ? 1 : 0);
  std::size_t needed = whole.size() + sign.size();
  const bool overflow = needed > positions;
  if (whole.empty() && (overflow || needed < positions)) {
    whole = "0";
    ++needed;
  }
  std::string body = sign + whole;
  if (f.hasPoint) body += "." + fraction;
  if (f.trailingMinus) body += negative ? "-" : " ";
  if (overflow) return "%" + body;
  return std::string(positions - needed, ' ') + body;
}

std::string renderText(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string numberAsText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

std::string formatPicture(const std::string& picture, const std::vector<PictureValue>& values) {
  std::string out;
  std::size_t next = 0;  // the next value to use
  for (;;) {
    bool usedField = false;
    std::size_t i = 0;
    while (i < picture.size()) {
      const std::size_t textLength = textFieldLength(picture, i);
      const bool numeric = textLength == 0 && startsNumericField(picture, i);
      if (textLength == 0 && !numeric) {
        out += picture[i++];
        continue;
      }
      if (next >= values.size()) return out;
      const PictureValue& value = values[next++];
      usedField = true;
      if (textLength > 0) {
        i += textLength;
        if (const auto* text = std::get_if<std::string>(&value)) {
          out += renderText(*text, textLength);
        } else {
          out += renderText(numberAsText(std::get<double>(value)), textLength);
        }
      } else {
        const NumericField field = parseNumericField(picture, i);
        if (const auto* number = std::get_if<double>(&value)) {
          out += renderNumber(*number, field);
        } else {
          out += std::get<std::string>(value);
        }
      }
    }
    // A picture without fields is used once; one with fields again while
    // values remain.
    if (!usedField || next >= values.size()) return out;
  }
}

std::string formatPicture(const std::string& picture, double value) {
  return formatPicture(picture, std::vector<PictureValue>{value});
}

std::string formatPicture(const std::string& picture, const std::string& text) {
  return formatPicture(picture, std::vector<PictureValue>{text});
}

void printPicture(const std::string& picture, double value) { writeOutput(formatPicture(picture, value)); }

void printPicture(const std::string& picture, const std::string& text) {
  writeOutput(formatPicture(picture, text));
}

std::array<double, 8> halfUnitTable() {
  static_assert(kLevelCount == 8, "one unit for each precision level");
  std::array<double, 8> table{};
  for (std::size_t i = 0; i < kLevelCount; ++i) table[i] = 1.0 / kUnitTable[i];
  return table;
}

namespace {

// Precision levels outside the table are taken as its nearest end.
int boundedLevel(int level) { return std::clamp(level, 0, 7); }

double halfUnitOf(int level) { return halfUnitTable()[static_cast<std::size_t>(boundedLevel(level))]; }

// Picture of the seconds at levels 5 to 7: "##." and (level - 4) "#", then
// the unit sign.
std::string secondsPicture(int level, const std::string& unitSign) {
  return "##." + std::string(static_cast<std::size_t>(level - 4), '#') + unitSign;
}

// The seconds shown at levels 5 to 7: the value without its half unit, which
// the picture rounds; after a carry this is a hair below zero and shows 0.
double secondsWithoutHalfUnit(double seconds, int level) {
  const double shown = seconds - halfUnitOf(level) * 3600.0;
  return shown < 0.0 ? 0.0 : shown;
}

}  // namespace

void printDate(const CalendarDate& date) {
  const int month = date.month;
  const std::string name = (month >= 0 && month <= 12) ? uiSettings.monthNames[static_cast<std::size_t>(month)] : "";
  const double day = std::floor(date.day);
  if (uiSettings.language == Language::French) {
    // As the French write it: 20 mars 2026. A year before year 1 keeps the
    // astronomers' number that is typed (-584 for 585 av. J.-C., as the
    // help says): "av. J.-C." would not fit the dialogs' rows.
    writeOutput(formatPicture(day > 9 ? "## " : "0# ", day) + name + " " +
                std::to_string(static_cast<long long>(date.year)));
    return;
  }
  // Years are numbered as astronomers do: year 0 is 1 BC, year -500 is
  // 501 BC.
  const bool beforeChrist = date.year <= 0;
  const double year = beforeChrist ? 1.0 - date.year : static_cast<double>(date.year);
  if (day > 9) {
    writeOutput(formatPicture("\\ \\ ##", {PictureValue{name}, PictureValue{day}}));
  } else {
    writeOutput(formatPicture("\\ \\ 0#", {PictureValue{name}, PictureValue{day}}));
  }
  writeOutput(", ");
  printPicture(beforeChrist ? "#####BC" : "####-", year);
}

namespace {

// What the sign slot of printDegreesMinutesWith holds: a blank or S for a
// negative angle, or a declination's N or S.
enum class Slot { Blank, SouthLetter, NorthOrSouth };

// printDegreesMinutes and printDeclination.
void printDegreesMinutesWith(double angle, const std::string& minutesPicture, Slot slot) {
  double x = angle * kDegreesPerRadian;
  x += (x >= 0.0) ? 1e-14 : -1e-14;
  std::string signLetter = slot == Slot::NorthOrSouth ? "N" : " ";
  if (x < 0.0) {
    signLetter = "S";
    x = -x;
  }
  double degrees = std::floor(x);
  double minutes = (x - degrees) * 60.0;
  // The minutes as the picture rounds them: 60 carries into the degrees,
  // and under 10 they keep two digits (9.96 with "##.#" is 10.0, 9.94 09.9).
  const double shown = std::strtod(formatPicture(minutesPicture, minutes).c_str(), nullptr);
  if (shown >= 60.0) {
    degrees += 1.0;
    minutes = 0.0;
  }
  writeOutput(slot == Slot::Blank ? " " : signLetter);
  printPicture("###" + kDegreeSign, degrees);
  std::string picture = minutesPicture;
  if (!picture.empty() && (shown < 10.0 || shown >= 60.0)) picture[0] = '0';
  printPicture(picture + "'", minutes);
}

}  // namespace

void printDegreesMinutes(double angle, const std::string& minutesPicture, SignSlot slot) {
  printDegreesMinutesWith(angle, minutesPicture, slot == SignSlot::SouthLetter ? Slot::SouthLetter : Slot::Blank);
}

void printDeclination(double angle, const std::string& minutesPicture) {
  printDegreesMinutesWith(angle, minutesPicture, Slot::NorthOrSouth);
}

void printAngleDms(double angle, int level) {
  level = boundedLevel(level);
  const double sign = angle < 0.0 ? -1.0 : 1.0;
  const double v = std::fabs(angle) * kDegreesPerRadian + halfUnitOf(level);
  const double degrees = std::floor(v);
  if (sign < 0.0 && degrees == 0.0) {
    writeOutput(" -0" + kDegreeSign);
  } else {
    printPicture("###" + kDegreeSign, degrees * sign);
  }
  const double minutes = (v - degrees) * 60.0;
  printPicture("##'", std::floor(minutes));
  if (level <= 2) return;
  const double seconds = (minutes - std::floor(minutes)) * 60.0;
  if (level <= 4) {
    printPicture("##" + kSecondsSign, std::floor(seconds));
  } else {
    printPicture(secondsPicture(level, kSecondsSign), secondsWithoutHalfUnit(seconds, level));
  }
}

void printDeclinationDms(double angle, int level) {
  writeOutput(angle < 0.0 ? "S" : "N");
  printAngleDms(std::fabs(angle), level);
}

void printHourMinute(float time) {
  if (time < 0.0f) {
    writeOutput("-");
    time = -time;
  }
  float hours = static_cast<float>(static_cast<double>(time) * kHoursPerRadian);
  float minutes = std::nearbyint((hours - std::floor(hours)) * 60.0f);
  if (minutes == 60.0f) {
    hours = hours + 1.0f;
    minutes = 0.0f;
  }
  printPicture(hours < 10.0f ? "0#h" : "##h", std::floor(static_cast<double>(hours)));
  printPicture(minutes < 10.0f ? "0#m" : "##m", static_cast<double>(minutes));
}

void printRiseSetTime(float time, bool noEvent) {
  if (noEvent) {
    writeOutput(kNoEventTime);
    return;
  }
  // An event in the last half minute of the day would round up to 24h00m,
  // a time the day does not have: it shows as the day's last minute.
  const auto lastMinute = static_cast<float>((24.0 - 1.0 / 60.0) / kHoursPerRadian);
  printHourMinute(std::min(time, lastMinute));
}

int zoneLevel(double zoneHours) {
  const double seconds = std::nearbyint(std::fabs(zoneHours) * 3600.0);
  return std::fmod(seconds, 60.0) != 0.0 ? 4 : 2;
}

DayEvents dayEventsOf(const RiseTransitSet& events) {
  const int16 status = events.state == DayState::AboveAllDay   ? kAboveHorizonAllDay
                       : events.state == DayState::BelowAllDay ? kBelowHorizonAllDay
                                                               : kRisesAndSets;
  const RiseSetDayAngles& a = events.dayAngles;
  return DayEvents{status,      a.rise,    a.secondRise, a.transit, a.set,  a.secondSet,
                   a.noRise,    a.twoRises, a.noTransit, a.noSet,   a.twoSets};
}

void printRiseSetTimes(float time, bool noEvent, bool two, float second) {
  printRiseSetTime(time, noEvent);
  if (two && !noEvent) {
    writeOutput(" ");
    printRiseSetTime(second, false);
  }
}

int riseSetTimesWidth(bool two) { return two ? 13 : 6; }

void printTimeHms(double time, int level) {
  level = boundedLevel(level);
  if (time < -1e-18) {
    writeOutput("-");
    time = -time;
  }
  const double v = std::fabs(time) * kHoursPerRadian + halfUnitOf(level);
  const double hours = std::floor(v);
  printPicture("##h ", hours);
  const double minutes = (v - hours) * 60.0;
  printPicture("##m ", std::floor(minutes));
  if (level <= 2) return;
  const double seconds = (minutes - std::floor(minutes)) * 60.0;
  if (level <= 4) {
    printPicture("##s", std::floor(seconds));
  } else {
    printPicture(secondsPicture(level, "s"), secondsWithoutHalfUnit(seconds, level));
  }
}

// "2027-03-15 20:54:29" of an instant's UT, rounded to the second (a
// time that rounds to 24 h is the next day's midnight).
std::string dateTimeText(const Instant& instant) {
  const double julianDay = instant.julianDayUT();
  const double midnight = std::floor(julianDay - 0.5) + 0.5;
  long seconds = std::lround((julianDay - midnight) * 86400.0);
  double day0 = midnight;
  if (seconds >= 86400) {
    seconds -= 86400;
    day0 += 1.0;
  }
  const CalendarDate date = julianDayToCalendar(day0);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02ld:%02ld:%02ld", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(std::lround(date.day)), seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}
