// The picture formatter with arbitrary pictures and values. The input is a
// picture length byte, the picture, and then values: a tag byte, even for a
// number (the next 8 bytes, any double, NaN and infinities included), odd
// for a text (of tag / 2 bytes). The first number is also printed in a plain
// field of n digit positions and m decimals (from the picture length) and
// read back: a value that fits must fill the field exactly and read back
// within half a unit of its last decimal.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "ui/formatting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t pictureLength = std::min<std::size_t>(data[0], size - 1);
  const std::string picture(bytesOf(data + 1, pictureLength));
  std::vector<PictureValue> values;
  std::size_t i = 1 + pictureLength;
  while (i < size && values.size() < 64) {
    const std::uint8_t tag = data[i++];
    if (tag % 2 == 0) {
      double value = 0.0;
      std::uint8_t bytes[8] = {};
      std::memcpy(bytes, data + i, std::min<std::size_t>(8, size - i));
      std::memcpy(&value, bytes, sizeof value);
      i = std::min(size, i + 8);
      values.emplace_back(value);
    } else {
      const std::size_t length = std::min<std::size_t>(tag / 2, size - i);
      values.emplace_back(std::string(bytesOf(data + i, length)));
      i += length;
    }
  }
  const std::string all = formatPicture(picture, values);
  // Each value prints in its field or, too wide, as "%" and its whole digits
  // (at most 309 + sign + decimals); the picture is repeated once per value.
  FUZZ_CHECK(all.size() <= (values.size() + 1) * (picture.size() + 700));
  for (const PictureValue& value : values) {
    const double* number = std::get_if<double>(&value);
    if (number == nullptr) continue;
    const int integerPositions = 1 + static_cast<int>(pictureLength % 7);
    const int decimals = static_cast<int>((pictureLength / 7) % 5);
    std::string field(static_cast<std::size_t>(integerPositions), '#');
    if (decimals > 0) field += "." + std::string(static_cast<std::size_t>(decimals), '#');
    const double v = *number;
    // Room for the sign and for a carry of the rounding.
    if (!std::isfinite(v) || std::fabs(v) >= std::pow(10.0, integerPositions - 1) - 1.0) break;
    const std::string shown = formatPicture(field, v);
    FUZZ_CHECK(shown.size() == field.size());
    const double back = std::strtod(shown.c_str(), nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    FUZZ_CHECK(std::fabs(back - v) <= halfUnit * (1.0 + 1e-9) + std::fabs(v) * 1e-15);
    if (back == 0.0) FUZZ_CHECK(shown.find('-') == std::string::npos);
    break;
  }
  if (!values.empty()) {
    if (const double* number = std::get_if<double>(&values.front())) {
      (void)formatPicture(picture, *number);
    } else {
      (void)formatPicture(picture, std::get<std::string>(values.front()));
    }
  }
  return 0;
}
