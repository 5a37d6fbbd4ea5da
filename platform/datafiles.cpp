#include "platform/datafiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/failure.h"

namespace {
std::string& directorySlot() {
  static std::string dir = TOLMERA_DEFAULT_DATA_DIR;
  return dir;
}
}  // namespace

void setDataDirectory(const std::string& directory) { directorySlot() = directory; }
const std::string& dataDirectory() { return directorySlot(); }

std::optional<std::string> findDataFile(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_regular_file(name, ec)) return name;
  fs::path inData = fs::path(directorySlot()) / name;
  if (fs::is_regular_file(inData, ec)) return inData.string();
  return std::nullopt;
}

std::string readDataFile(const std::string& name) {
  auto path = findDataFile(name);
  if (!path) raiseFailure(failure::kFileNotFound, 0, name);
  std::ifstream in(*path, std::ios::binary);
  if (!in) raiseFailure(failure::kPathFileAccess, 0, name);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) raiseFailure(failure::kPathFileAccess, 0, name);
  return buffer.str();
}
