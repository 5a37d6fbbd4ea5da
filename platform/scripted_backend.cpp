/*
 * Feeds a key script to the program and hands pictures of the screen to a sink. One index walks
 * the script; dump entries met on the way to the next key are taken first, so they show what the
 * program drew after the previous key. The run ends when pollKey finds the script used up and
 * throws ProgramEnd, or at shutdown, and ended_ keeps the final dump from being taken twice.
 */
#include "platform/scripted_backend.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

#include "core/failure.h"
#include "platform/screen.h"

namespace {

const char kDumpEnd[] = "----\n";

std::vector<std::string>& memoryDumps() {
  static std::vector<std::string> dumps;
  return dumps;
}

}  // namespace

ScriptedBackend::ScriptedBackend(KeyScript script, DumpSink sink)
    : script_(std::move(script)), sink_(std::move(sink)) {}

std::optional<Key> ScriptedBackend::pollKey() {
  timeKey();
  while (next_ < script_.size() && script_[next_].dump) {
    dump();
    ++next_;
  }
  if (next_ < script_.size()) {
    ++keysRead_;
    return script_[next_++].key;
  }
  // The script has run out while the program waits for a key.
  if (!ended_) {
    ended_ = true;
    dump();
  }
  throw ProgramEnd{0};
}

void ScriptedBackend::shutdown() {
  if (!ended_) {
    ended_ = true;
    timeKey();
    // Dumps asked for after the last key read are taken before the last one.
    while (next_ < script_.size() && script_[next_].dump) {
      dump();
      ++next_;
    }
    dump();
  }
  reportKeyTimes();
}

void ScriptedBackend::timeKey() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - lastRead_).count();
  if (seconds > slowestSeconds_) {
    slowestSeconds_ = seconds;
    // The key about to be read is not counted yet, so this names the one whose work has just
    // ended.
    slowestKey_ = keysRead_;
  }
  lastRead_ = now;
}

void ScriptedBackend::reportKeyTimes() const {
  const char* path = std::getenv("TOLMERA_KEY_REPORT");
  if (path == nullptr || *path == '\0') return;
  std::ofstream out(path, std::ios::app);
  out << "keys " << keysRead_ << " slowest " << slowestSeconds_ << " at " << slowestKey_ << "\n";
}

std::size_t ScriptedBackend::keysLeft() const {
  std::size_t count = 0;
  for (std::size_t i = next_; i < script_.size(); ++i) {
    if (!script_[i].dump) ++count;
  }
  return count;
}

void ScriptedBackend::dump() {
  if (sink_) sink_(screenDumpText());
}

std::string screenDumpText() { return screen::dumpText() + kDumpEnd; }

std::vector<std::string> splitDumps(const std::string& text) {
  std::vector<std::string> screens;
  std::string current;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, next - start);
    // The second form is a last line without its line end. Text after the last such line belongs
    // to no finished dump and is left out.
    if (line == kDumpEnd || line == "----") {
      screens.push_back(current);
      current.clear();
    } else {
      current += line;
    }
    start = next;
  }
  return screens;
}

void installScriptedKeys(const std::string& script) {
  // Parsed before the installation, so a script with a syntax error throws while the earlier
  // backend is still in place.
  KeyScript keys = parseKeyScript(script);
  installBackend(std::make_unique<ScriptedBackend>(
      std::move(keys), [](const std::string& dumpText) {
        // sizeof counts the closing null, so 6 - 1 = 5 characters, the "----" and its line end,
        // are cut off.
        std::string rows = dumpText.substr(0, dumpText.size() - (sizeof kDumpEnd - 1));
        memoryDumps().push_back(rows);
      }));
  // The backend ended by the installation may have dumped its last screen.
  memoryDumps().clear();
  resetBeepCount();
}

const std::vector<std::string>& scriptedDumps() { return memoryDumps(); }
