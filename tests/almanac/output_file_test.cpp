// The almanac's --output: a descriptor, a device or a pipe is written where
// it is (so that `--output /dev/stdout >> log` appends, and a pipe gets the
// pages), a file replaced keeps its mode, and a link another user planted
// in a shared sticky directory is refused instead of followed.
#include "almanac/output_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "almanac/almanac_command.h"
#include "support/temp_directory.h"

namespace {

const std::string kStarsHeader = "name,sha_deg,dec_deg,number";

// Runs a shell command line in which $T is the program; its status.
int shell(const TempDirectory& dir, const std::string& line) {
  const std::string command = "cd '" + dir.string() + "' && T='" TOLMERA_BINARY "' && " + line;
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(output_file_test, descriptors_and_pipes_are_written_as_they_are) {
  TempDirectory dir;
  const std::string stars = "$T almanac --from 2027-01-01 --days 1 --format csv --table stars --output ";
  dir.write("log", "earlier\n");
  ASSERT_EQ(shell(dir, stars + "/dev/stdout >> log && " + stars + "/proc/self/fd/1 >> log"), 0);
  ASSERT_EQ(shell(dir, stars + "/dev/stderr 2>> log"), 0);
  const std::string log = dir.read("log");
  EXPECT_EQ(log.rfind("earlier\n" + kStarsHeader + "\n", 0), 0u) << log.substr(0, 80);
  EXPECT_EQ(count(log, kStarsHeader), 3u);
  EXPECT_FALSE(std::filesystem::is_symlink(dir.file("log")));

  ASSERT_EQ(shell(dir, stars + "/dev/stdout | cat > piped.csv && " + stars + "/proc/self/fd/1 | cat >> piped.csv"), 0);
  EXPECT_EQ(count(dir.read("piped.csv"), kStarsHeader), 2u);
  // Standard output that is a file cut by the shell is written from its start.
  ASSERT_EQ(shell(dir, stars + "/dev/stdout > cut.csv"), 0);
  EXPECT_EQ(dir.read("cut.csv").rfind(kStarsHeader, 0), 0u);
}

TEST(output_file_test, a_replaced_file_keeps_its_mode) {
  TempDirectory dir;
  dir.write("pages.csv", "old\n");
  ::chmod(dir.file("pages.csv").c_str(), 0640);
  ::link(dir.file("pages.csv").c_str(), dir.file("other.csv").c_str());
  std::string error;
  ASSERT_TRUE(writeOutputFile(dir.file("pages.csv"), "new\n", error)) << error;
  struct stat status {};
  ASSERT_EQ(::stat(dir.file("pages.csv").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.read("pages.csv"), "new\n");
  // Replaced, not rewritten: the other name keeps the old file, as the help says.
  EXPECT_EQ(dir.read("other.csv"), "old\n");
  EXPECT_NE(almanacUsageText().find("is replaced by a new one of its mode, not rewritten"), std::string::npos);
  // A new file gets the mode the umask gives.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(writeOutputFile(dir.file("fresh.csv"), "x\n", error)) << error;
  ::umask(mask);
  ASSERT_EQ(::stat(dir.file("fresh.csv").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(output_file_test, a_link_planted_in_a_shared_directory_is_refused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  TempDirectory dir;
  const std::string shared = dir.file("shared");
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  dir.write("victim", "keep\n");
  const std::string link = shared + "/pages.csv";
  std::filesystem::create_symlink(dir.file("victim"), link);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  std::string error;
  EXPECT_FALSE(canWriteOutput(link, error));
  EXPECT_NE(error.find("symbolic link of another user in a shared directory"), std::string::npos) << error;
  EXPECT_FALSE(writeOutputFile(link, "new\n", error));
  EXPECT_EQ(dir.read("victim"), "keep\n");
  EXPECT_EQ(shell(dir, "$T almanac --days 1 --from 2027-01-01 --output shared/pages.csv 2>err.txt"), 2);
  EXPECT_NE(dir.read("err.txt").find("symbolic link of another user"), std::string::npos) << dir.read("err.txt");
  EXPECT_EQ(dir.read("victim"), "keep\n");
  // The user's own link there is followed.
  ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
  EXPECT_TRUE(writeOutputFile(link, "new\n", error)) << error;
  EXPECT_EQ(dir.read("victim"), "new\n");
}

}  // namespace
