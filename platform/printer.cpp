#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>

#include "platform/cp437.h"
#include "core/failure.h"

extern char** environ;

namespace {

const char kFallbackFile[] = "PRINTER.TXT";
const char kSpooler[] = "lp";

struct PrinterState {
  std::string file;         // --printer FILE, or empty
  std::string spooledJob;   // bytes waiting for the spooler
};

PrinterState& state() {
  static PrinterState s;
  return s;
}

// Full path of the spooler when an executable of that name is on PATH.
std::optional<std::string> findSpooler() {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::istringstream list{std::string(path)};
  std::string dir;
  while (std::getline(list, dir, ':')) {
    std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / kSpooler;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
      return candidate.string();
    }
  }
  return std::nullopt;
}

// The system's reason, after the path, as the failure texts read it.
[[noreturn]] void raisePrinterFileFailure(const std::string& path) {
  raiseFileFailure(failure::kDeviceIo, path, path + ": " + std::strerror(errno));
}

void appendToFile(const std::string& path, const std::string& bytes) {
  const std::string text = printedText(bytes);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) raisePrinterFileFailure(path);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      const int writeErrno = errno;
      ::close(fd);
      errno = writeErrno;
      raisePrinterFileFailure(path);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) raisePrinterFileFailure(path);
}

[[noreturn]] void raiseSpoolerFailure(const std::string& what) {
  raiseFileFailure(failure::kDeviceIo, kSpooler, what);
}

using Clock = std::chrono::steady_clock;

constexpr int kDefaultSpoolerMilliseconds = 20000;
int spoolerMilliseconds = kDefaultSpoolerMilliseconds;

// Milliseconds left until the deadline, at least 0.
int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Hands one job to the spooler: runs it with a fixed argument list (no
// shell), the job on its standard input, its own messages discarded so that
// they do not land on the screen.
void spool(const std::string& spooler, const std::string& job) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) raiseSpoolerFailure("cannot reach the print spooler");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char name[] = "lp";
  char* argv[] = {name, nullptr};
  // The spooler runs in a process group of its own, so that stopping it at
  // the time limit stops whatever it started too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = 0;
  int spawned = posix_spawn(&child, spooler.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[0]);
  if (spawned != 0) {
    close(pipeFds[1]);
    raiseSpoolerFailure("cannot start the print spooler");
  }
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(spoolerMilliseconds);
  // A spooler that stops reading must not kill the program with SIGPIPE,
  // nor hold it: the pipe does not block, and the writes wait at most until
  // the deadline.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  fcntl(pipeFds[1], F_SETFL, fcntl(pipeFds[1], F_GETFL) | O_NONBLOCK);
  bool written = true;
  bool late = false;
  std::size_t done = 0;
  while (done < job.size()) {
    ssize_t n = write(pipeFds[1], job.data() + done, job.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd ready{pipeFds[1], POLLOUT, 0};
      const int left = millisecondsLeft(deadline);
      if (left == 0 || poll(&ready, 1, left) == 0) {
        late = true;
        written = false;
        break;
      }
      continue;
    }
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  close(pipeFds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) {
      status = -1;
      break;
    }
    if (late || millisecondsLeft(deadline) == 0) {
      // The spooler did not finish in time: it is stopped, and the job is
      // kept for a retry.
      late = true;
      kill(-child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (late) {
    raiseSpoolerFailure("it did not answer within " + std::to_string((spoolerMilliseconds + 999) / 1000) + " s");
  }
  if (!written || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    raiseSpoolerFailure("it refused the job");
  }
}

}  // namespace

std::string printedText(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c == '\r') continue;
    if (c < 0x20) {
      text += static_cast<char>(c);
    } else {
      cp437::appendUtf8(text, cp437::toUnicode(c));
    }
  }
  return text;
}

void printerGiveUpJob() { state().spooledJob.clear(); }

void setSpoolerTimeLimit(int milliseconds) { spoolerMilliseconds = milliseconds; }

std::string printerDestination() {
  const PrinterState& s = state();
  if (!s.file.empty()) return s.file;
  return findSpooler() ? kSpooler : kFallbackFile;
}

void setPrinterFile(const std::string& path) {
  state().file = path;
  state().spooledJob.clear();
}

void printerWrite(const std::string& bytes) {
  PrinterState& s = state();
  if (!s.file.empty()) {
    appendToFile(s.file, bytes);
  } else if (findSpooler()) {
    s.spooledJob += bytes;
  } else {
    appendToFile(kFallbackFile, bytes);
  }
}

void printerFlush() {
  PrinterState& s = state();
  if (s.spooledJob.empty()) return;
  auto spooler = findSpooler();
  std::string job;
  job.swap(s.spooledJob);
  if (!spooler) {
    appendToFile(kFallbackFile, job);
    return;
  }
  // The spooler's text filters expect the locale's UTF-8, not the printer's
  // code page.
  try {
    spool(*spooler, printedText(job));
  } catch (...) {
    s.spooledJob = job;  // kept for a retry
    throw;
  }
}
