// The sight log's file: where it lives by the environment, a first append
// that makes the directory and the header, appends that keep every line,
// a tail cut short dropped before the next line, and a whole replacement.
#include "platform/sight_log_file.h"

#include <string>

#include <gtest/gtest.h>

#include "support/environment.h"
#include "support/temp_directory.h"

namespace {

TEST(sight_log_file_test, path_by_the_environment) {
  struct Case {
    std::optional<std::string> dataHome, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data", "/home/ann", "/data/tolmera/sights.csv"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/tolmera/sights.csv"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/tolmera/sights.csv"},  // not absolute: ignored
      {std::nullopt, std::nullopt, "sights.csv"},
      {"", "", "sights.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(sightLogPath(), c.expected);
  }
}

TEST(sight_log_file_test, appends_whole_lines) {
  TempDirectory dir;
  const std::string path = dir.file("deep/tolmera/sights.csv");
  const std::string file = "deep/tolmera/sights.csv";
  ASSERT_EQ(appendSightLogLine(path, "h1,h2", "a,1"), "");
  ASSERT_EQ(appendSightLogLine(path, "h1,h2", "b,2"), "");
  EXPECT_EQ(dir.read(file), "h1,h2\na,1\nb,2\n");
  // A write cut short left half a line: it goes before the next one.
  dir.write(file, "h1,h2\na,1\nb,");
  ASSERT_EQ(appendSightLogLine(path, "h1,h2", "c,3"), "");
  EXPECT_EQ(dir.read(file), "h1,h2\na,1\nc,3\n");
  // Only a header cut short: the file starts again.
  dir.write(file, "h1");
  ASSERT_EQ(appendSightLogLine(path, "h1,h2", "d,4"), "");
  EXPECT_EQ(dir.read(file), "h1,h2\nd,4\n");
  ASSERT_EQ(replaceSightLogFile(path, "h1,h2\n"), "");
  EXPECT_EQ(dir.read(file), "h1,h2\n");
  // A directory where the file should be: the reason names the path.
  const std::string blocked = dir.file("deep");
  const std::string fault = appendSightLogLine(blocked, "h", "x");
  EXPECT_NE(fault.find(blocked), std::string::npos) << fault;
}

}  // namespace
