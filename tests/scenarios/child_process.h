// Runs a program with a fixed argument list (no shell) and collects its exit
// status and output; a program that runs past the limit is killed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_directory.h"

extern char** environ;

struct ProcessResult {
  int status = -1;     // exit status; 128 + n when ended by signal n; -1 when it could not run
  bool timedOut = false;
  std::string out;     // standard output
  std::string err;     // standard error
};

struct ProcessOptions {
  std::string directory;          // working directory (empty: this one)
  std::vector<std::string> environment;  // extra NAME=VALUE entries
  int limitSeconds = 60;
};

inline std::string readFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {}) {
  ProcessResult result;
  const TempDirectory output("tolmera-out");
  const std::string pattern = output.string();
  std::string outPath = pattern + "/out", errPath = pattern + "/err";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!options.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // A program run in its own directory keeps its settings and its sight log
  // there, never in the user's configuration or data directory; the given
  // entries come last and replace any of the same name.
  std::vector<std::string> extras;
  if (!options.directory.empty()) {
    extras.push_back("XDG_CONFIG_HOME=" + options.directory + "/.config");
    extras.push_back("XDG_DATA_HOME=" + options.directory + "/.local/share");
  }
  for (const std::string& extra : options.environment) extras.push_back(extra);
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    bool replaced = false;
    for (const std::string& extra : extras) replaced = replaced || nameOf(extra) == nameOf(*e);
    if (!replaced) envStrings.emplace_back(*e);
  }
  for (std::size_t i = 0; i < extras.size(); ++i) {
    bool later = false;
    for (std::size_t j = i + 1; j < extras.size(); ++j) later = later || nameOf(extras[j]) == nameOf(extras[i]);
    if (!later) envStrings.push_back(extras[i]);
  }
  std::vector<char*> env;
  for (const std::string& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);

  pid_t child = 0;
  int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.limitSeconds);
    int status = 0;
    for (;;) {
      pid_t done = waitpid(child, &status, WNOHANG);
      if (done == child) break;
      if (done < 0 && errno != EINTR) break;
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        result.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
  }
  result.out = readFileText(outPath);
  result.err = readFileText(errPath);
  return result;
}
