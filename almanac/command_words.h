// The words of a subcommand's command line (tolmera fix, tolmera plan):
// options with a value ("--name value" or "--name=value"), flags
// ("--help", "-h") and operands, read in one pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// The word without the blanks and tabs around it.
std::string_view trimmedWord(std::string_view word);

// The most characters a number of a command line or a sight log may have;
// a longer one is refused whatever it holds.
inline constexpr std::size_t kLongestDecimalNumber = 32;

// A decimal number and nothing else ("12", "-4.5", ".5", "+7."), as the
// options and the sight log take their numbers: no exponent, no "nan" or
// "inf", at most kLongestDecimalNumber characters; nothing for any other
// text.
std::optional<double> decimalNumber(std::string_view text);
