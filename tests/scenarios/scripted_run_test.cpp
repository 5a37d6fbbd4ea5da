// The real program on its command line and in scripted mode: exit statuses,
// one-line complaints, and the dump format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "run_script.h"

namespace {

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(scripted_run_test, version_and_help_end_with_status_0) {
  ProcessResult version = runProcess({TOLMERA_BINARY, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tolmera ") + TOLMERA_VERSION + "\n");
  ProcessResult help = runProcess({TOLMERA_BINARY, "--help"});
  EXPECT_EQ(help.status, 0);
  // The version text above must match to the last newline, while the help is only searched for
  // these parts, so its wording and order can change freely.
  for (const char* option : {"--keys FILE", "--dump FILE", "--clock", "--printer FILE", "--data DIR", "<lt>"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

TEST(scripted_run_test, bad_command_lines_get_one_line_and_status_2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string messagePart;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--keys"}, "--keys needs a value"},
      {{"--keys", "/nonexistent/keys.txt"}, "cannot read key script /nonexistent/keys.txt"},
      {{"--clock", "2026-13-01 00:00:00"}, "bad --clock value"},
      {{"--data", "/nonexistent"}, "data directory /nonexistent does not exist"},
      {{"--dump", "d.txt"}, "--dump needs --keys"},
      {{}, "must be a terminal"},  // standard input is /dev/null here
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {TOLMERA_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ProcessResult r = runProcess(argv);
    EXPECT_EQ(r.status, 2) << c.messagePart;
    // Exactly one newline, so neither a second line nor an unterminated message passes.
    EXPECT_EQ(lineCount(r.err), 1) << r.err;
    // rfind with start 0 can match only at position 0, which makes this a test of the prefix.
    EXPECT_EQ(r.err.rfind("tolmera: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.messagePart), std::string::npos) << r.err;
  }
}

// Dumps that cannot be written are an error, not a success without them.
TEST(scripted_run_test, a_dump_that_cannot_be_written_ends_with_status_1) {
  struct Case {
    std::vector<std::string> arguments;
    std::string messagePart;
  };
  const Case cases[] = {
      {{"--keys", "k.txt", "--dump", "/dev/full"}, "cannot write the screen dump to /dev/full: No space left on device"},
      {{"--keys", "k.txt"}, "cannot write the screen dump to standard output: No space left on device"},
  };
  for (const Case& c : cases) {
    // The shell takes the "sh" after the command text as $0, so "$@" begins at the program's path
    // and carries the arguments appended below. Standard output goes to /dev/full, where writes
    // fail for lack of space, and exec puts the program in the shell's place, so the status read
    // is the program's own.
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$@\" > /dev/full", "sh", TOLMERA_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const TempDirectory run("tolmera-full");
    const std::string dir = run.string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program starts. The arguments name it as plain k.txt, which works because the
    // run's directory is set to dir.
    std::ofstream(dir + "/k.txt") << "<Enter><Dump>";
    ProcessOptions processOptions;
    processOptions.directory = dir;
    ProcessResult r = runProcess(argv, processOptions);
    EXPECT_EQ(r.status, 1) << c.messagePart;
    EXPECT_NE(r.err.find("tolmera: " + c.messagePart), std::string::npos) << r.err;
  }
}

TEST(scripted_run_test, unknown_key_name_is_refused_before_the_run) {
  // The bad name stands on the third line, so the number expected below holds only if the "#
  // start" line is counted too.
  ScriptRun run = runScript("# start\n<Enter>\n<Down><PageDown>\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown key name <PageDown>"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_TRUE(run.screens.empty());
}

TEST(scripted_run_test, script_that_runs_out_ends_with_one_last_dump_and_status_0) {
  // The script has no <Dump>, so the single screen expected below can come only from the end of
  // the run.
  ScriptRun run = runScript("");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.screens.size(), 1u);
}

TEST(scripted_run_test, every_dump_is_25_rows_without_trailing_blanks_then_a_rule) {
  ScriptRun run = runScript("<Dump><Dump>");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 2u);
  for (const DumpedScreen& s : run.screens) {
    ASSERT_EQ(s.rows.size(), 25u);
    for (const std::string& row : s.rows) {
      EXPECT_TRUE(row.empty() || row.back() != ' ') << '"' << row << '"';
    }
  }
  EXPECT_EQ(run.screens[0].text(), run.screens[1].text()) << "no key between the two dumps";
  // A screen is 25 rows and its "----" line, 26 lines in all, so three screens make 78.
  // splitScreens drops rows after the last rule; this count would still notice them.
  EXPECT_EQ(lineCount(run.dumpText), 26 * static_cast<int>(run.screens.size()));
  EXPECT_EQ(run.dumpText.substr(run.dumpText.size() - 5), "----\n");
}

TEST(scripted_run_test, dumps_go_to_standard_output_without_dump_file) {
  const TempDirectory run("tolmera-run");
  const std::string pattern = run.string();
  // Writing an empty text still creates the file, which --keys must be able to read.
  std::ofstream(pattern + "/keys.txt") << "";
  ProcessOptions options;
  options.directory = pattern;
  // Started directly because runScript always passes --dump; the dumps are split from the captured
  // output instead.
  ProcessResult r = runProcess({TOLMERA_BINARY, "--keys", "keys.txt", "--clock", "2026-03-20 12:00:00",
                                "--printer", "p.txt"},
                               options);
  EXPECT_EQ(r.status, 0) << r.err;
  auto screens = splitScreens(r.out);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].rows.size(), 25u);
}

}  // namespace
