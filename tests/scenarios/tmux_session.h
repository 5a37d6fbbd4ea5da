// A program run inside a detached tmux session of a given size, on a private
// tmux server (its own socket name, so that tests may run side by side):
// send it real key bytes, read its pane back, and after it has ended see
// what it left of the terminal.
//
//   if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
//   TmuxSession tmux(80, 25, {TOLMERA_BINARY});
//   ASSERT_TRUE(tmux.waitForText("Ephemeris"));
//   tmux.sendHex("1b 5b 41");                // Up, as xterm sends it
//   tmux.sendKeys({"Escape"});
//   ASSERT_TRUE(tmux.waitForEnd());
//   EXPECT_EQ(tmux.endStatus(), 0);
//   EXPECT_TRUE(tmux.terminalGivenBack());
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "support/temp_directory.h"

class TmuxSession {
 public:
  // True when a tmux binary is on PATH.
  static bool available() {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::istringstream dirs{std::string(path)};
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
      std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / "tmux";
      if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
  }

  // Starts `command` (program and arguments, no shell) in a session of
  // columns x rows, with extra NAME=VALUE entries in its environment.
  TmuxSession(int columns, int rows, const std::vector<std::string>& command,
              const std::vector<std::string>& environment = {}) {
    // A test run from inside tmux starts its own server all the same.
    unsetenv("TMUX");
    static std::atomic<int> counter{0};
    socket_ = "tolmera-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    directory_ = scratch_.string();
    // After the program: its status, the terminal modes, then a pause so
    // that the pane can still be read.
    std::string wrapper = directory_ + "/run.sh";
    std::ofstream(wrapper) << "#!/bin/sh\n"
                              "trap 'echo interrupted' INT\n"
                              "XDG_CONFIG_HOME='" << directory_ << "/.config'; export XDG_CONFIG_HOME\n"
                              "stty -a > '" << directory_ << "/stty-before.txt' 2>&1\n"
                              "\"$@\"\n"
                              "status=$?\n"
                              "stty -a > '" << directory_ << "/stty.txt' 2>&1\n"
                              "echo \"[program ended: $status]\"\n"
                              "echo \"$status\" > '" << directory_ << "/status.txt'\n"
                              "exec sleep 300\n";
    chmod(wrapper.c_str(), 0755);
    std::vector<std::string> argv = {"tmux", "-L", socket_, "-f", "/dev/null", "new-session", "-d",
                                     "-x", std::to_string(columns), "-y", std::to_string(rows), "-s", "t"};
    for (const std::string& e : environment) {
      argv.push_back("-e");
      argv.push_back(e);
    }
    argv.push_back(wrapper);
    for (const std::string& c : command) argv.push_back(c);
    started_ = runProcess(argv).status == 0;
  }

  ~TmuxSession() {
    if (started_) tmux({"kill-server"});
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool started() const { return started_; }

  // The pane as text, a row a line (with escape sequences for the
  // attributes when `attributes` is true).
  std::string capture(bool attributes = false) {
    std::vector<std::string> args = {"capture-pane", "-p", "-t", "t"};
    if (attributes) args.push_back("-e");
    return tmux(args).out;
  }
  std::vector<std::string> rows() {
    std::vector<std::string> lines;
    std::istringstream text(capture());
    std::string line;
    while (std::getline(text, line)) lines.push_back(line);
    return lines;
  }

  // Key names as tmux knows them ("Up", "Escape", "Enter", "C-c").
  void sendKeys(const std::vector<std::string>& names) {
    std::vector<std::string> args = {"send-keys", "-t", "t"};
    for (const std::string& n : names) args.push_back(n);
    tmux(args);
  }
  // Text typed as it is (UTF-8).
  void sendText(const std::string& text) { tmux({"send-keys", "-t", "t", "-l", text}); }
  // Raw bytes in hexadecimal, "1b 5b 41".
  void sendHex(const std::string& hexBytes) {
    std::vector<std::string> args = {"send-keys", "-t", "t", "-H"};
    std::istringstream bytes(hexBytes);
    std::string b;
    while (bytes >> b) args.push_back(b);
    tmux(args);
  }
  void resize(int columns, int rows) {
    tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y", std::to_string(rows)});
  }
  // From now on, every byte the pane's program writes is appended to the file.
  void recordOutput(const std::string& path) {
    tmux({"pipe-pane", "-o", "-t", "t", "cat >> '" + path + "'"});
  }
  // A tmux format of the pane, "#{alternate_on}", "#{cursor_flag}".
  std::string display(const std::string& format) {
    std::string out = tmux({"display-message", "-p", "-t", "t", format}).out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }

  // Waits (up to the limit) until the pane shows the text.
  bool waitForText(const std::string& text, int limitSeconds = 10) {
    return waitUntil([&] { return capture().find(text) != std::string::npos; }, limitSeconds);
  }
  // Waits (up to the limit) until the pane no longer shows the text.
  bool waitUntilGone(const std::string& text, int limitSeconds = 10) {
    return waitUntil([&] { return capture().find(text) == std::string::npos; }, limitSeconds);
  }
  // Waits until the program has ended and the wrapper has noted it.
  bool waitForEnd(int limitSeconds = 10) {
    return waitUntil([&] { return std::filesystem::exists(directory_ + "/status.txt") &&
                                  !readFileText(directory_ + "/status.txt").empty(); },
                     limitSeconds);
  }
  // The program's exit status (128 + n for signal n), -1 before its end.
  int endStatus() {
    std::string text = readFileText(directory_ + "/status.txt");
    return text.empty() ? -1 : std::atoi(text.c_str());
  }
  // The program's process (the child of the pane's wrapper), 0 if none.
  pid_t programPid() {
    std::string pane = display("#{pane_pid}");
    std::string children = readFileText("/proc/" + pane + "/task/" + pane + "/children");
    return static_cast<pid_t>(std::atoi(children.c_str()));
  }
  // After the end: the terminal modes the program left ("stty -a").
  std::string terminalModes() { return readFileText(directory_ + "/stty.txt"); }
  // The terminal modes before the program started.
  std::string terminalModesBefore() { return readFileText(directory_ + "/stty-before.txt"); }
  // After the end: primary screen, cursor shown, line editing and echo back.
  bool terminalGivenBack() {
    std::string modes = " " + terminalModes() + " ";
    for (char& c : modes) {
      if (c == '\n' || c == ';') c = ' ';
    }
    return display("#{alternate_on}") == "0" && display("#{cursor_flag}") == "1" &&
           modes.find(" icanon ") != std::string::npos && modes.find(" echo ") != std::string::npos &&
           modes.find(" icrnl ") != std::string::npos && modes.find(" isig ") != std::string::npos;
  }

 private:
  template <typename Test>
  static bool waitUntil(Test test, int limitSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (test()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return test();
  }

  ProcessResult tmux(std::vector<std::string> args) {
    std::vector<std::string> argv = {"tmux", "-L", socket_};
    for (std::string& a : args) argv.push_back(std::move(a));
    return runProcess(argv);
  }

  std::string socket_;
  TempDirectory scratch_{"tolmera-tmux"};
  std::string directory_;
  bool started_ = false;
};
