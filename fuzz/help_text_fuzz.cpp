// The help reader and viewer over arbitrary help files and keys. The input
// is a key count byte (0 to 31), that many key bytes (a third of them the
// arrows and the page keys, the others as they are), and the contents of
// the help file. The view stays a window of at most 17 lines inside the
// text after every key; the viewer itself runs on the same file and keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui_settings.h"
#include "fuzz/fuzz_support.h"
#include "core/failure.h"
#include "platform/screen.h"
#include "screens/help_viewer.h"

namespace {

const int kScanCodes[] = {keys::kUp, keys::kDown, keys::kPageUp, keys::kPageDown, keys::kHome, keys::kEnd};

Key keyOf(std::uint8_t byte) {
  if (byte % 3 == 0) return extendedKey(kScanCodes[(byte / 3) % (sizeof kScanCodes / sizeof kScanCodes[0])]);
  return Key(1, static_cast<char>(byte));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t keyCount = std::min<std::size_t>(data[0] % 32, size - 1);
  const std::string_view contents = bytesOf(data + 1 + keyCount, size - 1 - keyCount);

  const std::vector<std::string> lines = readHelpLines(contents);
  FUZZ_CHECK(!lines.empty() && lines.back().empty());
  const int count = static_cast<int>(lines.size());
  HelpView view = initialHelpView(count);
  KeyScript script;
  for (std::size_t i = 0; i < keyCount; ++i) {
    const Key key = keyOf(data[1 + i]);
    script.push_back({false, key});
    const HelpView before = view;
    if (!applyHelpKey(lines, key, view)) {
      FUZZ_CHECK(view.topLine == before.topLine && view.lastLine == before.lastLine);
      continue;
    }
    FUZZ_CHECK(view.topLine >= 1 && view.topLine <= view.lastLine && view.lastLine <= count);
    FUZZ_CHECK(view.lastLine - view.topLine + 1 <= kHelpWindowLines);
  }

  script.push_back({false, Key(1, keys::kEscape)});
  fuzzDirectory();
  writeFuzzFile(helpFileName(Language::English), contents);
  uiSettings.language = Language::English;
  screen::reset();
  installFuzzKeys(script);
  try {
    showHelp(keyCount % 2 == 0 ? HelpStart::SightReduction : HelpStart::Top);
  } catch (const ProgramEnd&) {
  } catch (const RuntimeFailure&) {
  }
  return 0;
}
