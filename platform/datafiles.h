// Where the program finds its read-only data files: the current directory
// first, then the data directory (--data DIR; by default the build's data
// directory).
#pragma once

#include <optional>
#include <string>

void setDataDirectory(const std::string& directory);
const std::string& dataDirectory();

// Path of a data file by its name, or nothing when neither place has it.
std::optional<std::string> findDataFile(const std::string& name);

// The whole contents of a data file. Raises failure 53 when it is missing and
// 75 when it exists but cannot be read.
std::string readDataFile(const std::string& name);
