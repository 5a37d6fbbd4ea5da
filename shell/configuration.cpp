#include "shell/configuration.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/sight_observation.h"
#include "ui/ui_settings.h"
#include "ui/air_entry.h"
#include "ui/shell_state.h"
#include "ui/windows.h"
#include "platform/clock.h"
#include "platform/durable_writes.h"
#include "platform/symlinks.h"
#include "core/failure.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;

// Plausible ranges of the stored numbers; a record outside them (or not a
// number at all) is garbled and reads as a missing record, zero.
constexpr double kLargestZoneHours = 24.0;
constexpr double kLargestHeightMetres = 1e7;

std::optional<std::string>& pathSlot() {
  static std::optional<std::string> path;
  return path;
}

const char kTemporarySuffix[] = ".tmp";

// The pattern of the new file a write of this process makes beside the
// target, for mkstemps: "SDATA3.DAT.<pid>.XXXXXX.tmp". The process number
// lets a later run tell a file left by a killed run; the random part makes
// the name one that nobody can plant beforehand.
std::string temporaryPattern(const std::string& target) {
  return target + "." + std::to_string(::getpid()) + ".XXXXXX" + kTemporarySuffix;
}
constexpr std::size_t kTemporaryRandomCharacters = 6;

// The process number in the name of a new file beside `fileName`
// ("SDATA3.DAT.<digits>.XXXXXX.tmp", or "SDATA3.DAT.<digits>.tmp" as older
// versions named it), or 0 when the name is not one of those.
long temporaryProcess(const std::string& name, const std::string& fileName) {
  const std::string prefix = fileName + ".";
  if (name.size() <= prefix.size() + std::strlen(kTemporarySuffix) || name.rfind(prefix, 0) != 0) return 0;
  if (name.compare(name.size() - std::strlen(kTemporarySuffix), std::string::npos, kTemporarySuffix) != 0) return 0;
  std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - std::strlen(kTemporarySuffix));
  const std::size_t dot = digits.find('.');
  if (dot != std::string::npos) {
    if (digits.size() - dot - 1 != kTemporaryRandomCharacters) return 0;
    digits.resize(dot);
  }
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stol(digits);
}

// The file a symbolic link leads to (through any number of links, up to the
// system's limit), also when that file does not exist yet; the path itself
// when it is no link.
std::string linkTarget(const std::string& path) {
  const LinkEnd end = followLinks(path);
  if (!end.refusal.empty()) raiseFileFailure(failure::kPathFileAccess, path, path + ": " + end.refusal);
  return end.path;
}

// Characters 1 to 4 of record 5, kept as read; blanks until a file had them.
std::array<char, 4>& keptFlagCharacters() {
  static std::array<char, 4> kept{' ', ' ', ' ', ' '};
  return kept;
}

std::size_t recordOffset(int record) { return static_cast<std::size_t>(record - 1) * kConfigurationRecordBytes; }

void putDouble(std::string& bytes, int record, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) {
    bytes[recordOffset(record) + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
}

// The double of a record, or 0 when the bytes do not hold the whole record.
double getDouble(const std::string& bytes, int record) {
  const std::size_t offset = recordOffset(record);
  if (bytes.size() < offset + kConfigurationRecordBytes) return 0.0;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]))
            << (8 * i);
  }
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Little-endian integers of bytes..bytes+width at a place of a record.
void putInteger(std::string& bytes, std::size_t offset, std::int64_t value, int width) {
  const auto bits = static_cast<std::uint64_t>(value);
  for (int i = 0; i < width; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}
std::int64_t getInteger(const std::string& bytes, std::size_t offset, int width) {
  if (bytes.size() < offset + static_cast<std::size_t>(width)) return 0;
  std::uint64_t bits = 0;
  for (int i = 0; i < width; ++i)
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)])) << (8 * i);
  // Sign-extended from the width.
  const std::uint64_t sign = std::uint64_t{1} << (8 * width - 1);
  return static_cast<std::int64_t>((bits ^ sign) - sign);
}

constexpr std::int64_t kRoundMarkWithDr = 0x5201;
constexpr std::int64_t kRoundMarkWithoutDr = 0x5200;
constexpr double kHundredthsOfMinutePerRadian = 60.0 * 100.0 * 57.29577951308232;
constexpr double kLargestWatchErrorSeconds = 3600.0;
constexpr double kLargestRunSpeedKnots = 100.0;

