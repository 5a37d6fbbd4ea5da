// The manual page's example of printing the daily summary into a file does
// what it says: its key script, run as the page gives it, appends the
// printed summary to the file named by --printer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "child_process.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

// The roff line as a shell reads it: "\-" is a "-".
std::string unescaped(std::string line) {
  for (std::size_t at = line.find("\\-"); at != std::string::npos; at = line.find("\\-", at)) line.erase(at, 1);
  return line;
}

TEST(manual_examples_test, the_printing_example_prints_the_summary_into_the_file) {
  std::istringstream manual(readFileText(std::string(TOLMERA_SOURCE_DIR) + "/docs/tolmera.1"));
  std::string line, script, command;
  while (std::getline(manual, line)) {
    if (line.rfind("printf '", 0) == 0 && line.find("> print.txt") != std::string::npos) script = line;
    if (line.rfind("tolmera \\-\\-keys print.txt", 0) == 0) command = unescaped(line);
  }
  ASSERT_FALSE(script.empty()) << "the example's key script";
  ASSERT_FALSE(command.empty()) << "the example's command";
  const TempDirectory home("tolmera-manual");
  ProcessOptions options;
  options.directory = home.path().string();
  options.environment = {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + (home.path() / ".config").string()};
  // The installed program is this build's; the clock pinned for a fixed day.
  const std::string run = script + " && " + std::string(TOLMERA_BINARY) + command.substr(std::string("tolmera").size()) +
                          " --clock '2027-01-03 12:00:00'";
  const ProcessResult result = runProcess({"/bin/sh", "-c", run}, options);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string printed = readFileText((home.path() / "summary.txt").string());
  EXPECT_NE(printed.find("Sunday, Jan 03, 2027"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Sun    rise"), std::string::npos) << printed;
}

}  // namespace
