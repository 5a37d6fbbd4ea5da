// Checks that a configuration file as found on disk is whole: twelve 8-byte
// records whose numbers are finite and in range and whose flag characters
// are the ones the program writes. Returns an empty text for a whole file
// (or for no file at all), else what is wrong with it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "child_process.h"

struct ConfigurationContents {
  double timeZone = 0.0, height = 0.0, latitude = 0.0, longitude = 0.0;
  std::string flags;  // characters 5 to 8 of record 5
  bool operator==(const ConfigurationContents&) const = default;
};

inline double configurationRecord(const std::string& bytes, int record) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) {
    bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>((record - 1) * 8 + i)]);
  }
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline ConfigurationContents configurationContents(const std::string& bytes) {
  ConfigurationContents c;
  c.timeZone = configurationRecord(bytes, 3);
  c.height = configurationRecord(bytes, 4);
  c.latitude = configurationRecord(bytes, 10);
  c.longitude = configurationRecord(bytes, 11);
  c.flags = bytes.substr(36, 4);
  return c;
}

inline std::string configurationFault(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  const std::string bytes = readFileText(path);
  if (bytes.size() != 96) return "size " + std::to_string(bytes.size()) + " bytes, not 96";
  const ConfigurationContents c = configurationContents(bytes);
  for (int record : {1, 2, 12}) {
    const double filler = configurationRecord(bytes, record);
    if (!(filler >= 1.0 && filler <= 6.0)) return "filler record " + std::to_string(record) + " out of range";
  }
  if (!(std::fabs(c.timeZone) <= 24.0)) return "time zone out of range";
  if (!(std::fabs(c.height) <= 1e7)) return "height out of range";
  if (!(std::fabs(c.latitude) <= 1.5707963267948966)) return "latitude out of range";
  if (!(std::fabs(c.longitude) <= 6.283185307179586)) return "longitude out of range";
  if (std::string("YS").find(c.flags[0]) == std::string::npos ||
      std::string("MP").find(c.flags[1]) == std::string::npos ||
      std::string("EF").find(c.flags[2]) == std::string::npos ||
      std::string("CB").find(c.flags[3]) == std::string::npos) {
    return "flags \"" + c.flags + "\" are not the program's";
  }
  return {};
}