// Magnitudes below this are noise of a garbled record, not a setting (the
// smallest typed value is near 1e-16).
constexpr double kSmallestMagnitude = 1e-30;

// A stored value this little beyond its limit is the limit itself: the
// latitude of a pole written by an older version, which moved every typed
// number 1e-14 away from zero, lies a few units of the last digit past pi/2.
constexpr double kLimitTolerance = 1e-12;  // relative

// The value when it is a number within [-limit, limit] (one a hair beyond
// it taken as the limit), else 0.
double plausible(double value, double limit) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude < kSmallestMagnitude) return 0.0;
  if (magnitude <= limit) return value;
  if (magnitude <= limit * (1.0 + kLimitTolerance)) return std::copysign(limit, value);
  return 0.0;
}

// (1 + r1) * (1 + 2 * r2) in single precision from two draws in [0, 1) of a
// generator seeded from the clock.
double fillerValue() {
  std::mt19937 generator(static_cast<std::uint32_t>(std::llround(clockTimer() * 1000.0)));
  const float r1 = static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
  const float r2 = static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
  const float filler = (1.0f + r1) * (1.0f + 2.0f * r2);
  return static_cast<double>(filler);
}

[[noreturn]] void raiseAccessFailure(const std::string& what) {
  raiseFileFailure(failure::kPathFileAccess, what, what + ": " + std::strerror(errno));
}

std::string readFileBytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};  // reads as an empty file
  if (!std::filesystem::is_regular_file(path, ec)) {
    errno = EISDIR;
    raiseAccessFailure(path);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) raiseAccessFailure(path);
  // Only the twelve records are of interest; a huge file is not read whole.
  std::string bytes(static_cast<std::size_t>(kConfigurationRecordCount) * kConfigurationRecordBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) raiseAccessFailure(path);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Holds back the signals that end the program (the terminal's give-back
// handlers end it) for as long as it lives, so a write once begun is
// finished and its new file renamed or removed. SIGKILL cannot be held back;
// the file such a kill leaves is removed at the next start.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_{};
};

// Writes the records over the old file's own bytes. Used only when the
// directory takes no new file but the file itself is writable (a settings
// file in a read-only directory). Safe enough: the records are 96 bytes,
// written by one write() at offset 0, which on a local file system a signal
// cannot cut short once it has begun (and the ending signals are held back);
// only a power loss in the middle could mix old and new records, and every
// record is checked as it is read, so such a file reads as defaults for the
// mixed records, never as a fault.
void writeInPlace(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) raiseAccessFailure(path);
  const bool written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                       ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
  const int writeErrno = closeWritten(fd, written);
  if (writeErrno != 0) {
    errno = writeErrno;
    raiseAccessFailure(path);
  }
}

// Writes the bytes to a new file in the same directory and renames it over
// the file, which therefore always holds either the old or the new records.
// A symbolic link is followed: its target is replaced and the link stays.
void replaceFile(const std::string& givenPath, const std::string& bytes) {
  namespace fs = std::filesystem;
  const std::string path = linkTarget(givenPath);
  struct stat old {};
  // A new file gets the permissions the user's umask gives new files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = 0666 & ~mask;
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      errno = EISDIR;
      raiseAccessFailure(givenPath);
    }
    // A file marked read-only is left alone, whoever runs the program.
    if ((old.st_mode & S_IWUSR) == 0) {
      errno = EACCES;
      raiseAccessFailure(givenPath);
    }
    mode = old.st_mode & 07777;
  }
  // The settings directory under the user's configuration directory is
  // made on the first save; where it cannot be, making the new file says why.
  if (!exists) makeParentDirectory(path);
  HeldSignals held;
  std::string temporary = temporaryPattern(path);
  const int fd = ::mkostemps(temporary.data(), static_cast<int>(std::strlen(kTemporarySuffix)), O_CLOEXEC);
  if (fd < 0) {
    if (exists && (errno == EACCES || errno == EPERM || errno == EROFS) && ::access(path.c_str(), W_OK) == 0) {
      writeInPlace(path, bytes);
      return;
    }
    raiseAccessFailure(givenPath);
  }
  const int writeErrno = closeWritten(fd, writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0);
  if (writeErrno != 0) {
    ::unlink(temporary.c_str());
    errno = writeErrno;
    raiseAccessFailure(givenPath);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    raiseAccessFailure(givenPath);
  }
  // Makes the rename itself durable.
  syncDirectory(fs::path(path).parent_path());
}

}  // namespace

