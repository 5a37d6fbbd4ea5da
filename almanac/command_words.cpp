/*
 * Splits a command line into flags, options with values and operands, and reads plain decimal
 * numbers from words. The splitter stops at the first fault and returns the words found so far, so
 * a caller must look at the fault before using them.
 */
#include "almanac/command_words.h"

#include <algorithm>
#include <charconv>

std::vector<CommandWord> splitCommandWords(const std::vector<std::string>& arguments,
                                           const std::vector<std::string>& valued, std::string& fault) {
  std::vector<CommandWord> words;
  fault.clear();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    if (name == "-h" || name == "--help") {
      words.push_back({CommandWord::Kind::Flag, "--help", {}});
      continue;
    }
    // A single dash does not make an option, so -5 stays an operand.
    if (name.rfind("--", 0) != 0) {
      words.push_back({CommandWord::Kind::Operand, name, {}});
      continue;
    }
    std::optional<std::string> value;
    // Only the first equals sign splits: --data=a=b has the value a=b, and --data= has an empty
    // value, which is not a missing one.
    const std::size_t equals = name.find('=');
    if (equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (std::find(valued.begin(), valued.end(), name) == valued.end()) {
      fault = "unknown option " + name;
      return words;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) {
        fault = name + " needs a value";
        return words;
      }
      // The next word is taken whatever it looks like, even --help, and the index moves past it.
      value = arguments[++i];
    }
    words.push_back({CommandWord::Kind::Option, name, *value});
  }
  return words;
}

std::string_view trimmedWord(std::string_view word) {
  const std::size_t first = word.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return word.substr(first, word.find_last_not_of(" \t") - first + 1);
}

std::optional<double> decimalNumber(std::string_view text) {
  // Scanned by hand, character by character: a pattern matcher that
  // recurses per character would overflow the stack on a long word.
  if (text.empty() || text.size() > kLongestDecimalNumber) return std::nullopt;
  // The sign is stepped over here and applied at the end, since from_chars does not accept a
  // leading plus.
  std::size_t i = text.front() == '+' || text.front() == '-' ? 1 : 0;
  const std::size_t start = i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses a lone point or sign, while 5. and .5 pass.
  if (digits == 0) return std::nullopt;
  double value = 0.0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return text.front() == '-' ? -value : value;
}
