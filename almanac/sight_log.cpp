/*
 * Reads a CSV log of sextant sights and writes sights back as its lines. readSightLogFile brings
 * the file or standard input into memory, parseSightLog cuts it into lines and fields, and
 * readSightFields turns one row into a Sight or a message. Errors are gathered over the whole log,
 * and a single one withholds all its sights; a bad last row with no line break is only noted in
 * damagedLine. formatSightLogLine and formatUtcInstant go the other way. Angles are degrees and
 * minutes in the text, radians in a Sight.
 */
#include "almanac/sight_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "almanac/command_words.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/computed_dates.h"

namespace {

// This limit and those for height of eye, temperature and pressure are spelled out again in the
// messages of readSightFields; change both together.
constexpr double kLargestIndexCorrectionMinutes = 10.0;
constexpr double kLargestHeightOfEyeMetres = 1000.0;
constexpr int kFieldsWithoutAir = 7;
constexpr int kFieldsWithAir = 9;
constexpr double kLowestTemperatureC = -50.0;
constexpr double kHighestTemperatureC = 60.0;
constexpr double kLowestPressureHpa = 850.0;
constexpr double kHighestPressureHpa = 1100.0;
// A field longer than any a sight needs (the longest star name has 15
// characters) is refused before it is read; messages show at most the first
// characters of one.
constexpr std::size_t kLongestField = 64;
constexpr std::size_t kLongestShownField = 24;
// A name's index is its column in a row, and readSightFields relies on the same order when it
// reads f[0] to f[8].
const char* const kFieldNames[kFieldsWithAir] = {"utc",    "body",  "hs_deg",        "hs_min",      "limb",
                                                 "ic_min", "eye_m", "temperature_c", "pressure_hpa"};

std::string trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// Changes only ASCII letters; other bytes, such as those of accented letters in UTF-8, stay as
// they are.
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A field as a message shows it: whole when short, else its first
// characters and its length, so that a huge field cannot flood the terminal.
std::string shown(const std::string& field) {
  if (field.size() <= kLongestShownField) return field;
  return field.substr(0, kLongestShownField) + "... (" + std::to_string(field.size()) + " characters)";
}

// Two digits or four at a place of the text, as a number; -1 when any is
// not a digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // The caller must see to it that the places exist; parseUtcInstant checks the length of the
    // text first.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    // A comma always separates, as there is no quoting. "a,,b" gives three fields with an empty
    // one in the middle, and a comma at the end adds an empty last field, so the field count shows
    // a missing or extra comma.
    fields.push_back(trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// The fields of one line into the sight (its air already the reader's);
// empty text when they are good, else what is wrong.
std::string readSightFields(const std::vector<std::string>& f, const BodyResolver& resolve,
                            const BodyInstantCheck& check, Sight& sight) {
  // The name lookup by k needs at most nine fields; parseSightLog passes on only rows with the
  // header's count, seven or nine.
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (f[k].size() > kLongestField) {
      return std::string(kFieldNames[k]) + " \"" + shown(f[k]) + "\" is longer than any such field (" +
             std::to_string(kLongestField) + " characters)";
    }
  }
  // Everything is read first and checked afterwards in column order, so a row with several faults
  // reports the leftmost one.
  const std::optional<Instant> instant = parseUtcInstant(f[0]);
  const std::optional<SightBody> body = resolve(f[1]);
  const std::optional<double> degrees = decimalNumber(f[2]);
  const std::optional<double> minutes = decimalNumber(f[3]);
  const std::string limb = lowered(f[4]);
  // An empty index correction means none, that is 0 minutes.
  const std::optional<double> index = f[5].empty() ? std::optional<double>(0.0) : decimalNumber(f[5]);
  const std::optional<double> eye = decimalNumber(f[6]);
  const bool withAir = f.size() > 7;
  // An absent or empty air field falls back on the value that parseSightLog put into the sight
  // beforehand.
  const std::optional<double> temperature =
      !withAir || f[7].empty() ? std::optional<double>(sight.temperatureC) : decimalNumber(f[7]);
  const std::optional<double> pressure =
      !withAir || f[8].empty() ? std::optional<double>(sight.pressureHpa) : decimalNumber(f[8]);
  if (!instant) return "utc \"" + f[0] + "\" is not a time like 2027-03-15T18:42:10Z";
  if (!body) return "body \"" + f[1] + "\" is not the Sun, the Moon, a planet or a navigational star";
  // The comparison with floor refuses a fraction such as 41.5, which belongs in the minutes
  // column.
  if (!degrees || *degrees != std::floor(*degrees) || *degrees < 0.0 || *degrees > 90.0)
    return "hs_deg \"" + f[2] + "\" is not whole degrees from 0 to 90";
  if (!minutes || *minutes < 0.0 || *minutes >= 60.0)
    return "hs_min \"" + f[3] + "\" is not minutes from 0 to under 60";
  // Each part can be in range while the sum is not: 90 degrees with 0.5 minutes passes both tests
  // above and is refused here.
  if (*degrees + *minutes / 60.0 > 90.0) return "the sextant altitude is above 90 degrees";
  if (limb != "lower" && limb != "upper" && !limb.empty())
    return "limb \"" + f[4] + "\" is not lower, upper or empty";
  if (!index || std::fabs(*index) > kLargestIndexCorrectionMinutes)
    return "ic_min \"" + f[5] + "\" is not minutes from -10 to 10";
  if (!eye || *eye < 0.0 || *eye > kLargestHeightOfEyeMetres)
    return "eye_m \"" + f[6] + "\" is not metres from 0 to 1000";
  if (!temperature || *temperature < kLowestTemperatureC || *temperature > kHighestTemperatureC)
    return "temperature_c \"" + f[7] + "\" is not degrees C from -50 to 60";
  if (!pressure || *pressure < kLowestPressureHpa || *pressure > kHighestPressureHpa)
    return "pressure_hpa \"" + f[8] + "\" is not hPa from 850 to 1100";
  if (!computedDatesHold(*instant))
    return "utc " + f[0] + ": " + outsideComputedDatesText(*instant);
  // Comes last because it needs a body that was recognised and an instant within the computed
  // dates.
  const std::string unavailable = check(*body, *instant);
  if (!unavailable.empty()) return unavailable;
  // The sight is changed only from here on, so a refused row leaves it as it came in.
  sight.body = *body;
  sight.instant = *instant;
  // 41 degrees and 30 minutes become 41.5 degrees, about 0.7243 radians.
  sight.sextantAltitude = (*degrees + *minutes / 60.0) * kRadiansPerDegree;
  // An empty limb stands for the centre of the body; other words were refused above.
  sight.limb = limb == "lower" ? Limb::Lower : limb == "upper" ? Limb::Upper : Limb::Centre;
  sight.indexCorrection = *index / 60.0 * kRadiansPerDegree;
  sight.heightOfEyeMetres = *eye;
  sight.temperatureC = *temperature;
  sight.pressureHpa = *pressure;
  return {};
}

// A number with at most two decimals, without trailing zeros: "3", "30.5",
// "-1.25".
std::string shortDecimal(double value) {
  char text[48];
  // The format always leaves a point and two decimals, so stripping zeros stops at the point and
  // cannot eat into a whole number: 30 goes from "30.00" to "30." and then "30".
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100.0) / 100.0);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 rounds to "-0.00" and would otherwise be left as "-0".
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

