// Reading a command line against a table of options: "--name value",
// "--name=value" and flags, each at most once, with the faults a user can
// act on. The program's own options and `tolmera almanac` read theirs so.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct OptionSpec {
  const char* name;       // "--data", "-h"
  int id;                 // what the caller makes of it; two names may share one
  const char* valueName;  // shown in "needs a value: --data DIR"; empty for a flag
};

struct OptionGiven {
  int id = 0;
  std::size_t entry = 0;  // its place in the table
  std::string value;      // empty for a flag
};

// The options of the arguments in their order, or in fault the first
// fault: "unknown option --x (see PROGRAM --help)", "unexpected argument
// 'x' (see PROGRAM --help)", "option --x given twice", "option --x takes no
// value", "option --x needs a value: --x VALUE" (missing, empty, or the
// next word an option). program: "tolmera", "tolmera almanac".
std::vector<OptionGiven> readOptionTable(const std::vector<std::string>& arguments,
                                         const std::vector<OptionSpec>& table, const std::string& program,
                                         std::string& fault);
