// Every command that the README lists in its code blocks is run here, or the
// table below says why it is not; a command the table does not know fails
// the test, so the README and the test cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "run_script.h"

namespace {

namespace fs = std::filesystem;

// The lines of the README's code blocks that are commands.
std::vector<std::string> readmeCommands() {
  // A README that cannot be opened yields no lines, so the list comes back empty and the test
  // stops at its first assertion.
  std::ifstream in(std::string(TOLMERA_SOURCE_DIR) + "/README.md");
  std::vector<std::string> commands;
  bool inBlock = false;
  std::string line;
  while (std::getline(in, line)) {
    // A fence counts only at the start of a line, with or without a language name after it. Each
    // one flips the state, so an unpaired fence would swap prose and code for the rest of the
    // file.
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
      continue;
    }
    if (!inBlock) continue;
    // Other lines of a block, such as sample output, are passed over. A command that starts with
    // another word is seen by the test only once its start is listed here.
    for (const char* start : {"bash ", "build/", "cmake ", "printf ", "man "}) {
      if (line.rfind(start, 0) != 0) continue;
      // A trailing remark is cut at two blanks and a "#"; with one blank before it the "#" stays
      // in the command. With no remark, find gives npos and substr keeps the whole line.
      std::string command = line.substr(0, line.find("  #"));
      while (!command.empty() && command.back() == ' ') command.pop_back();
      commands.push_back(command);
    }
  }
  return commands;
}

// The README's command with "build" standing for this test's build
// directory.
std::string inThisBuild(std::string command) {
  const std::string build = TOLMERA_BUILD_DIR;
  for (std::size_t at = 0; (at = command.find("build/", at)) != std::string::npos;) {
    // Only a "build/" that begins a word is the build directory: in "example-build/example" the
    // character before it is "-", so the search moves on past it.
    if (at > 0 && command[at - 1] != ' ') {
      at += 6;
      continue;
    }
    command.replace(at, 6, build + "/");
    // The search goes on behind the inserted path, which may itself contain "build/" and would
    // otherwise be replaced again without end.
    at += build.size() + 1;
  }
  // Here "build" has no slash after it, so the loop above does not touch it.
  const std::string install = "cmake --install build ";
  if (command.rfind(install, 0) == 0) command = "cmake --install " + build + " " + command.substr(install.size());
  return command;
}

// Going through /bin/sh lets the README's quotes, "$HOME", "&&" and the redirections added below
// work as they do for a user.
ProcessResult shell(const std::string& command, const std::string& directory,
                    const std::vector<std::string>& environment = {}) {
  ProcessOptions options;
  options.directory = directory;
  options.environment = environment;
  options.limitSeconds = 120;
  return runProcess({"/bin/sh", "-c", command}, options);
}

// Commands that are not run here, and why.
struct NotRun {
  const char* command;
  const char* why;
};

// Entries are compared with the whole command, so a README line that gains an option no longer
// matches its entry. The last command is one string made of two adjacent literals.
const NotRun kNotRun[] = {
    {"bash scripts/run.sh", "starts the program in the terminal, and builds build/, which the running tests use"},
    {"bash scripts/test.sh", "is the command that runs this test"},
    {"bash scripts/bench_year.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/bench_peers.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/accuracy_peers.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/bench_almanac.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/bench_year.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/random_run.sh", "200 000 keys into the sanitized build, tens of minutes; its short run is RandomRun"},
    {"bash scripts/fuzz.sh", "needs clang and libFuzzer; scripts/test.sh runs it after the tests"},
    {"bash scripts/bench_calls.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/bench_engine.sh", "installs and runs the peer programs; a measurement, minutes long"},
    {"bash scripts/bench_memory.sh", "a measurement of ten-year runs, rebuilds build/ in release"},
    {"cmake -S docs/library -B example-build -DCMAKE_PREFIX_PATH=PREFIX && cmake --build example-build && "
     "example-build/example",
     "needs an installed PREFIX; library_install_test builds the example against one"},
};

