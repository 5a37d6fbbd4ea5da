// Helpers of the formatting tests: capture what the print operations write,
// and spell expected texts with "␣" for a space and UTF-8 for code page 437.
#pragma once

#include <functional>
#include <string>

#include "platform/cp437.h"
#include "ui/text_output.h"

namespace format_test {

// Expected text: "␣" stands for a space; other characters are UTF-8.
inline std::string expected(const std::string& spelled) {
  std::string out;
  const std::string visibleSpace = "\u2423";
  for (std::size_t i = 0; i < spelled.size();) {
    if (spelled.compare(i, visibleSpace.size(), visibleSpace) == 0) {
      out += ' ';
      i += visibleSpace.size();
    } else {
      out += spelled[i++];
    }
  }
  return out;
}

// Runs a print operation with the output captured; the result in UTF-8.
inline std::string captured(const std::function<void()>& print) {
  std::string text;
  {
    TextOutput output([&text](const std::string& s) { text += s; });
    print();
  }
  return cp437::toUtf8(text);
}

}  // namespace format_test
