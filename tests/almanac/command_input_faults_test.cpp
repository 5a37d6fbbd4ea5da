// The command-line front ends (tolmera fix, plan, almanac, and the program's
// own --help) against input and output that no real use gives but a user or
// a script can: numbers of thousands of digits, a sight log that is a
// directory, a dangling link, /dev/zero or standard input, output to a full
// disk, dates outside the span computed, a data directory that is not
// there. Each run must end with a refusal that names the cause, never a
// crash, a hang or status 0 for output that was lost.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/command_words.h"
#include "almanac/sight_log.h"
#include "engine/computed_dates.h"
#include "support/temp_directory.h"

namespace {

const std::string kHeader = std::string(kSightLogHeaderWithoutAir) + "\n";
const std::string kLongNumber(25000, '1');

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs the program with the arguments (each quoted for the shell) and what
// follows them in the shell (redirections), in dir.
Ran runProgram(const TempDirectory& dir, const std::vector<std::string>& arguments, const std::string& after = "") {
  std::string command = "cd '" + dir.string() + "' && '" TOLMERA_BINARY "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " " + after + " >'" + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
  if (after.find('>') != std::string::npos) {
    command = "cd '" + dir.string() + "' && '" TOLMERA_BINARY "'";
    for (const std::string& a : arguments) command += " '" + a + "'";
    command += " 2>'" + dir.file("err.txt") + "' " + after;
  }
  const int raw = std::system(command.c_str());
  Ran ran;
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  ran.out = dir.read("out.txt");
  ran.err = dir.read("err.txt");
  std::filesystem::remove(dir.file("out.txt"));
  return ran;
}

SightLog parse(const std::string& text) {
  return parseSightLog(
      text, [](std::string_view) { return std::optional<SightBody>(SightBody{}); },
      [](const SightBody&, const Instant&) { return std::string(); });
}

TEST(command_input_faults_test, numbers_of_any_length_are_read_without_recursion) {
  EXPECT_FALSE(decimalNumber(kLongNumber).has_value());
  EXPECT_FALSE(decimalNumber(std::string(kLongestDecimalNumber + 1, '1')).has_value());
  EXPECT_EQ(decimalNumber(std::string(kLongestDecimalNumber, '0')), 0.0);
  EXPECT_EQ(decimalNumber("-0.25"), -0.25);
  for (const char* bad : {"+", "+.", "1..2", "1.2.", "--1", "+-1", "1-"}) {
    EXPECT_FALSE(decimalNumber(bad).has_value()) << bad;
  }
  TempDirectory dir;
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"plan", "--lat", kLongNumber, "--lon", "0"}, "--lat \"1111111111111111111111111111111111111111...\": too long"},
      {{"plan", "--lat", "0", "--lon", kLongNumber}, "--lon \"1111111111111111111111111111111111111111...\": too long"},
      {{"fix", "log.csv", "--dr", kLongNumber + "," + kLongNumber}, "--dr: the latitude \"1111111111"},
      {{"fix", "log.csv", "--dr", "1," + kLongNumber + ",3"}, "a position is LAT,LON (one comma)"},
      {{"fix", "log.csv", "--course", kLongNumber, "--speed", "1"}, "--course takes"},
      {{"fix", "log.csv", "--speed", kLongNumber, "--course", "1"}, "--speed takes"},
      {{"fix", "log.csv", "--temperature", kLongNumber}, "--temperature takes"},
      {{"fix", "log.csv", "--pressure=" + kLongNumber}, "--pressure takes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Ran ran = runProgram(dir, c.arguments);
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err.substr(0, 200);
  }
}

// A field or a line longer than any sight needs is refused with its line
// number, and the message shows only the field's first characters.
TEST(command_input_faults_test, long_fields_and_lines_of_a_sight_log) {
  const std::string good = "2027-03-15T18:42:10Z,Sun,12,30,lower,,3\n";
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"2027-03-15T18:42:10Z,Sun," + std::string(100, '1') + ",30,lower,,3", "line 3: hs_deg \"1111111111"},
      {"2027-03-15T18:42:10Z,Sun,12," + std::string(33, '1') + ",lower,,3", "line 3: hs_min"},
      {std::string(200, 'x') + ",Sun,12,30,lower,,3", "line 3: utc \"xxxxxxxx"},
      {"2027-03-15T18:42:10Z,Sun,12,30,lower,,3" + std::string(kLongestSightLogLine, ' '), "line 3: the line has"},
      {"2027-03-15T18:42:10Z,Sun," + kLongNumber + ",30,lower,,3", "line 3: the line has 25037 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const SightLog log = parse(kHeader + good + c.line + "\n" + good);
    EXPECT_FALSE(log.ok);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind(c.message, 0), 0u) << log.errors[0];
    EXPECT_LT(log.errors[0].size(), 160u) << log.errors[0];
  }
  const SightLog header = parse(std::string(5000, 'u') + "\n" + good);
  ASSERT_EQ(header.errors.size(), 1u);
  EXPECT_EQ(header.errors[0].rfind("line 1: the line has 5000 characters", 0), 0u) << header.errors[0];

  TempDirectory dir;
  dir.write("long.csv", kHeader + "2027-03-15T18:42:10Z,Sun," + kLongNumber + ",0,lower,,3\n" + good);
  const Ran ran = runProgram(dir, {"fix", "long.csv", "--dr", "45,-30"});
  EXPECT_EQ(ran.status, 2);  // a bad log
  EXPECT_NE(ran.err.find("long.csv: line 2: the line has 25036 characters"), std::string::npos) << ran.err;
}

