// Runs the real program on a key script in a fresh directory, with the clock
// pinned and the printer going to a file there, and hands back its exit
// status, its standard error and its dumps split into screens.
//
//   ScriptRun run = runScript("<Right><Enter><Dump>");
//   EXPECT_EQ(run.status, 0);
//   EXPECT_EQ(run.screens.back().row(2).substr(0, 10), "...");
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "support/temp_directory.h"

// One dumped screen: 25 rows of UTF-8 text, trailing blanks removed.
struct DumpedScreen {
  std::vector<std::string> rows;
  // Row n (1 to 25); an empty text past the end.
  const std::string& row(int n) const {
    static const std::string kNone;
    return n >= 1 && n <= static_cast<int>(rows.size()) ? rows[n - 1] : kNone;
  }
  // The rows joined, each ended by '\n'.
  std::string text() const {
    std::string all;
    for (const std::string& r : rows) all += r + "\n";
    return all;
  }
  bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
};

struct ScriptRun {
  int status = -1;
  bool timedOut = false;
  std::string err;              // standard error of the program
  std::vector<DumpedScreen> screens;
  std::string printerOutput;    // what went to the --printer file
  std::string dumpText;         // the dump file as written
};

struct ScriptOptions {
  std::string clock = "2026-03-20 12:00:00";  // UTC; empty: the running clock
  std::string dataDirectory;                   // empty: the program's default
  std::vector<std::pair<std::string, std::string>> files;  // created in the run's directory first
  std::vector<std::string> extraArguments;
  std::vector<std::string> environment;        // extra NAME=VALUE entries
};

// Splits a dump file into its screens at the "----" lines.
inline std::vector<DumpedScreen> splitScreens(const std::string& dump) {
  std::vector<DumpedScreen> screens;
  DumpedScreen current;
  std::size_t start = 0;
  while (start < dump.size()) {
    std::size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    std::string line = dump.substr(start, end - start);
    start = end + 1;
    if (line == "----") {
      screens.push_back(current);
      current.rows.clear();
    } else {
      current.rows.push_back(line);
    }
  }
  return screens;
}

inline ScriptRun runScript(const std::string& keys, const ScriptOptions& options = {}) {
  ScriptRun run;
  const TempDirectory runDirectory("tolmera-run");
  const std::filesystem::path& dir = runDirectory.path();
  for (const auto& [name, contents] : options.files) {
    std::ofstream(dir / name, std::ios::binary) << contents;
  }
  std::ofstream(dir / "keys.txt", std::ios::binary) << keys;
  std::vector<std::string> argv = {TOLMERA_BINARY, "--keys", "keys.txt", "--dump", "dump.txt",
                                   "--printer", "printer.txt"};
  if (!options.clock.empty()) {
    argv.push_back("--clock");
    argv.push_back(options.clock);
  }
  if (!options.dataDirectory.empty()) {
    argv.push_back("--data");
    argv.push_back(options.dataDirectory);
  }
  for (const std::string& a : options.extraArguments) argv.push_back(a);
  ProcessOptions processOptions;
  processOptions.directory = dir.string();
  processOptions.environment = options.environment;
  ProcessResult result = runProcess(argv, processOptions);
  run.status = result.status;
  run.timedOut = result.timedOut;
  run.err = result.err;
  run.dumpText = readFileText((dir / "dump.txt").string());
  run.screens = splitScreens(run.dumpText);
  run.printerOutput = readFileText((dir / "printer.txt").string());
  return run;
}
