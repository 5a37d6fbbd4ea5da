// The committed planet series files are the ones the generator in
// tools/vsop87 makes from the pinned astronomia package. Needs node and the
// package installed in tools/vsop87/node_modules (npm ci there), which
// scripts/test.sh installs; skipped where either is missing.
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
  if (!fs::exists(tool / "node_modules" / "astronomia" / "package.json")) {
    GTEST_SKIP() << "the astronomia package is not installed in " << (tool / "node_modules").string()
                 << " (run npm ci there): cannot rerun the generator";
  }
  const TempDirectory generated("tolmera-vsop87");
  const fs::path& out = generated.path();
  const std::string command = "node '" + (tool / "generate.js").string() + "' --out '" +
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
