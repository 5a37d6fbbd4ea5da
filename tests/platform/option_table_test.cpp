// Reading a command line against a table of options: both forms of a
// value, flags, and each fault in the words a user reads.
#include "platform/option_table.h"

#include <gtest/gtest.h>

namespace {

// The cases below run against this table. The third field is the word shown in the "needs a value"
// fault, and the rows where it is empty are flags that refuse a value. --help and -h share id 0,
// so giving both reads as "0= 0= ".
const std::vector<OptionSpec> kTable = {
    {"--help", 0, ""},
    {"-h", 0, ""},
    {"--days", 1, "N"},
    {"--data", 2, "DIR"},
};

TEST(option_table_test, values_flags_and_faults) {
  struct Case {
    std::vector<std::string> arguments;
    std::string read;  // id=value of each option read
    std::string fault;
  };
  // A word that is itself an option is not taken as a value: "--days --data x" faults on --days.
  const Case cases[] = {
      {{"--days", "3", "--data=/tmp"}, "1=3 2=/tmp ", ""},
      {{"-h", "--days=10"}, "0= 1=10 ", ""},
      {{"--help", "-h"}, "0= 0= ", ""},
      {{"--colour"}, "", "unknown option --colour (see prog --help)"},
      {{"-x"}, "", "unknown option -x (see prog --help)"},
      {{"extra"}, "", "unexpected argument 'extra' (see prog --help)"},
      {{"--days", "1", "--days", "2"}, "", "option --days given twice"},
      {{"--help=yes"}, "", "option --help takes no value"},
      {{"--days"}, "", "option --days needs a value: --days N"},
      {{"--days="}, "", "option --days needs a value: --days N"},
      {{"--days", "--data", "x"}, "", "option --days needs a value: --days N"},
      {{"--data", "-h"}, "", "option --data needs a value: --data DIR"},
  };
  for (const Case& c : cases) {
    std::string fault;
    const std::vector<OptionGiven> given = readOptionTable(c.arguments, kTable, "prog", fault);
    // front() needs at least one argument in each case.
    EXPECT_EQ(fault, c.fault) << c.arguments.front();
    // For a case with a fault, what was read is left unchecked.
    if (c.fault.empty()) {
      std::string read;
      // Each entry ends in a blank, so the expected text does too.
      for (const OptionGiven& g : given) read += std::to_string(g.id) + "=" + g.value + " ";
      EXPECT_EQ(read, c.read) << c.arguments.front();
    }
  }
}

}  // namespace
