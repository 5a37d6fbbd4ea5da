// The words of a subcommand's command line (tolmera fix, tolmera plan):
// options with a value ("--name value" or "--name=value"), flags
// ("--help", "-h") and operands, read in one pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandWord {
  enum class Kind { Option, Flag, Operand } kind = Kind::Operand;
  std::string name;   // the option or flag ("--help" for "-h"), or the operand
  std::string value;  // an option's value
};

// The words of the arguments, or the fault of the first that cannot be read
// ("unknown option --x", "--x needs a value") in fault. valued: the options
// that take a value; "--help" and "-h" are the flags.
std::vector<CommandWord> splitCommandWords(const std::vector<std::string>& arguments,
                                           const std::vector<std::string>& valued, std::string& fault);

// A decimal number and nothing else ("12", "-4.5", ".5"), as the options
// take their numbers; nothing for any other text.
std::optional<double> decimalNumber(const std::string& text);
