#include "platform/symlinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The links the kernel makes for open descriptors, and the names that lead
// to them.
bool isDescriptorPath(const std::string& path) {
  for (const char* prefix : {"/proc/", "/dev/fd/", "/dev/stdin", "/dev/stdout", "/dev/stderr"}) {
    if (path.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The kernel's rule for a link in a sticky world-writable directory: it is
// followed only by its owner, or when it belongs to the directory's owner.
bool plantedLink(const std::filesystem::path& link, const struct stat& linkStatus) {
  std::filesystem::path directory = link.parent_path();
  if (directory.empty()) directory = ".";
  struct stat dir {};
  if (::stat(directory.c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != dir.st_uid;
}

}  // namespace

LinkEnd followLinks(const std::string& path) {
  namespace fs = std::filesystem;
  LinkEnd end;
  fs::path current(path);
  for (int hop = 0; hop < 40; ++hop) {
    end.path = current.string();
    if (isDescriptorPath(end.path)) {
      end.path = path;
      end.descriptor = true;
      return end;
    }
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return end;
    if (plantedLink(current, status)) {
      end.refusal = current.string() +
                    " is a symbolic link of another user in a shared directory; it is not followed (give a path "
                    "of your own)";
      return end;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) return end;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  end.refusal = std::strerror(ELOOP);
  return end;
}
