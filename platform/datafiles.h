// Where the program finds its read-only data files: the current directory
// first, then the data directory. The data directory is the one of --data
// DIR; without it, the installed one (PREFIX/share/tolmera beside the
// program's PREFIX/bin), else the data directory of the build the program
// was run from (beside the program, or where the build put it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

void setDataDirectory(const std::string& directory);
const std::string& dataDirectory();
// Counts the changes of the data directory (setDataDirectory), so that what
// was found through the lookup can be looked for again after one.
unsigned dataDirectoryChanges();

// The data directory found from the program's own location (nothing when
// neither an installed nor a build's data directory is found there); `exe`
// is the program's path, by default /proc/self/exe.
std::optional<std::string> dataDirectoryBesideProgram(const std::string& exe = "/proc/self/exe");

// Path of a data file by its name, or nothing when neither place has it.
std::optional<std::string> findDataFile(const std::string& name);

// The places looked at for a data file, in order (for messages).
std::vector<std::string> dataFilePlaces(const std::string& name);

// The whole contents of a data file. Raises failure 53 when it is missing and
// 75 when it exists but cannot be read; both name the file.
std::string readDataFile(const std::string& name);

// A data file mapped read-only into memory, whole, for as long as the object
// lives (move-only).
class MappedDataFile {
 public:
  MappedDataFile() = default;
  MappedDataFile(MappedDataFile&& other) noexcept;
  MappedDataFile& operator=(MappedDataFile&& other) noexcept;
  MappedDataFile(const MappedDataFile&) = delete;
  MappedDataFile& operator=(const MappedDataFile&) = delete;
  ~MappedDataFile();

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  const std::string& path() const { return path_; }

 private:
  friend std::optional<MappedDataFile> mapDataFile(const std::string& name);
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::string path_;
};

// The data file of that name mapped, or nothing when it is missing, empty
// or cannot be mapped.
std::optional<MappedDataFile> mapDataFile(const std::string& name);
