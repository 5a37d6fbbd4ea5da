// scripts/run.sh, the README's command that starts the program: it installs
// only what building and running needs (not the test tools), builds only
// the program and its data, and says nothing of the build when it goes
// well, so that the program's own output is all the user sees. The Debian
// tools and cmake are stand-ins here that write down how they were called.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

void writeTool(const TempDirectory& dir, const std::string& name, const std::string& body) {
  dir.write("bin/" + name, "#!/bin/sh\n" + body);
  ::chmod(dir.file("bin/" + name).c_str(), 0755);
}

TEST(run_command_test, installs_and_builds_only_what_running_needs_and_quietly) {
  TempDirectory dir;
  std::filesystem::create_directories(dir.file("bin"));
  std::filesystem::create_directories(dir.file("build"));
  const std::string calls = dir.file("calls.txt");
  // Nothing installed yet: every package is missing.
  writeTool(dir, "dpkg-query", "exit 1\n");
  writeTool(dir, "apt-get", "echo \"apt-get $*\" >> '" + calls + "'\n");
  writeTool(dir, "cmake",
            "echo \"cmake $*\" >> '" + calls + "'\n"
            "echo '[100%] Built target tolmera'\n");
  writeTool(dir, "nproc", "echo 2\n");
  writeTool(dir, "sudo", "exec \"$@\"\n");
  dir.write("build/tolmera", "#!/bin/sh\necho \"the program $*\"\n");
  ::chmod(dir.file("build/tolmera").c_str(), 0755);
  const std::string command = "PATH='" + dir.file("bin") + ":/usr/bin:/bin' TOLMERA_BUILD_DIR='" + dir.file("build") +
                              "' bash '" TOLMERA_SOURCE_DIR "/scripts/run.sh' --version >'" + dir.file("out.txt") +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir.read("out.txt");
  EXPECT_EQ(dir.read("out.txt"), "the program --version\n");
  const std::string called = dir.read("calls.txt");
  for (const char* needed : {"build-essential", "cmake", "libncurses-dev", "libcairo2-dev", "fonts-dejavu-core"}) {
    EXPECT_NE(called.find(needed), std::string::npos) << needed << "\n" << called;
  }
  for (const char* testOnly : {"libgtest-dev", "libbenchmark-dev", "tmux", "python3-ephem", "clang", "libclang-rt",
                               "man-db"}) {
    EXPECT_EQ(called.find(testOnly), std::string::npos) << testOnly << "\n" << called;
  }
  EXPECT_NE(called.find("--target tolmera tolmera_data"), std::string::npos) << called;
  // The full set of scripts/setup.sh, as the test command uses it, has the
  // manual page's formatter of the install test.
  const std::string full = "PATH='" + dir.file("bin") + ":/usr/bin:/bin' bash '" TOLMERA_SOURCE_DIR
                           "/scripts/setup.sh' >/dev/null 2>&1";
  ASSERT_EQ(std::system(full.c_str()), 0);
  EXPECT_NE(dir.read("calls.txt").find("man-db"), std::string::npos);
}

// scripts/test.sh installs the generator's npm package into the build
// tree, never into the source tree: run on a copy of the scripts with
// stand-ins for the Debian tools, cmake, ctest, npm and clang.
TEST(run_command_test, the_test_command_installs_npm_packages_into_the_build_tree) {
  namespace fs = std::filesystem;
  TempDirectory dir;
  const fs::path repo = dir.path() / "repo";
  fs::create_directories(repo / "scripts");
  fs::create_directories(repo / "tools" / "vsop87");
  fs::create_directories(dir.file("bin"));
  for (const char* script : {"test.sh", "setup.sh", "fuzz.sh"}) {
    fs::copy_file(fs::path(TOLMERA_SOURCE_DIR) / "scripts" / script, repo / "scripts" / script);
  }
  for (const char* file : {"package.json", "package-lock.json"}) {
    fs::copy_file(fs::path(TOLMERA_SOURCE_DIR) / "tools" / "vsop87" / file, repo / "tools" / "vsop87" / file);
  }
  const std::string calls = dir.file("calls.txt");
  writeTool(dir, "dpkg-query", "echo 'install ok installed'\n");
  for (const char* tool : {"ctest", "node"}) writeTool(dir, tool, "exit 0\n");
  writeTool(dir, "cmake", "while [ $# -gt 0 ]; do [ \"$1\" = -B ] && mkdir -p \"$2\"; shift; done\n");
  writeTool(dir, "clang++", "exit 1\n");
  writeTool(dir, "nproc", "echo 2\n");
  writeTool(dir, "npm",
            "echo \"npm $* in $(pwd)\" >> '" + calls + "'\n"
            "mkdir -p node_modules/astronomia && echo '{}' > node_modules/astronomia/package.json\n");
  const std::string command = "PATH='" + dir.file("bin") + ":/usr/bin:/bin' bash '" + (repo / "scripts/test.sh").string() +
                              "' >'" + dir.file("out.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir.read("out.txt");
  EXPECT_EQ(dir.read("calls.txt"), "npm ci --no-audit --no-fund in " + (repo / "build" / "vsop87").string() + "\n");
  EXPECT_FALSE(fs::exists(repo / "tools" / "vsop87" / "node_modules"));
  // A second run finds the package there and installs nothing.
  ASSERT_EQ(std::system(command.c_str()), 0) << dir.read("out.txt");
  EXPECT_EQ(dir.read("calls.txt"), "npm ci --no-audit --no-fund in " + (repo / "build" / "vsop87").string() + "\n");
}

}  // namespace
