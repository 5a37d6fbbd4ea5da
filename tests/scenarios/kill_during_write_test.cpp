// Nothing lost: the program is killed (SIGKILL) at random moments while it
// writes the configuration over and over, from the options screen (the
// start-up choice switched between Y and S, and the height unit between
// metres and feet, which restarts the shell) and from the position dialog
// (the latitude switched between two values). After every kill SDATA3.DAT
// must hold one of the settings written, the old ones or new ones, never a
// damaged file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "configuration_file_check.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 60;
constexpr int kWritesPerRun = 40;

std::string doubleBytes(double value) {
  std::string bytes(8, '\0');
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

// The file the program finds at the start of every run.
std::string oldConfiguration() {
  return doubleBytes(2.5) + doubleBytes(3.0) + doubleBytes(-5.0) + doubleBytes(120.0) + "    SMEB" +
         std::string(32, '\0') + doubleBytes(0.8) + doubleBytes(1.2) + doubleBytes(1.5);
}

constexpr double kDegree = 0.017453292519943295;  // radians
constexpr double kLatitudeTolerance = 1e-9;       // radians

// Past the title screen, then the options screen opened (menu 4 "T", item
// "O") and closed with Enter again and again, each time with a change.
std::string optionsScript() {
  std::string keys = " ";
  for (int i = 0; i < kWritesPerRun / 4; ++i) keys += "TOY<Enter>TOS<Enter>TOP<Enter>TOM<Enter>";
  return keys;
}

// Past the title screen, then the position dialog (menu 1 "I", item "P")
// again and again, the latitude typed ("L") as 51 28' N or 12 30' S.
std::string positionScript() {
  std::string keys = " ";
  for (int i = 0; i < kWritesPerRun / 2; ++i) keys += "IPL51.28<Enter><Enter>IPL-12.30<Enter><Enter>";
  return keys;
}

// Starts the program in the directory; its output goes nowhere.
pid_t startProgram(const fs::path& dir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::vector<std::string> argv = {TOLMERA_BINARY, "--keys", "keys.txt", "--dump", "dump.txt",
                                   "--clock", "2026-03-20 12:00:00"};
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? child : -1;
}

bool sameExceptFlags(const ConfigurationContents& c, const ConfigurationContents& old) {
  return c.timeZone == old.timeZone && c.height == old.height && c.longitude == old.longitude;
}

// The settings the options screen may have left: the old ones with the
// start-up choice and the height unit each as before or switched.
bool isOptionsSettings(const ConfigurationContents& c, const ConfigurationContents& old) {
  static const std::set<std::string> kFlags = {"SMEB", "YMEB", "SPEB", "YPEB"};
  return sameExceptFlags(c, old) && c.latitude == old.latitude && kFlags.count(c.flags) == 1;
}

// The settings the position dialog may have left: the old ones with the old
// latitude or one of the two typed.
bool isPositionSettings(const ConfigurationContents& c, const ConfigurationContents& old) {
  const bool latitude = c.latitude == old.latitude ||
                        std::fabs(c.latitude - (51.0 + 28.0 / 60.0) * kDegree) < kLatitudeTolerance ||
                        std::fabs(c.latitude + 12.5 * kDegree) < kLatitudeTolerance;
  return sameExceptFlags(c, old) && c.flags == old.flags && latitude;
}

struct KillCase {
  const char* name;
  std::string (*script)();
  bool (*written)(const ConfigurationContents&, const ConfigurationContents&);
};

const KillCase kKillCases[] = {
    {"options screen", optionsScript, isOptionsSettings},
    {"position dialog", positionScript, isPositionSettings},
};

int leftoverFiles(const fs::path& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("SDATA3.DAT.", 0) == 0) ++count;
  }
  return count;
}

void killWhileWriting(const KillCase& c) {
  SCOPED_TRACE(c.name);
  const TempDirectory run("tolmera-kill");
  const fs::path& dir = run.path();
  std::ofstream(dir / "keys.txt", std::ios::binary) << c.script();
  const std::string oldBytes = oldConfiguration();
  const ConfigurationContents old = configurationContents(oldBytes);
  const std::string path = (dir / "SDATA3.DAT").string();

  // A whole run: how long the kills may wait, and proof that it writes.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << oldBytes;
  const auto began = std::chrono::steady_clock::now();
  const pid_t whole = startProgram(dir);
  ASSERT_GT(whole, 0);
  int status = 0;
  ASSERT_EQ(waitpid(whole, &status, 0), whole);
  const auto runTime = std::chrono::steady_clock::now() - began;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(configurationFault(path), "");
  EXPECT_TRUE(c.written(configurationContents(readFileText(path)), old));
  EXPECT_NE(readFileText(path), oldBytes);  // written: fresh fillers at least

  std::mt19937 generator(20261222);
  const auto runMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
  std::uniform_int_distribution<long long> delay(0, runMicroseconds);
  int killedMidWrite = 0, unchanged = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << oldBytes;
    const pid_t child = startProgram(dir);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(generator)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string fault = configurationFault(path);
    ASSERT_EQ(fault, "") << "kill " << kill;
    ASSERT_TRUE(fs::exists(path)) << "kill " << kill;
    EXPECT_TRUE(c.written(configurationContents(readFileText(path)), old))
        << "kill " << kill << ": flags " << configurationContents(readFileText(path)).flags;
    if (readFileText(path) == oldBytes) ++unchanged;
    // A new file that the kill left half written beside the old one.
    const int leftovers = leftoverFiles(dir);
    if (leftovers > 0) ++killedMidWrite;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().rfind("SDATA3.DAT.", 0) == 0) fs::remove(entry.path());
    }
  }
  std::cout << c.name << ": kills: " << kKills << ", during a write: " << killedMidWrite << ", before the first write: "
            << unchanged << "\n";
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(KillDuringWrite, TheConfigurationHoldsOldOrNewSettingsAfterAnyKill) {
  for (const KillCase& c : kKillCases) killWhileWriting(c);
}

}  // namespace
