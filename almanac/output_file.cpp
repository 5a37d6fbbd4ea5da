#include "almanac/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/symlinks.h"

namespace {

// A device or a pipe: written where it is, since putting a new file in its
// place would lose the device for every other program.
bool isSpecialFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

bool writeAll(int fd, const std::string& contents, std::string& error) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// A file the command may create or replace: the file at the end of its links
// is not a directory, and either it is a device or pipe that may be written,
// or its directory exists and lets a new file be made there.
bool canWriteOutputFile(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string target = symlinkTarget(path);
  if (target.empty()) {
    error = std::strerror(ELOOP);
    return false;
  }
  if (fs::is_directory(target, ec)) {
    error = "is a directory";
    return false;
  }
  if (isSpecialFile(target)) {
    if (access(target.c_str(), W_OK) == 0) return true;
    error = std::strerror(errno);
    return false;
  }
  fs::path dir = fs::path(target).parent_path();
  if (dir.empty()) dir = ".";
  if (!fs::is_directory(dir, ec)) {
    error = "no such directory";
    return false;
  }
  if (access(dir.c_str(), W_OK) != 0 || (fs::exists(target, ec) && access(target.c_str(), W_OK) != 0)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

// Writes the contents to a new file beside the target (the file at the end
// of the path's links) and moves it into place, so that a failed write leaves
// what was there before; a device or a pipe is written in place.
bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error) {
  namespace fs = std::filesystem;
  const std::string target = symlinkTarget(path);
  if (target.empty()) {
    error = std::strerror(ELOOP);
    return false;
  }
  if (isSpecialFile(target)) {
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) {
      error = std::strerror(errno);
      return false;
    }
    const bool written = writeAll(fd, contents, error);
    if (close(fd) != 0 && written) {
      error = std::strerror(errno);
      return false;
    }
    return written;
  }
  fs::path dir = fs::path(target).parent_path();
  if (dir.empty()) dir = ".";
  std::string pattern = (dir / (fs::path(target).filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!writeAll(fd, contents, error)) {
    close(fd);
    unlink(pattern.c_str());
    return false;
  }
  // Readable by others as a plainly created file is (mkstemp makes it private).
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  if (close(fd) != 0 || std::rename(pattern.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    unlink(pattern.c_str());
    return false;
  }
  return true;
}

