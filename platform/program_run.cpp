#include "platform/program_run.h"

#include <cstdio>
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

DumpSink dumpSinkFor(const std::optional<std::string>& dumpFile, bool& opened) {
  opened = true;
  if (!dumpFile) {
    return [](const std::string& text) {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
    };
  }
  auto out = std::make_shared<std::ofstream>(*dumpFile, std::ios::binary | std::ios::trunc);
  if (!*out) {
    opened = false;
    return nullptr;
  }
  return [out](const std::string& text) {
    out->write(text.data(), static_cast<std::streamsize>(text.size()));
    out->flush();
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
    std::cout << usageText();
    return 0;
  }
  if (line.version) {
    std::cout << "tolmera " << TOLMERA_VERSION << "\n";
    return 0;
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
  return status;
}
