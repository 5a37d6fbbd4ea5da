// Where the program finds its read-only data files: the current directory
// first, then the data directory. The data directory is the one of --data
// DIR; without it, the installed one (PREFIX/share/tolmera beside the
// program's PREFIX/bin), else the data directory of the build the program
// was run from (beside the program, or where the build put it).
#pragma once

#include <optional>
#include <string>
#include <vector>

void setDataDirectory(const std::string& directory);
const std::string& dataDirectory();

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
