#include "almanac/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/durable_writes.h"
#include "platform/symlinks.h"

namespace {

// Standard output or standard error when the file is the one it writes to.
int standardDescriptorOf(const struct stat& file) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat open {};
    if (::fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino) return fd;
  }
  return -1;
}

// Where the output goes: replaced (a regular file, or none yet), or
// written in place (a device, a pipe, a descriptor).
struct OutputPlace {
  std::string target;  // the file at the end of the links
  bool inPlace = false;
  bool exists = false;
  struct stat status {};
  std::string error;
};

OutputPlace placeOf(const std::string& path) {
  OutputPlace place;
  const LinkEnd end = followLinks(path);
  if (!end.refusal.empty()) {
    place.error = end.refusal;
    return place;
  }
  place.target = end.path;
  place.exists = ::stat(place.target.c_str(), &place.status) == 0;
  if (place.exists && S_ISDIR(place.status.st_mode)) {
    place.error = std::strerror(EISDIR);
    return place;
  }
  place.inPlace = end.descriptor || (place.exists && !S_ISREG(place.status.st_mode)) ||
                  (place.exists && standardDescriptorOf(place.status) >= 0);
  if (end.descriptor && !place.exists) place.error = std::strerror(errno);
  return place;
}

std::filesystem::path directoryOf(const std::string& target) {
  std::filesystem::path dir = std::filesystem::path(target).parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

}  // namespace

bool canWriteOutput(const std::string& path, std::string& error) {
  const OutputPlace place = placeOf(path);
  if (!place.error.empty()) {
    error = place.error;
    return false;
  }
  if (place.inPlace) {
    if (::access(place.target.c_str(), W_OK) == 0) return true;
    error = std::strerror(errno);
    return false;
  }
  const std::filesystem::path dir = directoryOf(place.target);
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "no such directory";
    return false;
  }
  if (::access(dir.c_str(), W_OK) != 0 || (place.exists && ::access(place.target.c_str(), W_OK) != 0)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0 && fd_ != STDOUT_FILENO && fd_ != STDERR_FILENO) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool OutputFile::open(const std::string& path, std::string& error) {
  const OutputPlace place = placeOf(path);
  if (!place.error.empty()) {
    error = place.error;
    return false;
  }
  target_ = place.target;
  if (place.inPlace) {
    const int standard = place.exists ? standardDescriptorOf(place.status) : -1;
    if (standard >= 0) {
      fd_ = standard;
      return true;
    }
    // A regular file behind a descriptor is another's open file: added to,
    // not cut.
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(place.status.st_mode) ? O_APPEND : 0);
    fd_ = ::open(place.target.c_str(), flags);
    if (fd_ < 0) {
      error = std::strerror(errno);
      return false;
    }
    return true;
  }
  std::string pattern =
      (directoryOf(place.target) / (std::filesystem::path(place.target).filename().string() + ".XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) {
    error = std::strerror(errno);
    return false;
  }
  temporary_ = pattern;
  // The replaced file's mode and owner (the owner only where the user may
  // give it); a new file gets what the umask gives (mkstemp makes it private).
  mode_t mode = 0;
  if (place.exists) {
    mode = place.status.st_mode & 07777;
    if (::fchown(fd_, place.status.st_uid, place.status.st_gid) != 0) {
      // Not this user's to give: the new file is the user's own.
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_, mode);
  return true;
}

bool OutputFile::write(std::string_view contents, std::string& error) {
  if (fd_ < 0) {
    error = std::strerror(EBADF);
    return false;
  }
  if (writeAll(fd_, contents)) return true;
  error = std::strerror(errno);
  return false;
}

bool OutputFile::commit(std::string& error) {
  if (fd_ < 0) {
    error = std::strerror(EBADF);
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (fd == STDOUT_FILENO || fd == STDERR_FILENO) return true;
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (temporary_.empty()) return true;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  temporary_.clear();
  return true;
}

bool writeOutputFile(const std::string& path, const std::string& contents, std::string& error) {
  OutputFile file;
  return file.open(path, error) && file.write(contents, error) && file.commit(error);
}
