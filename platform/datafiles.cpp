/*
 * Finds data files by name and hands them out either as a string or as a read-only memory mapping.
 * Both ways go through findDataFile, which tries the current directory and then the data directory
 * held in directorySlot. That directory starts as one found from the program's location or the
 * built-in default, and setDataDirectory replaces it and raises a change count.
 */
#include "platform/datafiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/failure.h"

namespace {

namespace fs = std::filesystem;

// The file that tells a data directory from any other folder.
const char kMarkerFile[] = "ASTRING.TXT";

bool holdsData(const fs::path& directory) {
  std::error_code ec;
  return fs::is_regular_file(directory / kMarkerFile, ec);
}

// The built-in path is used only when no marker file is found beside the program.
std::string defaultDirectory() {
  if (auto beside = dataDirectoryBesideProgram()) return *beside;
  return TOLMERA_DEFAULT_DATA_DIR;
}

std::string& directorySlot() {
  // Worked out once, at the first call, and kept until setDataDirectory assigns a new value.
  static std::string dir = defaultDirectory();
  return dir;
}

unsigned directoryChanges = 0;

}  // namespace

std::optional<std::string> dataDirectoryBesideProgram(const std::string& exe) {
  std::error_code ec;
  // Follows symbolic links, so a link to the program leads to the data beside the real file.
  const fs::path program = fs::canonical(exe, ec);
  if (ec) return std::nullopt;
  const fs::path bin = program.parent_path();
  // Installed: PREFIX/bin/tolmera and PREFIX/share/tolmera; a build (also
  // one moved elsewhere): build/tolmera and build/data.
  for (const fs::path& candidate : {bin.parent_path() / "share" / "tolmera", bin / "data"}) {
    // For /usr/bin/tolmera this tries /usr/share/tolmera first, then /usr/bin/data.
    if (holdsData(candidate)) return candidate.string();
  }
  return std::nullopt;
}

void setDataDirectory(const std::string& directory) {
  directorySlot() = directory;
  ++directoryChanges;
}
unsigned dataDirectoryChanges() { return directoryChanges; }
const std::string& dataDirectory() { return directorySlot(); }

// Must list the same places in the same order as findDataFile searches them.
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
  // path is dereferenced next, so this relies on raiseFileFailure not returning.
  if (!path) raiseFileFailure(failure::kFileNotFound, name);
  std::ifstream in(*path, std::ios::binary);
  if (!in) raiseFileFailure(failure::kPathFileAccess, name, *path);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) raiseFileFailure(failure::kPathFileAccess, name, *path);
  return buffer.str();
}

MappedDataFile::MappedDataFile(MappedDataFile&& other) noexcept
    : data_(other.data_), size_(other.size_), path_(std::move(other.path_)) {
  // The source gives up the mapping, or both destructors would unmap it.
  other.data_ = nullptr;
  other.size_ = 0;
}

MappedDataFile& MappedDataFile::operator=(MappedDataFile&& other) noexcept {
  // Without this test a self-move would unmap the very memory it keeps.
  if (this != &other) {
    if (data_ != nullptr) munmap(const_cast<unsigned char*>(data_), size_);
    data_ = other.data_;
    size_ = other.size_;
    path_ = std::move(other.path_);
    other.data_ = nullptr;
    other.size_ = 0;
  }
  return *this;
}

MappedDataFile::~MappedDataFile() {
  if (data_ != nullptr) munmap(const_cast<unsigned char*>(data_), size_);
}

std::optional<MappedDataFile> mapDataFile(const std::string& name) {
  const auto path = findDataFile(name);
  if (!path) return std::nullopt;
  const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  void* data = MAP_FAILED;
  // mmap rejects a length of zero, so an empty file leaves data at MAP_FAILED and ends as nothing.
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  // The mapping outlives the descriptor, so it can be closed whether or not mmap succeeded.
  close(fd);
  if (data == MAP_FAILED) return std::nullopt;
  MappedDataFile file;
  file.data_ = static_cast<const unsigned char*>(data);
  file.size_ = static_cast<std::size_t>(st.st_size);
  file.path_ = *path;
  return file;
}