std::string defaultConfigurationPath() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A file here, or a link (even one that leads nowhere yet), is the one.
  if (fs::exists(fs::symlink_status(kConfigurationFileName, ec))) return kConfigurationFileName;
  // The base directory must be absolute; a relative one is ignored.
  fs::path base;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome != nullptr && fs::path(configHome).is_absolute()) {
    base = configHome;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) return kConfigurationFileName;
    base = fs::path(home) / ".config";
  }
  return (base / "tolmera" / kConfigurationFileName).string();
}

std::string configurationPath() {
  const auto& slot = pathSlot();
  return slot ? *slot : defaultConfigurationPath();
}
void setConfigurationPath(const std::string& path) { pathSlot() = path; }

void removeStaleConfigurationFiles() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(linkTarget(configurationPath()));
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string fileName = target.filename().string();
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const long process = temporaryProcess(it->path().filename().string(), fileName);
    if (process <= 0 || process == ::getpid()) continue;
    // Another run that is still writing keeps its file.
    if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
  }
}

std::string configurationStartupProblem() {
  const std::string path = configurationPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  if (!std::filesystem::is_regular_file(path, ec)) return "settings file " + path + " is not a file";
  if (::access(path.c_str(), R_OK) != 0) {
    return "cannot read settings file " + path + ": " + std::strerror(errno);
  }
  return {};
}

std::string encodeSettings(const Settings& settings) {
  std::string bytes(static_cast<std::size_t>(kConfigurationRecordCount) * kConfigurationRecordBytes, '\0');
  putDouble(bytes, 1, fillerValue());
  putDouble(bytes, 2, fillerValue());
  putDouble(bytes, 3, settings.zoneHours);
  putDouble(bytes, 4, settings.observer.height);
  const std::size_t flags = recordOffset(5);
  for (std::size_t i = 0; i < 4; ++i) bytes[flags + i] = settings.keptFlags[i];
  bytes[flags + 4] = settings.startupSummary ? 'Y' : 'S';
  bytes[flags + 5] = settings.heightUnit == HeightUnit::Metres ? 'M' : 'P';
  bytes[flags + 6] = settings.language == Language::French ? 'F' : 'E';
  bytes[flags + 7] = settings.colourScheme == "COL" ? 'C' : settings.colourScheme == kNightScheme ? 'R' : 'B';
  putDouble(bytes, 6, settings.airPressure);
  putDouble(bytes, 7, settings.airTemperature);
  const std::size_t dr = recordOffset(8);
  putInteger(bytes, dr, std::llround(settings.deadReckoningLatitude * kHundredthsOfMinutePerRadian), 4);
  putInteger(bytes, dr + 4, std::llround(settings.deadReckoningLongitude * kHundredthsOfMinutePerRadian), 4);
  const std::size_t round = recordOffset(9);
  putInteger(bytes, round, std::llround(settings.runCourse * 57.29577951308232 * 10.0), 2);
  putInteger(bytes, round + 2, std::llround(settings.runSpeedKnots * 10.0), 2);
  putInteger(bytes, round + 4, std::llround(settings.watchErrorSeconds), 2);
  putInteger(bytes, round + 6, settings.deadReckoningKept ? kRoundMarkWithDr : kRoundMarkWithoutDr, 2);
  // The file keeps the longitude west positive.
  putDouble(bytes, 10, settings.observer.latitude);
  putDouble(bytes, 11, -settings.observer.longitude);
  putDouble(bytes, 12, fillerValue());
  return bytes;
}

