/*
 * Reads a sight log into Sight records with angles in radians, and converts between UTC text and
 * Julian days for this log and for the plan command. parseSightLog walks the text line by line,
 * splits each into trimmed fields, parses them all and then tests them in column order. A bad line
 * is noted and the reading goes on, so one run reports them all; only a wrong header stops it at
 * once. Sights are handed over only if no line failed.
 */
#include "almanac/sight_log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include "core/angles.h"
#include "core/calendar.h"

namespace {

// The messages in parseSightLog spell out this limit and the next as 10 and 1000, so they must
// change together.
constexpr double kLargestIndexCorrectionMinutes = 10.0;
constexpr double kLargestHeightOfEyeMetres = 1000.0;
// Must equal the number of columns in kSightLogHeader.
constexpr int kFieldCount = 7;

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A plain decimal number: digits with an optional sign and point, nothing
// else (no exponent, no "nan" or "inf").
std::optional<double> parseDecimal(const std::string& text) {
  static const std::regex decimal(R"([+-]?(\d+(\.\d*)?|\.\d+))");
  // The match also guarantees at least one character, which text.front() below needs.
  if (!std::regex_match(text, decimal)) return std::nullopt;
  double value = 0.0;
  // std::from_chars takes a leading minus but not a plus, so the plus is stepped over.
  const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Keeps empty fields, a last one after a trailing comma included: "a,,b," gives four. Quotes have
// no special meaning, so a field cannot hold a comma.
std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace

std::optional<double> parseUtcInstant(std::string_view text) {
  static const std::regex instant(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z)");
  const std::string s(text);
  std::smatch m;
  if (!std::regex_match(s, m, instant)) return std::nullopt;
  const int year = std::stoi(m[1]);
  const int month = std::stoi(m[2]);
  const int day = std::stoi(m[3]);
  const int hour = std::stoi(m[4]);
  const int minute = std::stoi(m[5]);
  const int second = std::stoi(m[6]);
  // The month is tested first, so gregorianDaysInMonth is asked only about months 1 to 12.
  if (month < 1 || month > 12 || day < 1 || day > gregorianDaysInMonth(year, month)) return std::nullopt;
  // Second 60 is refused, so a leap second cannot be entered.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month),
                          day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0};
  return calendarToJulianDay(date);
}

std::string formatUtcInstant(double julianDayUT) {
  double midnight = std::floor(julianDayUT - 0.5) + 0.5;
  long seconds = std::lround((julianDayUT - midnight) * 86400.0);
  // Rounding can reach a full day: 0.999999 day is 86399.9 s and rounds to 86400, which must
  // become 00:00:00 of the next day, not 24:00:00.
  if (seconds >= 86400) {
    midnight += 1.0;
    seconds -= 86400;
  }
  const CalendarDate date = julianDayToCalendar(midnight);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(std::lround(date.day)),
                static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

SightLog parseSightLog(std::string_view text, const BodyResolver& resolve, const BodyInstantCheck& check) {
  SightLog log;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  std::size_t position = 0;
  int lineNumber = 0;
  bool headerSeen = false;
  while (position < text.size()) {
    std::size_t end = text.find('\n', position);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(position, end - position);
    // Steps past the newline; for a last line without one this goes beyond the end of the text and
    // stops the loop.
    position = end + 1;
    // Counts blank lines too, so the numbers match those of an editor.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // The first line must be the header, even if it is blank. Case and outer spaces are forgiven,
    // but not spaces around the commas.
    if (!headerSeen) {
      headerSeen = true;
      if (lowered(trim(line)) != kSightLogHeader) {
        log.errors.push_back(where + "the header must be " + std::string(kSightLogHeader));
        return log;
      }
      continue;
    }
    if (trim(line).empty()) continue;
    const std::vector<std::string> f = splitFields(line);
    if (static_cast<int>(f.size()) != kFieldCount) {
      log.errors.push_back(where + std::to_string(f.size()) + " fields, the header has " +
                           std::to_string(kFieldCount));
      continue;
    }
    Sight sight;
    std::string problem;
    const std::optional<double> instant = parseUtcInstant(f[0]);
    const std::optional<SightBody> body = resolve(f[1]);
    const std::optional<double> degrees = parseDecimal(f[2]);
    const std::optional<double> minutes = parseDecimal(f[3]);
    const std::string limb = lowered(f[4]);
    // Only the index correction may be left empty as a number; an empty eye height fails in
    // parseDecimal and is reported.
    const std::optional<double> index = f[5].empty() ? std::optional<double>(0.0) : parseDecimal(f[5]);
    const std::optional<double> eye = parseDecimal(f[6]);
    // The first fault in this chain is the one reported for the line. The order matters: each
    // branch reads a value only after its own test for presence, and check is called last, when
    // body and instant are known to exist.
    if (!instant) {
      problem = "utc \"" + f[0] + "\" is not a time like 2027-03-15T18:42:10Z";
    } else if (!body) {
      problem = "body \"" + f[1] + "\" is not the Sun, the Moon, a planet or a navigational star";
    } else if (!degrees || *degrees != std::floor(*degrees) || *degrees < 0.0 || *degrees > 90.0) {
      problem = "hs_deg \"" + f[2] + "\" is not whole degrees from 0 to 90";
    } else if (!minutes || *minutes < 0.0 || *minutes >= 60.0) {
      // Needed besides the separate ranges: 90 degrees with 0.5' passes both of those but is above
      // 90.
      problem = "hs_min \"" + f[3] + "\" is not minutes from 0 to under 60";
    } else if (*degrees + *minutes / 60.0 > 90.0) {
      problem = "the sextant altitude is above 90 degrees";
    } else if (limb != "lower" && limb != "upper" && !limb.empty()) {
      problem = "limb \"" + f[4] + "\" is not lower, upper or empty";
    } else if (!index || std::fabs(*index) > kLargestIndexCorrectionMinutes) {
      problem = "ic_min \"" + f[5] + "\" is not minutes from -10 to 10";
    } else if (!eye || *eye < 0.0 || *eye > kLargestHeightOfEyeMetres) {
      problem = "eye_m \"" + f[6] + "\" is not metres from 0 to 1000";
    } else {
      problem = check(*body, *instant);
    }
    if (!problem.empty()) {
      log.errors.push_back(where + problem);
      continue;
    }
    sight.body = *body;
    sight.julianDayUT = *instant;
    // For example 45 degrees 30' becomes 45.5 degrees, or about 0.794 radians.
    sight.sextantAltitude = (*degrees + *minutes / 60.0) * kRadiansPerDegree;
    sight.limb = limb == "lower" ? Limb::Lower : limb == "upper" ? Limb::Upper : Limb::Centre;
    sight.indexCorrection = *index / 60.0 * kRadiansPerDegree;
    sight.heightOfEyeMetres = *eye;
    log.sights.push_back(sight);
    // Kept in step with sights: the same index gives a sight and its line.
    log.lineNumbers.push_back(lineNumber);
  }
  // Reached only when there was no text at all, or nothing but a byte-order mark.
  if (!headerSeen) {
    log.errors.push_back("line 1: the log is empty; the header must be " + std::string(kSightLogHeader));
    return log;
  }
  if (!log.errors.empty()) {
    // Sights from good lines are dropped as well, so a caller cannot work from part of a log.
    log.sights.clear();
    log.lineNumbers.clear();
    return log;
  }
  // A header with no sights below it also ends here, so ok does not promise that sights is
  // non-empty.
  log.ok = true;
  return log;
}
