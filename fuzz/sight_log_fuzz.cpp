// The sight log of `tolmera fix` with arbitrary text (and the same text as
// one number of the command lines). The reader must end on
// any input and keep its promises: a log with errors gives no sights, each
// error names a line from 1 to the number of lines, a good log gives one
// line number per sight, rising, and every sight is one a sextant can give.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "almanac/command_words.h"
#include "almanac/sight_log.h"
#include "fuzz/fuzz_support.h"

namespace {

// A fixed resolver, so that the run reads no file: the Sun, the Moon and one
// star by any name that starts with their letter.
std::optional<SightBody> resolve(std::string_view name) {
  if (name.empty()) return std::nullopt;
  SightBody body;
  switch (name.front()) {
    case 'S': body.kind = SightBody::Kind::Sun; return body;
    case 'M': body.kind = SightBody::Kind::Moon; return body;
    case 'A': body.kind = SightBody::Kind::Star; return body;
    default: return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(bytesOf(data, size));
  // The same text as one number of a command line: read or refused, and a
  // number read is finite.
  const std::optional<double> number = decimalNumber(text);
  if (number) FUZZ_CHECK(std::isfinite(*number) && text.size() <= kLongestDecimalNumber);
  const SightLog log = parseSightLog(text, resolve, [](const SightBody&, const Instant&) { return std::string(); });
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (!log.ok) {
    FUZZ_CHECK(log.sights.empty());
    FUZZ_CHECK(!log.errors.empty());
    for (const std::string& error : log.errors) {
      FUZZ_CHECK(error.rfind("line ", 0) == 0);
      const int line = std::atoi(error.c_str() + 5);
      FUZZ_CHECK(line >= 1 && line <= lines);
    }
    return 0;
  }
  FUZZ_CHECK(log.errors.empty());
  FUZZ_CHECK(log.sights.size() == log.lineNumbers.size());
  for (std::size_t i = 0; i < log.sights.size(); ++i) {
    const Sight& s = log.sights[i];
    FUZZ_CHECK(std::isfinite(s.instant.julianDayUT()));
    FUZZ_CHECK(s.sextantAltitude >= 0.0 && s.sextantAltitude <= 1.5707963267948966 + 1e-12);
    FUZZ_CHECK(std::fabs(s.indexCorrection) <= 10.0 / 60.0 * 0.017453292519943295 + 1e-12);
    FUZZ_CHECK(s.heightOfEyeMetres >= 0.0 && s.heightOfEyeMetres <= 1000.0);
    FUZZ_CHECK(log.lineNumbers[i] >= 2 && log.lineNumbers[i] <= lines);
    if (i > 0) FUZZ_CHECK(log.lineNumbers[i] > log.lineNumbers[i - 1]);
  }
  return 0;
}
