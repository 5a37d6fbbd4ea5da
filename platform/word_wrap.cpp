#include "platform/word_wrap.h"

#include <sstream>

std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width < 1) return lines;
  const std::size_t most = static_cast<std::size_t>(width);
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    while (word.size() > most) {
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(word.substr(0, most));
      word.erase(0, most);
    }
    if (word.empty()) continue;
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= most) {
      line += " " + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
