// readNumber's number parsing over arbitrary typed text, and the line editor
// over arbitrary keys. The first byte picks the limits; the rest is the
// text, parsed as it stands, and then typed key by key (a 0 byte and the
// next one give an extended key) into readNumber, which ends when it takes
// a number, on Esc or when the keys run out, and never writes outside its
// field. A number taken must be the one the C library reads from the same
// text (a value below the smallest normal double may read as zero).
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "core/failure.h"
#include "platform/screen.h"
#include "ui/number_entry.h"

namespace {

struct Limits {
  double minimum, maximum;
};

const Limits kLimits[] = {
    {-kLargestTypedNumber, kLargestTypedNumber},
    {static_cast<double>(kFirstTypedYear), static_cast<double>(kLastTypedYear)},
    {-kLargestZoneHours, kLargestZoneHours},
    {-kLargestLatitude, kLargestLatitude},
    {-kLargestLongitude, kLargestLongitude},
    {0.0, kLargestHeight},
    {0.0, 0.0},
};

// The field of the prompt ends inside a box at this column.
constexpr int kFieldEnd = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const Limits& limits = kLimits[data[0] % (sizeof kLimits / sizeof kLimits[0])];
  const std::string_view text = bytesOf(data + 1, size - 1);

  const ParsedNumber parsed = parseNumber(text, limits.minimum, limits.maximum);
  if (parsed.verdict == NumberVerdict::Number) {
    FUZZ_CHECK(std::isfinite(parsed.value));
    FUZZ_CHECK(parsed.value >= limits.minimum && parsed.value <= limits.maximum);
    const std::string terminated(text);
    const double library = std::strtod(terminated.c_str(), nullptr);
    FUZZ_CHECK(parsed.value == library || (std::fabs(library) < DBL_MIN && parsed.value == 0.0));
  }
  FUZZ_CHECK(refusalText(parsed.verdict, Language::English) != nullptr);

  // The forms with digit pairs: total, and a value taken lies in its range.
  const ParsedNumber time = parseTimeOfDay(text);
  if (time.verdict == NumberVerdict::Number) FUZZ_CHECK(time.value >= 0.0 && time.value < kHoursPerDay);
  const ParsedNumber zone = parseZone(text);
  if (zone.verdict == NumberVerdict::Number) FUZZ_CHECK(std::fabs(zone.value) <= kLargestZoneHours);
  const ParsedNumber angle = parseDegreesMinutes(text, kLargestLatitude);
  if (angle.verdict == NumberVerdict::Number) FUZZ_CHECK(std::fabs(angle.value) <= kLargestLatitude);
  const ParsedNumber julianDay = parseJulianDay(text);
  if (julianDay.verdict == NumberVerdict::Number) {
    FUZZ_CHECK(julianDay.value >= kFirstJulianDay && julianDay.value < kEndJulianDay);
  }
  const ParsedDate date = parseDate(text);
  if (date.verdict == NumberVerdict::Number) {
    FUZZ_CHECK(date.date.year >= kFirstTypedYear && date.date.year <= kLastTypedYear);
    FUZZ_CHECK(date.date.month >= 1 && date.date.month <= 12 && date.date.day >= 1.0 && date.date.day <= 31.0);
  }

  screen::reset();
  screen::locate(12, 10);
  installFuzzKeys(keysFromBytes(text));
  try {
    const EntryFieldEnd fieldEnd(kFieldEnd);
    const double value = readNumber("?", limits.minimum, limits.maximum);
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(std::fabs(value) <= std::fmax(std::fabs(limits.minimum), std::fabs(limits.maximum)) + 1e-13);
  } catch (const ProgramEnd&) {
  } catch (const RuntimeFailure&) {
  } catch (const EntryCancelled&) {
  }
  // Nothing was written outside the field (the status rows are given back).
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = row == 12 ? kFieldEnd + 1 : 1; column <= kScreenColumns; ++column) {
      FUZZ_CHECK(screen::cellAt(row, column) == Cell{});
    }
  }
  return 0;
}
