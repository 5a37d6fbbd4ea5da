// The subcommands' command-line words: options with a value in either form,
// the help flag in both spellings, operands, and the faults.
#include "almanac/command_words.h"

#include <gtest/gtest.h>

namespace {

TEST(command_words_test, options_flags_operands_and_faults) {
  struct Case {
    std::vector<std::string> arguments;
    // Compared only in rows whose fault is empty; the words listed beside "unknown option --lat"
    // are not checked.
    std::string words;  // kind letter, name and value of each word
    std::string fault;
  };
  // Names that take a value; --help is not among them, and -h must come back under the long name.
  const std::vector<std::string> valued = {"--at", "--format"};
  const Case cases[] = {
      {{"log.csv", "--at", "2027-01-01T00:00:00Z"}, "P:log.csv; O:--at=2027-01-01T00:00:00Z; ", ""},
      {{"--format=csv", "-h"}, "O:--format=csv; F:--help; ", ""},
      {{"--help", "--format="}, "F:--help; O:--format=; ", ""},
      {{"--at"}, "", "--at needs a value"},
      {{"--colour", "red"}, "", "unknown option --colour"},
      {{"--format", "csv", "--lat=1"}, "O:--format=csv; ", "unknown option --lat"},
  };
  for (const Case& c : cases) {
    std::string fault;
    const std::vector<CommandWord> words = splitCommandWords(c.arguments, valued, fault);
    std::string shown;
    for (const CommandWord& w : words) {
      const char kind = w.kind == CommandWord::Kind::Option ? 'O' : w.kind == CommandWord::Kind::Flag ? 'F' : 'P';
      // An option gets its "=" even with an empty value, so "--format=" shows as "O:--format=; ".
      shown += std::string(1, kind) + ":" + w.name + (w.kind == CommandWord::Kind::Option ? "=" + w.value : "") + "; ";
    }
    // front() needs at least one argument in every row.
    EXPECT_EQ(fault, c.fault) << c.arguments.front();
    if (c.fault.empty()) {
      EXPECT_EQ(shown, c.words) << c.arguments.front();
    }
  }
}

TEST(command_words_test, decimal_numbers_and_nothing_else) {
  // These values are exact in binary, so plain equality holds; an empty optional compares unequal.
  EXPECT_EQ(decimalNumber("12"), 12.0);
  EXPECT_EQ(decimalNumber("-4.5"), -4.5);
  EXPECT_EQ(decimalNumber(".5"), 0.5);
  EXPECT_EQ(decimalNumber("+7."), 7.0);
  // strtod would read a number from the start of "1,5", "12N", "1e3" and " 3"; here the whole text
  // must be plain decimal.
  for (const char* bad : {"", "1,5", "12N", "1e3", "-", ". ", " 3"}) EXPECT_FALSE(decimalNumber(bad).has_value()) << bad;
}

}  // namespace
