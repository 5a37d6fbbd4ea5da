// The Debian package: cpack -G DEB in the build directory makes
// tolmera_<version>_<arch>.deb, which installs the program in /usr/bin, its
// data in /usr/share/tolmera and the compressed manual page, and declares
// the libraries the program is linked with; the program unpacked from it
// finds its data beside itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "child_process.h"
#include "run_script.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The paths a package holds, as dpkg-deb -c lists them ("./usr/bin/tolmera"),
// with the mode and owner of each.
std::map<std::string, std::string> packageContents(const std::string& listing) {
  std::map<std::string, std::string> files;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string mode, owner, size, date, time, path;
    words >> mode >> owner >> size >> date >> time >> path;
    files[path] = mode + " " + owner;
  }
  return files;
}

TEST(debian_package_test, cpack_makes_a_package_of_the_program_its_data_and_its_manual_page) {
  const ProcessResult arch = runProcess({"dpkg", "--print-architecture"});
  if (arch.status != 0) GTEST_SKIP() << "not a Debian system (no dpkg)";
  const std::string cpack = (fs::path(TOLMERA_CMAKE).parent_path() / "cpack").string();
  const TempDirectory out("tolmera-deb");
  const ProcessResult made = runProcess({cpack, "-G", "DEB", "-B", out.path().string(), "--config",
                                         std::string(TOLMERA_BUILD_DIR) + "/CPackConfig.cmake"});
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  const fs::path deb = out.path() / ("tolmera_" TOLMERA_VERSION "_" + trimmed(arch.out) + ".deb");
  ASSERT_TRUE(fs::exists(deb)) << made.out;

  // The control fields: name, version, architecture and the dependencies.
  const auto field = [&](const char* name) {
    const ProcessResult r = runProcess({"dpkg-deb", "-f", deb.string(), name});
    EXPECT_EQ(r.status, 0) << r.err;
    return trimmed(r.out);
  };
  EXPECT_EQ(field("Package"), "tolmera");
  EXPECT_EQ(field("Version"), TOLMERA_VERSION);
  EXPECT_EQ(field("Architecture"), trimmed(arch.out));
  const std::string depends = field("Depends");
  for (const char* library : {"libc6", "libncursesw6", "libtinfo6", "libcairo2", "libstdc++6", "fonts-dejavu-core"}) {
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in: " << depends;
  }
  EXPECT_NE(field("Description"), "");

  // What it installs: the program, every data file of the build, the manual
  // page compressed, and nothing outside /usr.
  const ProcessResult listing = runProcess({"dpkg-deb", "-c", deb.string()});
  ASSERT_EQ(listing.status, 0) << listing.err;
  const std::map<std::string, std::string> files = packageContents(listing.out);
  ASSERT_TRUE(files.count("./usr/bin/tolmera")) << listing.out;
  EXPECT_EQ(files.at("./usr/bin/tolmera"), "-rwxr-xr-x root/root");
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TOLMERA_BUILD_DIR) / "data")) {
    const std::string path = "./usr/share/tolmera/" + entry.path().filename().string();
    ASSERT_TRUE(files.count(path)) << path << "\n" << listing.out;
    EXPECT_EQ(files.at(path), "-rw-r--r-- root/root") << path;
  }
  EXPECT_TRUE(files.count("./usr/share/man/man1/tolmera.1.gz")) << listing.out;
  EXPECT_FALSE(files.count("./usr/share/man/man1/tolmera.1")) << listing.out;
  for (const auto& [path, mode] : files) EXPECT_EQ(path.rfind("./usr/", 0), 0u) << path;

  // Unpacked, the manual page is the one of the sources, and the program
  // runs from another directory with the data beside it.
  const TempDirectory root("tolmera-deb-root");
  const ProcessResult unpacked = runProcess({"dpkg-deb", "-x", deb.string(), root.path().string()});
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  const ProcessResult manual =
      runProcess({"gzip", "-d", "-c", (root.path() / "usr/share/man/man1/tolmera.1.gz").string()});
  ASSERT_EQ(manual.status, 0) << manual.err;
  EXPECT_EQ(manual.out, readFileText(std::string(TOLMERA_SOURCE_DIR) + "/docs/tolmera.1"));
  const TempDirectory elsewhere("tolmera-deb-run");
  std::ofstream(elsewhere.path() / "keys.txt") << "<Enter>NS<Dump>";
  ProcessOptions options;
  options.directory = elsewhere.path().string();
  const ProcessResult run = runProcess({(root.path() / "usr/bin/tolmera").string(), "--keys", "keys.txt", "--dump",
                                        "dump.txt", "--clock", "2026-03-20 12:00:00"},
                                       options);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<DumpedScreen> screens = splitScreens(readFileText((elsewhere.path() / "dump.txt").string()));
  ASSERT_FALSE(screens.empty());
  EXPECT_TRUE(screens[0].contains("Sun")) << screens[0].text();
}

}  // namespace
