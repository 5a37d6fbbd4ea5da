// The committed planet series files are the ones the generator in
// tools/vsop87 makes from the pinned astronomia package. Needs node and the
// package: installed in the build tree (build/vsop87/node_modules, as
// scripts/test.sh puts it) or in tools/vsop87/node_modules (npm ci there by
// hand); skipped where either is missing. The generator's scripts run from a
// copy beside the build's packages, so that the source tree gets nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(vsop87_generator_test, committed_files_are_what_the_generator_makes) {
  const fs::path tool = fs::path(TOLMERA_SOURCE_DIR) / "tools" / "vsop87";
  if (std::system("node --version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "node is not installed: cannot rerun tools/vsop87/generate.js";
  }
  const fs::path built = fs::path(TOLMERA_BUILD_DIR) / "vsop87" / "node_modules";
  const fs::path modules = fs::exists(built / "astronomia" / "package.json") ? built : tool / "node_modules";
  if (!fs::exists(modules / "astronomia" / "package.json")) {
    GTEST_SKIP() << "the astronomia package is not installed in " << built.string()
                 << " (scripts/test.sh installs it): cannot rerun the generator";
  }
  const TempDirectory generated("tolmera-vsop87");
  const fs::path& out = generated.path();
  const fs::path scripts = out / "tool";
  fs::create_directory(scripts);
  for (const auto& entry : fs::directory_iterator(tool)) {
    if (entry.path().extension() == ".js" || entry.path().filename() == "package.json") {
      fs::copy_file(entry.path(), scripts / entry.path().filename());
    }
  }
  fs::create_directory_symlink(modules, scripts / "node_modules");
  const std::string command = "node '" + (scripts / "generate.js").string() + "' --out '" +
                              out.string() + "' >'" + (out / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << fileBytes(out / "log.txt");
  for (const char* name : {"SDATA6.DAT", "SDATA5.DAT"}) {
    SCOPED_TRACE(name);
    const std::string made = fileBytes(out / name);
    const std::string committed = fileBytes(fs::path(TOLMERA_SOURCE_DIR) / "data" / name);
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made.size(), committed.size());
    EXPECT_TRUE(made == committed) << name << " differs from the generator's output";
  }
}

}  // namespace
