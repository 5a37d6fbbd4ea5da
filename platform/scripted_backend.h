// The scripted backend: keys come from a key script, the screen stays in
// memory, and <Dump> writes the screen (25 rows of UTF-8, trailing blanks
// removed, then a line "----") to the dump sink. When the script has run out
// and the program asks for a key, the screen is dumped once more and the
// program ends with status 0; a program that ends by itself gets its last
// dump at shutdown.
//
// For the long random runs the backend times the program's work on each key:
// with TOLMERA_KEY_REPORT=FILE in the environment, shutdown appends one line
// "keys N slowest S at K" to FILE: N keys read, and the longest time S in
// seconds from reading one key to asking for the next (key K, counted from 1;
// key 0 is the start-up before the first key).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/key_script.h"

// Where dumps go: called with the text of one dump, "----" line included.
using DumpSink = std::function<void(const std::string&)>;

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend(KeyScript script, DumpSink sink);
  void present() override {}
  std::optional<Key> pollKey() override;
  void idle() override {}
  void bell() override {}
  void shutdown() override;

  // Keys not yet read.
  std::size_t keysLeft() const;

 private:
  void dump();
  void timeKey();
  void reportKeyTimes() const;

  KeyScript script_;
  std::size_t next_ = 0;
  DumpSink sink_;
  bool ended_ = false;
  std::size_t keysRead_ = 0;
  std::chrono::steady_clock::time_point lastRead_ = std::chrono::steady_clock::now();
  double slowestSeconds_ = 0.0;
  std::size_t slowestKey_ = 0;
};

// The text of one dump of the current screen.
std::string screenDumpText();

// Splits the contents of a dump file into its screens (each the 25 rows,
// every row ended by '\n'; the "----" line left out).
std::vector<std::string> splitDumps(const std::string& dumpFileText);

// For tests: installs a scripted backend that reads the keys of this script
// (key script syntax; throws KeyScriptError) and keeps its dumps in memory;
// the bell count starts again at 0.
void installScriptedKeys(const std::string& script);
// The screens dumped so far by the backend of installScriptedKeys (each the
// 25 rows, every row ended by '\n').
const std::vector<std::string>& scriptedDumps();