// Each kind of command has a branch that ends in continue, so whatever reaches the bottom of the
// loop is unknown. A failed ASSERT ends the whole test, while a failed EXPECT lets the remaining
// commands run.
TEST(readme_test, every_command_of_the_readme_runs_or_says_why_not) {
  const std::vector<std::string> commands = readmeCommands();
  ASSERT_FALSE(commands.empty());
  // Carried from one turn of the loop to a later one: the README has to list the printf line
  // before the command that plays its keys.
  std::string sightScript;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const std::string& command = commands[i];
    SCOPED_TRACE(command);
    bool skipped = false;
    for (const NotRun& n : kNotRun) {
      if (command == n.command) {
        std::cout << "not run: " << command << ": " << n.why << "\n";
        skipped = true;
      }
    }
    if (skipped) continue;
    if (command.rfind("printf ", 0) == 0) {
      sightScript = command;  // the next command plays it
      continue;
    }
    if (command.rfind("build/tolmera --keys sight.txt", 0) == 0) {
      ASSERT_FALSE(sightScript.empty()) << "the key script is written first";
      const TempDirectory dir("tolmera-readme");
      // Both commands share one shell and one directory, so the relative sight.txt is found; "&&"
      // turns a failed printf into a failed status.
      const ProcessResult r = shell(sightScript + " && " + inThisBuild(command), dir.path().string());
      ASSERT_EQ(r.status, 0) << r.err;
      const std::vector<DumpedScreen> screens = splitScreens(readFileText((dir.path() / "sight-dump.txt").string()));
      ASSERT_FALSE(screens.empty());
      // The answer the README gives.
      EXPECT_TRUE(screens[0].contains("Observed altitude Ho   41°40.5'")) << screens[0].text();
      EXPECT_TRUE(screens[0].contains("Intercept  24.8 NM   Zn  171°33.0' toward the body")) << screens[0].text();
      continue;
    }
    if (command.rfind("cmake --install build --prefix \"$HOME/.local\"", 0) == 0) {
      const TempDirectory home("tolmera-readme");
      // HOME points at the temporary directory, so the shell expands "$HOME/.local" to a place
      // inside it and the user's own files are not touched.
      const ProcessResult r = shell(inThisBuild(command), home.path().string(), {"HOME=" + home.path().string()});
      ASSERT_EQ(r.status, 0) << r.err;
      for (const char* file : {".local/bin/tolmera", ".local/share/tolmera/ASTRING.TXT", ".local/share/man/man1/tolmera.1"}) {
        EXPECT_TRUE(fs::exists(home.path() / file)) << file;
      }
      continue;
    }
    if (command.rfind("man -l docs/tolmera.1", 0) == 0) {
      // The page's path is relative to the source tree, hence the directory. Only the exit status
      // is checked.
      const ProcessResult r = shell(command + " > /dev/null", TOLMERA_SOURCE_DIR, {"MANWIDTH=80"});
      EXPECT_EQ(r.status, 0) << r.err;
      continue;
    }
    if (command.rfind("build/tolmera almanac ", 0) == 0) {
      const TempDirectory dir("tolmera-readme");
      const ProcessResult r = shell(inThisBuild(command), dir.path().string());
      ASSERT_EQ(r.status, 0) << r.err;
      // The file of its --output: text pages of 2027, or a PDF.
      const std::size_t at = command.find("--output ") + 9;
      // The command must contain "--output ", whose 9 characters are skipped above. The name ends
      // at the next blank; when it is the last word, find gives npos and substr clips the count to
      // the end.
      const std::string output = command.substr(at, command.find(' ', at) - at);
      const std::string written = readFileText((dir.path() / output).string());
      // The length test comes first because size() - 4 would wrap around for a shorter name and
      // substr would throw.
      if (output.size() > 4 && output.substr(output.size() - 4) == ".pdf") {
        EXPECT_EQ(written.rfind("%PDF-", 0), 0u) << output;
      } else {
        EXPECT_NE(written.find("2027"), std::string::npos) << output;
      }
      continue;
    }
    // The day's work: each runs and prints its answer with the position's
    // letters (the figures are the commands' own tests').
    bool daysWork = false;
    // The blank after each word makes the whole word match, and means that the command has
    // arguments.
    for (const char* word : {"noon ", "polaris ", "compass ", "identify ", "sail "}) {
      daysWork = daysWork || command.rfind(std::string("build/tolmera ") + word, 0) == 0;
    }
    if (daysWork) {
      const TempDirectory dir("tolmera-readme");
      const ProcessResult r = shell(inThisBuild(command), dir.path().string());
      ASSERT_EQ(r.status, 0) << r.err;
      // The minutes sign followed by N or S ends a latitude; either hemisphere will do.
      EXPECT_TRUE(r.out.find("'N") != std::string::npos || r.out.find("'S") != std::string::npos) << r.out;
      continue;
    }
    if (command.rfind("build/tolmera plan ", 0) == 0) {
      const TempDirectory dir("tolmera-readme");
      const ProcessResult r = shell(inThisBuild(command) + " > plan.txt", dir.path().string());
      ASSERT_EQ(r.status, 0) << r.err;
      const std::string plan = readFileText((dir.path() / "plan.txt").string());
      EXPECT_NE(plan.find("Nautical twilight"), std::string::npos) << plan;
      EXPECT_NE(plan.find("Suggested (*):"), std::string::npos) << plan;
      continue;
    }
    // Compared whole, so this command with arguments of its own in the README would fall through
    // to the failure below.
    if (command == "build/bench/driver_bench") {
      if (!fs::exists(std::string(TOLMERA_BUILD_DIR) + "/bench/driver_bench")) {
        std::cout << "not run: " << command << ": this build was made without -DTOLMERA_BENCH=ON\n";
        continue;
      }
      // The very short minimum time only shows that the benchmarks run and exit with 0; the
      // timings are thrown away.
      const ProcessResult r = shell(inThisBuild(command) + " --benchmark_min_time=0.01 > /dev/null", TOLMERA_BUILD_DIR);
      EXPECT_EQ(r.status, 0) << r.err;
      continue;
    }
    // This does not end the test, so one run can name several unknown commands.
    ADD_FAILURE() << "a README command this test neither runs nor explains";
  }
}

}  // namespace
