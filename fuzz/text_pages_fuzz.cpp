// The text-page reader and pager over arbitrary file contents and keys. The
// input is a key count byte (0 to 15), that many key bytes (0 a PgUp,
// 1 a PgDn, others as they are, see below), and the file contents. The
// pager shows the file as INTRO.TXT and ends at Esc, or when the keys run out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "core/failure.h"
#include "platform/screen.h"
#include "shell/text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t keyCount = std::min<std::size_t>(data[0] % 16, size - 1);
  const std::string_view contents = bytesOf(data + 1 + keyCount, size - 1 - keyCount);

  const std::vector<std::string> lines = splitTextLines(std::string(contents));
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 1;
  FUZZ_CHECK(total <= contents.size() + 1);

  KeyScript script;
  for (std::size_t i = 0; i < keyCount; ++i) {
    const std::uint8_t byte = data[1 + i];
    ScriptStep step;
    step.key = byte % 3 == 0 ? extendedKey(keys::kPageUp)
             : byte % 3 == 1 ? extendedKey(keys::kPageDown)
                             : Key(1, static_cast<char>(byte));
    script.push_back(step);
  }
  script.push_back({false, Key(1, keys::kEscape)});
  fuzzDirectory();
  writeFuzzFile("INTRO.TXT", contents);
  screen::reset();
  installFuzzKeys(script);
  try {
    showTextPages("INTRO.TXT");
  } catch (const ProgramEnd&) {
  } catch (const RuntimeFailure&) {
  }
  return 0;
}
