/*
 * Follows a path's symbolic links hop by hop to a name that is no link.
 */
#include "platform/symlinks.h"

#include <filesystem>
#include <system_error>

std::string symlinkTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path current(path);
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(current, ec)) return current.string();
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) return current.string();
    // A relative target counts from the link's own directory: /a/b naming c leads to /a/c.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return {};
}
