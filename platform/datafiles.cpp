/*
 * Finds and reads the data files, with one directory string shared by the whole process as its
 * only state. setDataDirectory replaces that string and each look-up reads it afresh, so a change
 * affects later look-ups but not paths already returned. readDataFile goes through findDataFile
 * and turns a missing or unreadable file into a raised failure.
 */
#include "platform/datafiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/failure.h"

namespace {

namespace fs = std::filesystem;

// The file that tells a data directory from any other folder.
const char kMarkerFile[] = "ASTRING.TXT";

bool holdsData(const fs::path& directory) {
  std::error_code ec;
  return fs::is_regular_file(directory / kMarkerFile, ec);
}

std::string defaultDirectory() {
  if (auto beside = dataDirectoryBesideProgram()) return *beside;
  return TOLMERA_DEFAULT_DATA_DIR;
}

// The default is worked out once, on the first call. This holds for setDataDirectory too: the
// search runs first and its result is then replaced.
std::string& directorySlot() {
  static std::string dir = defaultDirectory();
  return dir;
}

}  // namespace

std::optional<std::string> dataDirectoryBesideProgram(const std::string& exe) {
  std::error_code ec;
  // Links are resolved first, so a program started through a symbolic link is judged by where it
  // really lies: /opt/t/bin/tolmera leads to /opt/t/share/tolmera, then /opt/t/bin/data.
  const fs::path program = fs::canonical(exe, ec);
  if (ec) return std::nullopt;
  const fs::path bin = program.parent_path();
  // Installed: PREFIX/bin/tolmera and PREFIX/share/tolmera; a build (also
  // one moved elsewhere): build/tolmera and build/data.
  for (const fs::path& candidate : {bin.parent_path() / "share" / "tolmera", bin / "data"}) {
    if (holdsData(candidate)) return candidate.string();
  }
  return std::nullopt;
}

void setDataDirectory(const std::string& directory) { directorySlot() = directory; }
const std::string& dataDirectory() { return directorySlot(); }

// Keep this order the same as in findDataFile, or messages would misstate the search.
std::vector<std::string> dataFilePlaces(const std::string& name) {
  return {(fs::path(".") / name).string(), (fs::path(directorySlot()) / name).string()};
}

std::optional<std::string> findDataFile(const std::string& name) {
  std::error_code ec;
  if (fs::is_regular_file(name, ec)) return name;
  fs::path inData = fs::path(directorySlot()) / name;
  if (fs::is_regular_file(inData, ec)) return inData.string();
  return std::nullopt;
}

std::string readDataFile(const std::string& name) {
  auto path = findDataFile(name);
  // The use of *path below relies on raiseFileFailure not returning.
  if (!path) raiseFileFailure(failure::kFileNotFound, name);
  std::ifstream in(*path, std::ios::binary);
  if (!in) raiseFileFailure(failure::kPathFileAccess, name, *path);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) raiseFileFailure(failure::kPathFileAccess, name, *path);
  return buffer.str();
}
