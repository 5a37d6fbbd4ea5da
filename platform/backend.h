// The device behind the screen and the keyboard: a real terminal, or a key
// script with the screen kept in memory only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/keyboard.h"

class Backend {
 public:
  virtual ~Backend() = default;
  // Mirrors the screen cells to the device.
  virtual void present() = 0;
  // The next key if one is waiting. A script that has run out ends the
  // program here (after its last dump).
  virtual std::optional<Key> pollKey() = 0;
  // Waits a little before the next poll (about 50 ms on a terminal).
  virtual void idle() = 0;
  virtual void bell() = 0;
  // The end of the run: a terminal is given back, a script makes its last
  // dump. Called once by shutdownBackend; must not throw.
  virtual void shutdown() {}
};

// Installs the backend (ending the one installed before, through its
// shutdown). Until one is installed, the program runs on an empty key script
// whose dumps are kept in memory.
void installBackend(std::unique_ptr<Backend> backend);
Backend* currentBackend();
// Ends the current backend's run (once; later calls do nothing).
void shutdownBackend();

// Lines (code page 437, each ended by '\n') that a terminal which restores
// its own screen at the end writes on that screen once it is given back: the
// program's farewell would otherwise vanish with the program's screen. Set
// by the program's own exit; empty by default.
void setClosingText(const std::string& text);
const std::string& closingText();
