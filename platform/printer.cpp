#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

void appendToFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) raiseFailure(failure::kDeviceIo, 0, "cannot open printer file " + path);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) raiseFailure(failure::kDeviceIo, 0, "cannot write printer file " + path);
}

// Hands one job to the spooler: runs it with a fixed argument list (no
// shell), the job on its standard input, its own messages discarded so that
// they do not land on the screen.
void spool(const std::string& spooler, const std::string& job) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) raiseFailure(failure::kDeviceIo, 0, "cannot reach the print spooler");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char name[] = "lp";
  char* argv[] = {name, nullptr};
  pid_t child = 0;
  int spawned = posix_spawn(&child, spooler.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[0]);
  if (spawned != 0) {
    close(pipeFds[1]);
    raiseFailure(failure::kDeviceIo, 0, "cannot start the print spooler");
  }
  // A spooler that stops reading must not kill the program with SIGPIPE.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  bool written = true;
  std::size_t done = 0;
  while (done < job.size()) {
    ssize_t n = write(pipeFds[1], job.data() + done, job.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  close(pipeFds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  if (!written || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    raiseFailure(failure::kDeviceIo, 0, "the print spooler refused the job");
  }
}

// UTF-8 text of a job: the printable characters through code page 437, the
// control characters (line feed, carriage return, form feed) kept as they are.
std::string spoolerText(const std::string& job) {
  std::string text;
  for (unsigned char c : job) {
    if (c < 0x20) {
      text += static_cast<char>(c);
    } else {
      cp437::appendUtf8(text, cp437::toUnicode(c));
    }
  }
  return text;
}

}  // namespace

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
    spool(*spooler, spoolerText(job));
  } catch (...) {
    s.spooledJob = job;  // kept for a retry
    throw;
  }
}
