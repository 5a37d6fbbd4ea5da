/*
 * Low-level steps for writing a file so that failures are noticed: whole writes, a checked close,
 * a directory sync and the making of parent directories.
 */
#include "platform/durable_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked: after 4 of 10, the next round offers the remaining 6.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int closeWritten(int fd, bool written) {
  // A failed write that left errno at 0 (a short pwrite) still fails.
  const int error = written ? 0 : (errno != 0 ? errno : EIO);
  // The write error was saved above because close may overwrite errno, and it outranks a close
  // error.
  if (::close(fd) != 0 && written) return errno != 0 ? errno : EIO;
  return error;
}

void syncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string makeParentDirectory(const std::string& path) {
  const std::filesystem::path directory = std::filesystem::path(path).parent_path();
  if (directory.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // Directories that already exist leave ec clear, so only a real failure gets here.
  if (ec) return directory.string() + ": " + ec.message();
  return {};
}
