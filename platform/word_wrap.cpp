/*
 * Breaks text into rows, each taking as many whole words as fit; wrapWords first squeezes
 * whitespace to single blanks, then leaves the cutting to wrapAtBlanks.
 */
#include "platform/word_wrap.h"

#include <algorithm>
#include <sstream>

std::vector<std::string> wrapAtBlanks(const std::string& text, std::size_t firstWidth, std::size_t restWidth) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (;;) {
    // At least 1: a zero width would cut nothing off and loop for ever.
    const std::size_t width = std::max<std::size_t>(rows.empty() ? firstWidth : restWidth, 1);
    if (text.size() - start <= width) {
      rows.push_back(text.substr(start));
      return rows;
    }
    // The last blank that leaves the row at most width long (the blank
    // itself may stand just past it); none: the word is cut.
    std::size_t cut = text.rfind(' ', start + width);
    std::size_t next = 0;
    // At width 2, "aa bbb" breaks at blank 2, giving "aa"; "bbb" has no blank after its start, so
    // it becomes "bb" and "b".
    if (cut == std::string::npos || cut <= start) {
      cut = start + width;
      next = cut;
    } else {
      next = cut + 1;
      while (cut > start && text[cut - 1] == ' ') --cut;
    }
    rows.push_back(text.substr(start, cut - start));
    start = next;
    while (start < text.size() && text[start] == ' ') ++start;
    // Only blanks were left, so no empty row is added.
    if (start >= text.size()) return rows;
  }
}

std::vector<std::string> wrapWords(const std::string& text, int width) {
  if (width < 1) return {};
  std::istringstream words(text);
  std::string word;
  std::string joined;
  while (words >> word) joined += (joined.empty() ? "" : " ") + word;
  // For empty text wrapAtBlanks would return one empty row, not none.
  if (joined.empty()) return {};
  const auto most = static_cast<std::size_t>(width);
  return wrapAtBlanks(joined, most, most);
}
