// Runs the Python tests of the star catalogue generator (tools/stars): the
// generator on small source excerpts, and the committed navigational stars
// against the independent J2000 list of python3-ephem. Skipped when there is
// no Python 3, or (second test) no python3-ephem.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr int kSkipped = 77;

// Debian's interpreter first: python3-ephem is installed for it.
std::string findPython() {
  if (access("/usr/bin/python3", X_OK) == 0) return "/usr/bin/python3";
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    std::string candidate = directory + "/python3";
    if (!directory.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

struct RunResult {
  int status = -1;
  std::string output;
};

RunResult runScript(const std::string& python, const std::string& mode) {
  const std::string source = TOLMERA_SOURCE_DIR;
  const std::string command = "'" + python + "' '" + source + "/tests/tools/star_generator_test.py' " +
                              mode + " '" + source + "' 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), count);
  }
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(star_generator, builds_the_star_files_from_source_excerpts) {
  const std::string python = findPython();
  if (python.empty()) GTEST_SKIP() << "no python3";
  const RunResult run = runScript(python, "fixtures");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(star_generator, navigational_stars_agree_with_an_independent_list) {
  const std::string python = findPython();
  if (python.empty()) GTEST_SKIP() << "no python3";
  const RunResult run = runScript(python, "ephem");
  if (run.status == kSkipped) GTEST_SKIP() << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  std::printf("%s", run.output.c_str());
}

}  // namespace
