// The key-script parser over arbitrary text: it hands back keys of one byte
// or extended keys of two, or refuses the script with KeyScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(bytesOf(data, size));
  try {
    const KeyScript script = parseKeyScript(text);
    FUZZ_CHECK(script.size() <= text.size());
    for (const ScriptStep& step : script) {
      if (step.dump) continue;
      FUZZ_CHECK(step.key.size() == 1 || (step.key.size() == 2 && step.key[0] == '\0'));
    }
  } catch (const KeyScriptError& error) {
    FUZZ_CHECK(error.what()[0] != '\0');
  }
  return 0;
}
