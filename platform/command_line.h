// The program's command line:
//   tolmera                      interactive, in the terminal
//   --keys FILE                  scripted: keys from FILE, no terminal needed
//   --dump FILE                  with --keys: where screen dumps go
//   --clock "YYYY-MM-DD hh:mm:ss"  the PC clock stands at this UTC instant
//   --printer FILE               printed report appended to FILE
//   --data DIR                   directory of the read-only data files
//   --help, --version
// A value may also follow its option after '='.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/key_script.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> keysFile;
  std::optional<std::string> dumpFile;
  std::optional<ClockReading> clock;
  std::optional<std::string> printerFile;
  std::optional<std::string> dataDirectory;
  KeyScript script;  // the parsed contents of the keys file
};

struct CommandLineResult {
  bool ok = false;
  CommandLine line;
  std::string error;  // one line naming the fault, when not ok
};

// Reads the arguments (without the program name). Checks what can be
// checked before the run: known options with their values, a readable key
// script with known key names, a valid instant, an existing data directory,
// writable dump and printer files.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
