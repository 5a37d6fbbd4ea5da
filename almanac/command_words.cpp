/*
 * Sorts raw arguments into options, flags and operands from left to right, stopping at the first
 * fault, so a caller must look at fault before using the words.
 */
#include "almanac/command_words.h"

#include <algorithm>
#include <regex>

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
    if (name.rfind("--", 0) != 0) {
      words.push_back({CommandWord::Kind::Operand, name, {}});
      continue;
    }
    std::optional<std::string> value;
    // The first equals sign splits, so "--data=a=b" keeps "a=b"; "--data=" counts as given, with
    // an empty value.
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
      // Taken whatever it looks like, so "--dr -33.5,151" works despite the dash.
      value = arguments[++i];
    }
    words.push_back({CommandWord::Kind::Option, name, *value});
  }
  return words;
}

std::optional<double> decimalNumber(const std::string& text) {
  // The whole text must match: "12kn" and "1e3" give nothing, where stod alone would read a
  // number.
  static const std::regex decimal(R"([+-]?(\d+(\.\d*)?|\.\d+))");
  if (!std::regex_match(text, decimal)) return std::nullopt;
  return std::stod(text);
}