std::optional<Instant> parseUtcInstant(std::string_view text) {
  // YYYY-MM-DDThh:mm:ssZ, read by position.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  const int hour = digitsAt(text, 11, 2);
  const int minute = digitsAt(text, 14, 2);
  const int second = digitsAt(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  // The month is tested before the day, so gregorianDaysInMonth is asked only about months 1 to
  // 12.
  if (month < 1 || month > 12 || day < 1 || day > gregorianDaysInMonth(year, month)) return std::nullopt;
  // A leap second written as :60 is refused too.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // The time becomes a fraction of the day: 18:42:10 on the 15th is 67330 seconds, so the day is
  // about 15.7793.
  const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month),
                          day + (hour * 3600.0 + minute * 60.0 + second) / 86400.0};
  return Instant::fromUT(calendarToJulianDay(date));
}

std::string formatUtcInstant(const Instant& instant) {
  const double julianDayUT = instant.julianDayUT();
  // Julian days begin at noon, so midnight lies at a half. For 2460000.75 this gives 2460000.5,
  // and the remaining quarter day is 21600 seconds, 06:00:00.
  double midnight = std::floor(julianDayUT - 0.5) + 0.5;
  long seconds = std::lround((julianDayUT - midnight) * 86400.0);
  // Rounding can reach a full day: 23:59:59.6 becomes 86400 seconds and is written as 00:00:00 of
  // the next day, not as 24:00:00.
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

// Returns the whole text, or nothing with the reason in problem. The path "-" means standard
// input, which is left open, while a file opened here is closed on every way out.
std::optional<std::string> readSightLogFile(const std::string& path, std::string& problem) {
  const std::string what = "cannot read the sight log " + path + ": ";
  const bool standardInput = path == "-";
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, because the lstat below may overwrite errno.
    const int openErrno = errno;
    struct stat link {};
    // open follows a link and lstat does not, so a missing file whose path is nevertheless a link
    // means that its target is gone.
    if (openErrno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      problem = what + "it is a symbolic link to a file that does not exist; give the log itself";
    } else if (openErrno == ENOENT) {
      problem = what + std::strerror(openErrno) + "; give the path of a CSV sight log (tolmera fix --help)";
    } else if (openErrno == EACCES) {
      problem = what + std::strerror(openErrno) + "; make it readable (chmod u+r " + path + ") or copy it";
    } else if (openErrno == ELOOP) {
      problem = what + std::strerror(openErrno) + "; its links go round in a loop, give the log itself";
    } else {
      problem = what + std::strerror(openErrno);
    }
    return std::nullopt;
  }
  struct stat status {};
  // A directory can be opened for reading and would fail only at the first read, so it is caught
  // here to give a more useful message.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    if (!standardInput) ::close(fd);
    problem = what + std::strerror(EISDIR) + "; give a sight log file, not a directory";
    return std::nullopt;
  }
  std::string text;
  char piece[65536];
  for (;;) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    // A read interrupted by a signal has failed in nothing and is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int readErrno = errno;
      if (!standardInput) ::close(fd);
      problem = what + std::strerror(readErrno);
      return std::nullopt;
    }
    if (n == 0) break;
    // Checked before appending, so the text never grows past the limit, even from a pipe whose
    // length is not known in advance.
    if (text.size() + static_cast<std::size_t>(n) > kLargestSightLog) {
      if (!standardInput) ::close(fd);
      problem = what + "it is larger than " + std::to_string(kLargestSightLog / 1000000) +
                " MB, more than any sight log; give the log of the sights for this fix";
      return std::nullopt;
    }
    text.append(piece, static_cast<std::size_t>(n));
  }
  if (!standardInput) ::close(fd);
  return text;
}

