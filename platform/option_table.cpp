/*
 * Matches argument words against a caller's table and returns the options in the order given.
 * readOptionTable walks the words once, taking a value after '=' or from the next word, and
 * isOptionWord keeps it from swallowing a following option as that value. The first error fills
 * fault and ends the walk; options read before it are still returned, so a caller must look at
 * fault first.
 */
#include "platform/option_table.h"

#include <optional>

namespace {

// A word starting with -- counts whether known or not; a single-dash word counts only when the
// table has it, so -5 can be a value.
bool isOptionWord(const std::string& word, const std::vector<OptionSpec>& table) {
  if (word.rfind("--", 0) == 0) return true;
  for (const OptionSpec& spec : table) {
    if (word == spec.name) return true;
  }
  return false;
}

}  // namespace

std::vector<OptionGiven> readOptionTable(const std::vector<std::string>& arguments,
                                         const std::vector<OptionSpec>& table, const std::string& program,
                                         std::string& fault) {
  std::vector<OptionGiven> given;
  std::vector<bool> seen(table.size(), false);
  fault.clear();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string name = argument;
    std::optional<std::string> value;
    const std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      // Splitting at the first '=' lets the value hold more of them: --keys=a=b gives the value
      // a=b.
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    std::size_t entry = table.size();
    for (std::size_t k = 0; k < table.size(); ++k) {
      if (name == table[k].name) entry = k;
    }
    if (entry == table.size()) {
      fault = argument.rfind("-", 0) == 0 ? "unknown option " + name + " (see " + program + " --help)"
                                          : "unexpected argument '" + argument + "' (see " + program + " --help)";
      return given;
    }
    const OptionSpec& spec = table[entry];
    // Repeats are tracked per table entry, so two spellings that share an id may both appear.
    if (seen[entry]) {
      fault = std::string("option ") + spec.name + " given twice";
      return given;
    }
    seen[entry] = true;
    const bool takesValue = *spec.valueName != '\0';
    const std::string needs = std::string("option ") + spec.name + " needs a value: " + spec.name + " " + spec.valueName;
    if (!takesValue) {
      if (value) {
        fault = std::string("option ") + spec.name + " takes no value";
        return given;
      }
    } else if (!value) {
      if (i + 1 >= arguments.size() || isOptionWord(arguments[i + 1], table)) {
        fault = needs;
        return given;
      }
      value = arguments[++i];
    }
    // Catches both --keys= and an empty next word.
    if (takesValue && value->empty()) {
      fault = needs;
      return given;
    }
    given.push_back({spec.id, entry, value.value_or(std::string())});
  }
  return given;
}