// Every failure to read the sight log names the file, the system's reason
// and what to do, with the status of a bad log (2); "-" is standard input.
TEST(command_input_faults_test, the_sight_log_that_cannot_be_read_says_why) {
  TempDirectory dir;
  std::filesystem::create_symlink("nowhere.csv", dir.file("dangling.csv"));
  std::filesystem::create_symlink("loop2.csv", dir.file("loop1.csv"));
  std::filesystem::create_symlink("loop1.csv", dir.file("loop2.csv"));
  std::filesystem::create_directory(dir.file("logs"));
  const struct {
    std::vector<std::string> arguments;
    std::string after;
    const char* message;
  } cases[] = {
      {{"fix", "nope.csv"}, "", "cannot read the sight log nope.csv: No such file or directory; give the path"},
      {{"fix", "dangling.csv"}, "", "cannot read the sight log dangling.csv: it is a symbolic link to a file that does not exist"},
      {{"fix", "loop1.csv"}, "", "cannot read the sight log loop1.csv: Too many levels of symbolic links"},
      {{"fix", "logs"}, "", "cannot read the sight log logs: Is a directory; give a sight log file"},
      {{"fix", "/dev/zero"}, "", "cannot read the sight log /dev/zero: it is larger than 10 MB"},
      {{"fix", "-"}, "</dev/null", "-: line 1: the log is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Ran ran = runProgram(dir, c.arguments, c.after);
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
  }
  // A log on standard input is read as a file is.
  dir.write("two.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n2026-03-21T20:40:00Z,Nowhere,20,0,,0,3\n");
  const Ran piped = runProgram(dir, {"fix", "-", "--dr", "45,-30"}, "<two.csv");
  EXPECT_EQ(piped.status, 2);
  EXPECT_NE(piped.err.find("-: line 3: body \"Nowhere\""), std::string::npos) << piped.err;
}

// Output that cannot be written (a full disk) ends with status 1 and a
// message, for the results and for the help texts alike.
TEST(command_input_faults_test, output_that_cannot_be_written_is_a_failure) {
  TempDirectory dir;
  dir.write("sights.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n2026-03-21T20:40:00Z,Procyon,40,0,,0,3\n");
  const std::vector<std::vector<std::string>> runs = {
      {"--help"},
      {"almanac", "--help"},
      {"plan", "--help"},
      {"fix", "--help"},
      {"plan", "--at", "2026-03-21T20:54:00Z", "--lat", "45", "--lon", "-30"},
      {"fix", "sights.csv", "--dr", "45,-30"},
      {"almanac", "--from", "2027-01-01", "--days", "1"},
  };
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(arguments.front() + " " + arguments.back());
    const Ran ran = runProgram(dir, arguments, ">/dev/full");
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("cannot write to standard output"), std::string::npos) << ran.err;
  }
}

// One span of dates for every front end, named in every refusal.
TEST(command_input_faults_test, one_span_of_dates_for_every_front_end) {
  EXPECT_EQ(computedDatesText(), "1600-01-01 to 2499-12-31");
  TempDirectory dir;
  dir.write("late.csv", kHeader + "2600-03-21T20:30:00Z,Sirius,20,0,,0,3\n2026-03-21T20:40:00Z,Procyon,40,0,,0,3\n");
  dir.write("early.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n1599-12-31T23:59:59Z,Procyon,40,0,,0,3\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {{"plan", "--at", "2500-01-01T00:00:00Z", "--lat", "45", "--lon", "-30"}, 2, "the date 2500-01-01 is outside"},
      {{"plan", "--at", "0001-06-01T00:00:00Z", "--lat", "45", "--lon", "-30"}, 2, "the date 0001-06-01 is outside"},
      {{"fix", "late.csv", "--dr", "45,-30"}, 2, "line 2: utc 2600-03-21T20:30:00Z: the date 2600-03-21 is outside"},
      {{"fix", "early.csv", "--dr", "45,-30"}, 2, "line 3: utc 1599-12-31T23:59:59Z: the date 1599-12-31 is outside"},
      {{"almanac", "--from", "2500-01-01"}, 2, "the date 2500-01-01 is outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Ran ran = runProgram(dir, c.arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find(computedDatesText()), std::string::npos) << ran.err;
  }
  // The edges themselves are computed.
  const Ran first = runProgram(dir, {"plan", "--at", "1600-01-01T00:00:00Z", "--lat", "45", "--lon", "-30"});
  EXPECT_EQ(first.status, 0) << first.err;
  const Ran last = runProgram(dir, {"plan", "--at", "2499-12-31T23:59:59Z", "--lat", "45", "--lon", "-30"});
  EXPECT_EQ(last.status, 0) << last.err;
}

// A data directory that is not there, or one without a file, is named with
// the reason and the way out, never as a bare failure number.
TEST(command_input_faults_test, data_directory_faults_name_the_cause) {
  TempDirectory dir;
  dir.write("sights.csv", kHeader + "2026-03-21T20:30:00Z,Sirius,20,0,,0,3\n2026-03-21T20:40:00Z,Procyon,40,0,,0,3\n");
  std::filesystem::create_directory(dir.file("empty"));
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {{"fix", "sights.csv", "--dr", "45,-30", "--data", "/nonexistent"}, 2,
       "data directory /nonexistent: No such file or directory"},
      {{"plan", "--lat", "45", "--lon", "-30", "--data", "/nonexistent"}, 2,
       "data directory /nonexistent: No such file or directory"},
      {{"fix", "sights.csv", "--dr", "45,-30", "--data", "empty"}, 1, "not found (in the current directory or empty)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Ran ran = runProgram(dir, c.arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find("run-time failure"), std::string::npos) << ran.err;
  }
}

}  // namespace
