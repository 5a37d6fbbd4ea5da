// The settings file as the real program keeps it: a writable file in a
// directory where no new file can be made is still saved (in place), and a
// new file that a killed run left is removed at the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

// Twelve records: start-up choice S, metres, English, monochrome.
std::string oldSettings() {
  std::string bytes(96, '\0');
  bytes.replace(32, 8, "    SMEB");
  return bytes;
}

// The program and its data files copied where another user can read them:
// the checkout may lie in a directory only its owner enters (a fresh
// Debian's /root has mode 700).
class ProgramCopy {
 public:
  ProgramCopy() : dir_("tolmera-program") {
    fs::copy_file(TOLMERA_BINARY, dir_.file("tolmera"));
    fs::copy(fs::path(TOLMERA_BUILD_DIR) / "data", dir_.file("data"), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
      ::chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
    }
    ::chmod(dir_.file("tolmera").c_str(), 0755);
    ::chmod(dir_.string().c_str(), 0755);
  }
  std::string program() const { return dir_.file("tolmera"); }
  std::string data() const { return dir_.file("data"); }

 private:
  TempDirectory dir_;
};

// Runs the program in the directory on the keys (given as an argument, the
// key file lying elsewhere) as a user who is not root, so that the
// directory's permissions hold; that user runs a copy of the program and
// its data of its own.
ProcessResult runAsUser(const std::string& directory, const std::string& keysFile) {
  std::vector<std::string> argv;
  const bool root = ::geteuid() == 0;
  std::optional<ProgramCopy> copy;
  if (root) {
    copy.emplace();
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  }
  for (const std::string& a : {root ? copy->program() : std::string(TOLMERA_BINARY), std::string("--keys"), keysFile,
                               std::string("--clock"), std::string("2026-03-20 12:00:00")}) {
    argv.push_back(a);
  }
  if (root) {
    argv.push_back("--data");
    argv.push_back(copy->data());
  }
  ProcessOptions options;
  options.directory = directory;
  return runProcess(argv, options);
}

TEST(settings_file_test, a_writable_file_in_a_read_only_directory_is_saved_in_place) {
  const TempDirectory keys("tolmera-settings");
  const TempDirectory dir("tolmera-settings");
  const std::string keyFile = keys.string() + "/keys.txt";
  // Past the title, Tools, Options, Y (summary at start-up), Enter.
  std::ofstream(keyFile) << " TOY<Enter>";
  ::chmod(keys.string().c_str(), 0755);
  ::chmod(keyFile.c_str(), 0644);
  const std::string file = dir.string() + "/SDATA3.DAT";
  std::ofstream(file, std::ios::binary) << oldSettings();
  ::chmod(file.c_str(), 0666);
  ::chmod(dir.string().c_str(), 0555);
  const ProcessResult r = runAsUser(dir.string(), keyFile);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 96u);
  EXPECT_EQ(bytes.substr(36, 4), "YMEB");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.string()), fs::directory_iterator{}), 1);
}

TEST(settings_file_test, the_new_file_of_a_killed_run_is_removed_at_the_next_start) {
  const TempDirectory dir("tolmera-settings");
  std::ofstream(dir.string() + "/SDATA3.DAT", std::ios::binary) << oldSettings();
  std::ofstream(dir.string() + "/SDATA3.DAT.999999999.tmp", std::ios::binary) << "half";
  std::ofstream(dir.string() + "/keys.txt") << " ";
  ProcessOptions options;
  options.directory = dir.string();
  const ProcessResult r = runProcess({TOLMERA_BINARY, "--keys", "keys.txt", "--dump", "dump.txt"}, options);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir.string() + "/SDATA3.DAT.999999999.tmp"));
  EXPECT_TRUE(fs::exists(dir.string() + "/SDATA3.DAT"));
}

}  // namespace