Settings decodeSettings(const std::string& bytes) {
  Settings settings;
  settings.zoneHours = plausible(getDouble(bytes, 3), kLargestZoneHours);
  settings.observer.height = plausible(getDouble(bytes, 4), kLargestHeightMetres);
  settings.observer.latitude = plausible(getDouble(bytes, 10), kHalfPi);
  settings.observer.longitude = -plausible(getDouble(bytes, 11), kTwoPi);

  // The air: zero bytes (a file of the time before it was kept) or a value
  // the sight questions do not take read as the standard air.
  const double pressure = getDouble(bytes, 6);
  const double temperature = getDouble(bytes, 7);
  const bool airKept = std::isfinite(pressure) && airPressureTaken(pressure);
  settings.airPressure = airKept ? pressure : kStandardPressureHpa;
  settings.airTemperature =
      airKept && std::isfinite(temperature) && airTemperatureTaken(temperature) ? temperature : kStandardTemperatureC;

  // The round of sights: only under its mark, each value within its range.
  const std::size_t round = recordOffset(9);
  const std::int64_t mark = getInteger(bytes, round + 6, 2);
  if (mark == kRoundMarkWithDr || mark == kRoundMarkWithoutDr) {
    const double course = static_cast<double>(getInteger(bytes, round, 2)) / 10.0;
    const double speed = static_cast<double>(getInteger(bytes, round + 2, 2)) / 10.0;
    const double watch = static_cast<double>(getInteger(bytes, round + 4, 2));
    if (course >= 0.0 && course <= 360.0 && speed >= 0.0 && speed <= kLargestRunSpeedKnots) {
      settings.runCourse = course / 57.29577951308232;
      settings.runSpeedKnots = speed;
    }
    if (std::fabs(watch) <= kLargestWatchErrorSeconds) settings.watchErrorSeconds = watch;
    const std::size_t dr = recordOffset(8);
    const double latitude = static_cast<double>(getInteger(bytes, dr, 4)) / kHundredthsOfMinutePerRadian;
    const double longitude = static_cast<double>(getInteger(bytes, dr + 4, 4)) / kHundredthsOfMinutePerRadian;
    if (mark == kRoundMarkWithDr && std::fabs(latitude) <= kHalfPi + 1e-9 && std::fabs(longitude) <= 2.0 * kHalfPi + 1e-9) {
      settings.deadReckoningKept = true;
      settings.deadReckoningLatitude = latitude;
      settings.deadReckoningLongitude = longitude;
    }
  }

  std::array<char, 8> flags{};  // a missing record 5 reads as zero bytes
  const std::size_t offset = recordOffset(5);
  settings.flagsRead = bytes.size() >= offset + kConfigurationRecordBytes;
  if (settings.flagsRead) {
    for (std::size_t i = 0; i < 8; ++i) flags[i] = bytes[offset + i];
    for (std::size_t i = 0; i < 4; ++i) settings.keptFlags[i] = flags[i];
  }
  settings.startupSummary = flags[4] == 'Y';
  settings.heightUnit = flags[5] == 'P' ? HeightUnit::Feet : HeightUnit::Metres;
  settings.language = flags[6] == 'F' ? Language::French : Language::English;
  // The monochrome or the night scheme only when it was chosen: a first run
  // is in colour.
  settings.colourScheme = flags[7] == 'B' ? "B" : flags[7] == 'R' ? kNightScheme : "COL";
  return settings;
}

Settings readSettingsFile() {
  std::string bytes;
  if (!guardedStep([&bytes] { bytes = readFileBytes(configurationPath()); })) bytes.clear();
  return decodeSettings(bytes);
}

void writeSettingsFile(const Settings& settings) {
  guardedStep([&settings] { replaceFile(configurationPath(), encodeSettings(settings)); });
}

Settings settingsOf(const Session& session) {
  Settings settings;
  settings.zoneHours = session.zoneHours;
  settings.observer = session.observer;
  settings.heightUnit = session.preferences.heightUnit;
  settings.language = uiSettings.language;
  settings.startupSummary = session.preferences.startupSummary;
  settings.colourScheme = shellState.colourScheme;
  settings.airTemperature = session.preferences.airTemperature;
  settings.airPressure = session.preferences.airPressure;
  static_cast<SightRoundSettings&>(settings) = session.sights;  // the round of sights, whole
  settings.keptFlags = keptFlagCharacters();
  return settings;
}

void applySettings(const Settings& settings, Session& session) {
  session.zoneHours = settings.zoneHours;
  session.observer = settings.observer;
  session.preferences.airPressure = settings.airPressure;
  session.preferences.airTemperature = settings.airTemperature;
  session.sights = settings;  // the round of sights, whole
  if (settings.flagsRead) keptFlagCharacters() = settings.keptFlags;
  session.preferences.startupSummary = settings.startupSummary;
  session.preferences.heightUnit = settings.heightUnit;
  uiSettings.language = settings.language;
  shellState.colourScheme = settings.colourScheme;
}

std::string configurationRecords(const Session& session) { return encodeSettings(settingsOf(session)); }

void applyConfigurationRecords(const std::string& bytes, Session& session) {
  applySettings(decodeSettings(bytes), session);
}

void readConfiguration(Session& session) { applySettings(readSettingsFile(), session); }

void writeConfiguration(const Session& session) { writeSettingsFile(settingsOf(session)); }