// On success ok is set, and sights and lineNumbers run in step, one number for each sight.
// Otherwise errors says what is wrong, each entry with its line.
SightLog parseSightLog(std::string_view text, const BodyResolver& resolve, const BodyInstantCheck& check,
                       const SightAir& air) {
  SightLog log;
  int fieldCount = kFieldsWithAir;
  // Left in place, the mark would become part of the first column's name and the header would not
  // match.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  std::size_t position = 0;
  int lineNumber = 0;
  bool headerSeen = false;
  while (position < text.size()) {
    std::size_t end = text.find('\n', position);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(position, end - position);
    // A line break that was found lies before the end of the text, so end equals the size only
    // when none followed.
    const bool cutShort = end == text.size();  // no line break after it: the last line
    position = end + 1;
    ++lineNumber;
    // Lines ended by CR LF leave the CR behind, which would otherwise cling to the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (line.size() > kLongestSightLogLine) {
      log.errors.push_back(where + "the line has " + std::to_string(line.size()) +
                           " characters, more than any sight needs (" + std::to_string(kLongestSightLogLine) + ")");
      // Without a header the number of columns is unknown, so an overlong first line ends the
      // reading; a later one is noted and the rest is still checked.
      if (!headerSeen) return log;
      continue;
    }
    if (!headerSeen) {
      headerSeen = true;
      // Capitals and blanks around the header are forgiven, but blanks within it are not.
      const std::string header = lowered(trim(line));
      if (header == kSightLogHeaderWithoutAir) {
        fieldCount = kFieldsWithoutAir;
      } else if (header != kSightLogHeader) {
        log.errors.push_back(where + "the header must be " + std::string(kSightLogHeader) + " (or " +
                             kSightLogHeaderWithoutAir + ")");
        return log;
      }
      continue;
    }
    // Blank lines are skipped but were counted above, so messages still match the numbers an
    // editor shows.
    if (trim(line).empty()) continue;
    const std::vector<std::string> f = splitFields(line);
    std::string problem;
    // A wrong count must keep the row away from readSightFields, which picks its fields by
    // position.
    if (static_cast<int>(f.size()) != fieldCount) {
      problem = std::to_string(f.size()) + " fields, the header has " + std::to_string(fieldCount);
    }
    Sight sight;
    sight.temperatureC = air.temperatureC;
    sight.pressureHpa = air.pressureHpa;
    if (problem.empty()) problem = readSightFields(f, resolve, check, sight);
    if (!problem.empty()) {
      // A bad row that ends the text without a line break is treated as a damaged tail and does
      // not fail the log. A good row there is kept like the others.
      if (cutShort) {
        log.damagedLine = lineNumber;
      } else {
        log.errors.push_back(where + problem);
      }
      continue;
    }
    log.sights.push_back(sight);
    log.lineNumbers.push_back(lineNumber);
  }
  if (!headerSeen) {
    log.errors.push_back("line 1: the log is empty; the header must be " + std::string(kSightLogHeader));
    return log;
  }
  // One bad row among ten gives no sights at all, rather than nine that look like the complete
  // log.
  if (!log.errors.empty()) {
    log.sights.clear();
    log.lineNumbers.clear();
    return log;
  }
  log.ok = true;
  return log;
}

std::string formatSightLogLine(const Sight& sight) {
  // Hs in minutes rounded to a hundredth first, so that 59.999' is the next
  // whole degree.
  const double totalMinutes = std::round(sight.sextantAltitude * kDegreesPerRadian * 6000.0) / 100.0;
  // An altitude of 41 degrees 59.999 minutes has been rounded to 2520 minutes, so this gives 42
  // degrees and 0 minutes. Unrounded, it would print 41 and 60, which readSightFields refuses.
  const double degrees = std::floor(totalMinutes / 60.0);
  const char* limb = sight.limb == Limb::Lower ? "lower" : sight.limb == Limb::Upper ? "upper" : "";
  // Always writes nine fields, air included, so the line fits only a log with the nine-column
  // header. The line break is left to the caller.
  return formatUtcInstant(sight.instant) + "," + sight.body.name + "," + shortDecimal(degrees) + "," +
         shortDecimal(totalMinutes - degrees * 60.0) + "," + limb + "," +
         shortDecimal(sight.indexCorrection * kDegreesPerRadian * 60.0) + "," + shortDecimal(sight.heightOfEyeMetres) +
         "," + shortDecimal(sight.temperatureC) + "," + shortDecimal(sight.pressureHpa);
}
