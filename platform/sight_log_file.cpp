/*
 * Chooses the path of the log and changes the file in two ways: appending a line in place, or
 * replacing the whole text through a temporary file and a rename. Both make the parent directory
 * first, sync the data before reporting success, and return an empty string for success or a text
 * for the failure.
 */
#include "platform/sight_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/durable_writes.h"

namespace {

constexpr char kSightLogName[] = "sights.csv";

std::string reason(const std::string& path, int error) { return path + ": " + std::strerror(error); }

}  // namespace

std::string sightLogPath() {
  namespace fs = std::filesystem;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only absolute values count, so an empty or relative variable falls through to HOME, and then
  // to the bare name in the current directory.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return (fs::path(dataHome) / "tolmera" / kSightLogName).string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && fs::path(home).is_absolute())
    return (fs::path(home) / ".local" / "share" / "tolmera" / kSightLogName).string();
  return kSightLogName;
}

std::string appendSightLogLine(const std::string& path, const std::string& header, const std::string& line) {
  const std::string made = makeParentDirectory(path);
  if (!made.empty()) return made;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return reason(path, errno);
  std::string bytes;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  off_t end = ok ? st.st_size : 0;
  if (ok && end > 0) {
    // Back to the end of the last whole line: a tail without its line break
    // is a line whose write was cut short.
    off_t keep = end;
    // In a file of 40 bytes whose last line break is the 35th, keep goes from 40 to 35 and five
    // bytes are cut. Without a line break it reaches 0, and the header is written again.
    char c = 0;
    while (keep > 0 && ::pread(fd, &c, 1, keep - 1) == 1 && c != '\n') --keep;
    if (keep != end) {
      ok = ::ftruncate(fd, keep) == 0;
      end = keep;
    }
  }
  if (ok && end == 0) bytes = header + "\n";
  bytes += line + "\n";
  ok = ok && ::lseek(fd, end, SEEK_SET) == end && writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int error = closeWritten(fd, ok);
  if (error != 0) return reason(path, error);
  // end is still the offset before the write, so 0 also covers a file just created, whose
  // directory entry needs its own sync.
  if (end == 0) syncDirectory(std::filesystem::path(path).parent_path());
  return {};
}

std::string replaceSightLogFile(const std::string& path, const std::string& text) {
  const std::string made = makeParentDirectory(path);
  if (!made.empty()) return made;
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return reason(temporary, errno);
  int error = closeWritten(fd, writeAll(fd, text) && ::fsync(fd) == 0);
  // Renamed only after a good write, sync and close, so a failure before this leaves the old log
  // as it was.
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return reason(path, error);
  }
  syncDirectory(std::filesystem::path(path).parent_path());
  return {};
}
