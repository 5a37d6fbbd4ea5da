// The command line: every option with its value, and the faults it refuses
// with one line that names them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/datafiles.h"
#include "support/temp_directory.h"

namespace {

// Passes argument lists to parseCommandLine and examines the CommandLineResult: ok with the parsed
// line on success, or an error text on refusal. File arguments point into a TempDirectory made for
// the test, so readable, missing and unreadable files can be set up as needed. A last test builds
// small directory trees and asks dataDirectoryBesideProgram which data directory belongs to a
// program at a given path.
TEST(command_line_test, reads_every_option) {
  TempDirectory dir;
  // Gives three steps: the letter a, Enter and a dump. The line breaks and the comment line add
  // none, so the dump is at index 2.
  dir.write("keys.txt", "a<Enter>\n# note\n<Dump>");
  CommandLineResult r = parseCommandLine({"--keys", dir.file("keys.txt"), "--dump", dir.file("dump.txt"),
                                          "--clock", "2026-03-20 12:34:56", "--printer", dir.file("p.txt"),
                                          "--data", dir.path().string()});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.line.keysFile, dir.file("keys.txt"));
  EXPECT_EQ(r.line.dumpFile, dir.file("dump.txt"));
  EXPECT_EQ(r.line.printerFile, dir.file("p.txt"));
  EXPECT_EQ(r.line.dataDirectory, dir.path().string());
  ASSERT_TRUE(r.line.clock.has_value());
  EXPECT_EQ(r.line.clock->hour, 12);
  EXPECT_EQ(r.line.clock->second, 56);
  // Stops the test on a wrong size, since the next check indexes the script directly.
  ASSERT_EQ(r.line.script.size(), 3u);
  EXPECT_TRUE(r.line.script[2].dump);
  EXPECT_FALSE(std::filesystem::exists(dir.file("p.txt"))) << "checked, not created";
}

