/*
 * Hashes two byte strings as if joined, index file first.
 */
#include "bodies/ephemeris_file.h"

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t fold(std::uint64_t h, std::string_view bytes) {
  for (char c : bytes) {
    // Without the cast, a signed char holding 0x80 or more would sign-extend into the upper 56
    // bits.
    h ^= static_cast<unsigned char>(c);
    h *= kFnvPrime;
  }
  return h;
}

}  // namespace

std::uint64_t seriesFilesFingerprint(std::string_view indexFile, std::string_view termFile) {
  return fold(fold(kFnvOffset, indexFile), termFile);
}
