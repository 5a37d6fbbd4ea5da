/*
 * Carries a run through a fixed order: settings, start-up check, backend, body, printer flush,
 * shutdown, messages. Failures before a backend is installed return at once; later ones are held
 * as a status and a message, so that standard error is written only after the screen is released.
 * Dump failures travel separately: a sink returns nothing to its caller, so it leaves the first
 * error in a static string that runProgram reads at the end.
 */
#include "platform/program_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/backend.h"
#include "platform/command_line.h"
#include "platform/datafiles.h"
#include "core/failure.h"
#include "platform/printer.h"
#include "platform/scripted_backend.h"
#include "platform/terminal_backend.h"

namespace {

constexpr int kStatusError = 1;
constexpr int kStatusUsage = 2;

void complain(const std::string& message) { std::cerr << "tolmera: " << message << std::endl; }

// Writes a text to standard output: status 0 when all of it got there, else
// a message and status 1 (a full disk, a closed pipe).
int printed(const std::string& text) {
  // Cleared so that a reason is added only when this write set one; a stream can fail without
  // touching errno.
  errno = 0;
  std::cout << text;
  std::cout.flush();
  if (std::cout) return 0;
  complain(std::string("cannot write to standard output") + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
  return kStatusError;
}

// The first failure to write a dump, kept for the end of the run: a run
// whose dumps are lost ends with status 1.
std::string& dumpError() {
  static std::string error;
  return error;
}

// Reads errno, so a sink calls it straight after the failed write. Later failures do not replace
// the first.
void noteDumpError(const std::string& where) {
  if (dumpError().empty()) dumpError() = "cannot write the screen dump to " + where + ": " + std::strerror(errno);
}

// opened turns false only when the named file cannot be opened; without a name the dumps go to
// standard output. Clearing the kept error stops an earlier run in the same process from spoiling
// this one's status.
DumpSink dumpSinkFor(const std::optional<std::string>& dumpFile, bool& opened) {
  opened = true;
  dumpError().clear();
  if (!dumpFile) {
    return [](const std::string& text) {
      errno = 0;
      if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        noteDumpError("standard output");
      }
    };
  }
  const int fd = ::open(dumpFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    opened = false;
    return nullptr;
  }
  // std::function needs a copyable target, so the descriptor is shared: copies of the sink write
  // through one file position, and the last copy to go closes it.
  auto file = std::shared_ptr<int>(new int(fd), [](int* f) {
    ::close(*f);
    delete f;
  });
  const std::string name = *dumpFile;
  return [file, name](const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(*file, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A write that returns 0 sets no errno, so a full disk is given as the reason in the
        // message.
        if (n == 0) errno = ENOSPC;
        noteDumpError(name);
        return;
      }
      done += static_cast<std::size_t>(n);
    }
  };
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, void (*body)(), std::string (*startCheck)()) {
  CommandLineResult parsed = parseCommandLine(arguments);
  if (!parsed.ok) {
    complain(parsed.error);
    return kStatusUsage;
  }
  const CommandLine& line = parsed.line;
  if (line.help) {
    return printed(usageText());
  }
  if (line.version) {
    return printed(std::string("tolmera ") + TOLMERA_VERSION + "\n");
  }
  if (line.dataDirectory) setDataDirectory(*line.dataDirectory);
  if (line.printerFile) setPrinterFile(*line.printerFile);
  if (line.clock) pinClock(*line.clock);
  if (startCheck != nullptr) {
    const std::string problem = startCheck();
    if (!problem.empty()) {
      complain(problem);
      return kStatusError;
    }
  }

  if (line.keysFile) {
    bool opened = false;
    DumpSink sink = dumpSinkFor(line.dumpFile, opened);
    if (!opened) {
      complain("cannot write dump file " + *line.dumpFile);
      return kStatusUsage;
    }
    installBackend(std::make_unique<ScriptedBackend>(line.script, std::move(sink)));
  } else {
    std::string error;
    std::unique_ptr<TerminalBackend> terminal = TerminalBackend::open(error);
    if (!terminal) {
      complain(error);
      return kStatusUsage;
    }
    installBackend(std::move(terminal));
  }

  int status = 0;
  std::string message;
  try {
    body();
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const RuntimeFailure& f) {
    status = kStatusError;
    message = f.what();
  } catch (const RestartRequest&) {
    status = kStatusError;
    message = "restart request outside the shell";
  } catch (const std::exception& e) {
    status = kStatusError;
    message = e.what();
  } catch (...) {
    status = kStatusError;
    message = "unexpected failure";
  }
  // A print job still waiting goes to the spooler before the end.
  try {
    printerFlush();
  } catch (const std::exception& e) {
    if (message.empty()) message = std::string("printer: ") + e.what();
  }
  shutdownBackend();
  if (!message.empty()) complain(message);
  // Read after shutdownBackend, since the scripted backend can write its last dump there. A status
  // the body ended with, say 3, stays; only 0 becomes 1.
  if (!dumpError().empty()) {
    complain(dumpError());
    if (status == 0) status = kStatusError;
  }
  return status;
}