TEST(command_line_test, value_may_follow_an_equals_sign) {
  // The value is all that follows the equals sign, including the space between date and time,
  // because it arrives as a single argument.
  CommandLineResult r = parseCommandLine({"--clock=2026-01-02 03:04:05"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.line.clock->day, 2);
}

TEST(command_line_test, help_version_and_nothing) {
  EXPECT_TRUE(parseCommandLine({"--help"}).line.help);
  EXPECT_TRUE(parseCommandLine({"-h"}).line.help);
  EXPECT_NE(usageText().find("-h, --help"), std::string::npos);
  EXPECT_TRUE(parseCommandLine({"--version"}).line.version);
  // An empty command line is accepted, and an option that was not given stays an empty optional
  // rather than an empty string.
  CommandLineResult none = parseCommandLine({});
  EXPECT_TRUE(none.ok);
  EXPECT_FALSE(none.line.keysFile.has_value());
  EXPECT_NE(usageText().find("--keys FILE"), std::string::npos);
}

TEST(command_line_test, refuses_bad_command_lines_naming_the_fault) {
  TempDirectory dir;
  dir.write("keys.txt", "ab");
  dir.write("bad.txt", "a\n<Nope>");
  dir.write("locked.txt", "x");
  // Mode 0 makes the file unreadable for an ordinary user, but root can still open it. The check
  // on it is therefore kept out of the table and skipped when the effective user is root.
  chmod(dir.file("locked.txt").c_str(), 0);
  bool runningAsRoot = geteuid() == 0;
  struct Case {
    std::vector<std::string> arguments;
    std::string messagePart;
  };
  // Each case checks one part of a message, so bad.txt appears twice: once for the key name and
  // once for the line, which is 2 because <Nope> follows the first line break. An option followed
  // by another option counts as having no value. The directory "no" is never created, so
  // "no/../keys.txt" must be recognised as keys.txt although part of its path does not exist.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-k"}, "unknown option -k"},
      {{"--bogus=1"}, "unknown option --bogus"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--keys"}, "--keys needs a value"},
      {{"--keys", "--dump", "d"}, "--keys needs a value"},
      {{"--keys="}, "--keys needs a value"},
      {{"--clock"}, "--clock needs a value"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--data", "x", "--data", "y"}, "--data given twice"},
      {{"--keys", dir.file("missing.txt")}, "cannot read key script"},
      {{"--keys", dir.path().string()}, "is a directory"},
      {{"--keys", dir.file("bad.txt")}, "unknown key name <Nope>"},
      {{"--keys", dir.file("bad.txt")}, "line 2"},
      {{"--dump", dir.file("d.txt")}, "--dump needs --keys"},
      {{"--keys", dir.file("keys.txt"), "--dump", dir.file("no/d.txt")}, "cannot write dump file"},
      {{"--clock", "2026-02-30 00:00:00"}, "bad --clock value \"2026-02-30 00:00:00\""},
      {{"--clock", "tomorrow"}, "YYYY-MM-DD hh:mm:ss"},
      {{"--data", dir.file("nowhere")}, "data directory"},
      {{"--printer", dir.file("no/p.txt")}, "cannot write printer file"},
      {{"--printer", dir.path().string()}, "is a directory"},
      // The dump would overwrite the script it comes from.
      {{"--keys", dir.file("keys.txt"), "--dump", dir.file("keys.txt")}, "--dump and --keys name the same file"},
      {{"--keys", dir.file("keys.txt"), "--dump", dir.file("no/../keys.txt")}, "--dump and --keys name the same file"},
      // The report would be appended to the script or mixed into the dumps.
      {{"--keys", dir.file("keys.txt"), "--printer", dir.file("keys.txt")}, "--printer and --keys name the same file"},
      {{"--keys", dir.file("keys.txt"), "--dump", dir.file("d.txt"), "--printer", dir.file("./d.txt")},
       "--printer and --dump name the same file"},
  };
  for (const Case& c : cases) {
    CommandLineResult r = parseCommandLine(c.arguments);
    EXPECT_FALSE(r.ok) << c.messagePart;
    EXPECT_NE(r.error.find(c.messagePart), std::string::npos) << r.error;
    // The error must hold no line break at all, not even a trailing one.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
  }
  if (!runningAsRoot) {
    CommandLineResult r = parseCommandLine({"--keys", dir.file("locked.txt")});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Permission denied"), std::string::npos) << r.error;
  }
}

}  // namespace

// The data directory found from the program's own place: the installed
// layout (PREFIX/bin, PREFIX/share/tolmera), else a build's (data beside
// the program), else none.
TEST(DataDirectoryBesideProgram, installed_then_build_layout) {
  namespace fs = std::filesystem;
  // Three places for a program: prefix has share/tolmera one level above bin, build has data next
  // to the program, and bare has neither.
  const TempDirectory layout("tolmera-layout");
  const fs::path& root = layout.path();
  fs::create_directories(root / "prefix/bin");
  fs::create_directories(root / "prefix/share/tolmera");
  fs::create_directories(root / "build/data");
  fs::create_directories(root / "bare");
  // The programs are empty files, since only their location matters to the lookup.
  for (const char* exe : {"prefix/bin/tolmera", "build/tolmera", "bare/tolmera"}) std::ofstream(root / exe) << "";
  // Both data directories get an ASTRING.TXT; the bare layout gets no data file.
  for (const char* data : {"prefix/share/tolmera/ASTRING.TXT", "build/data/ASTRING.TXT"}) std::ofstream(root / data) << "";
  // The expected path is canonical, so the result must match with symbolic links and ".." steps
  // resolved, even if the temporary directory is itself reached through a link.
  EXPECT_EQ(dataDirectoryBesideProgram((root / "prefix/bin/tolmera").string()),
            fs::canonical(root / "prefix/share/tolmera").string());
  // Seen from build/tolmera, the installed layout would be share/tolmera directly under the root,
  // which was not created, so the data directory beside the program is the answer.
  EXPECT_EQ(dataDirectoryBesideProgram((root / "build/tolmera").string()), fs::canonical(root / "build/data").string());
  EXPECT_EQ(dataDirectoryBesideProgram((root / "bare/tolmera").string()), std::nullopt);
}
