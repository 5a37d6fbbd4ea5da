// The UI string item parser over arbitrary file contents: every item read
// moves the position forward and never past the end, and the whole table
// parses in both languages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "ui/ui_strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents = bytesOf(data, size);
  std::size_t position = 0;
  while (position < contents.size()) {
    const std::size_t before = position;
    const std::string item = readUiItem(contents, position);
    FUZZ_CHECK(position > before);
    FUZZ_CHECK(position <= contents.size());
    FUZZ_CHECK(item.size() <= position - before);
  }
  std::size_t atEnd = contents.size();
  FUZZ_CHECK(readUiItem(contents, atEnd).empty());
  for (Language language : {Language::English, Language::French}) {
    const UiStringTable table = parseUiStrings(contents, language);
    std::size_t total = 0;
    for (const std::string& text : table) total += text.size();
    FUZZ_CHECK(total <= contents.size());
  }
  return 0;
}
