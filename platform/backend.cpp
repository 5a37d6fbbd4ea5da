/*
 * Holds the process's one backend in a function-local slot, which owns it, beside the flag that
 * its run has ended and the closing text.
 */
#include "platform/backend.h"

#include <utility>

#include "platform/scripted_backend.h"

namespace {

struct BackendSlot {
  std::unique_ptr<Backend> backend;
  bool shutDown = false;
  std::string closingText;
};

BackendSlot& slot() {
  static BackendSlot s;
  return s;
}

}  // namespace

void installBackend(std::unique_ptr<Backend> backend) {
  BackendSlot& s = slot();
  if (s.backend && !s.shutDown) s.backend->shutdown();
  s.backend = std::move(backend);
  s.shutDown = false;
}

Backend* currentBackend() {
  BackendSlot& s = slot();
  if (!s.backend) {
    s.backend = std::make_unique<ScriptedBackend>(KeyScript{}, nullptr);
    s.shutDown = false;
  }
  // The slot keeps ownership: the next installBackend destroys this object.
  return s.backend.get();
}

void shutdownBackend() {
  BackendSlot& s = slot();
  if (!s.backend || s.shutDown) return;
  // Set before the call, so that a shutdown that comes back here returns at once.
  s.shutDown = true;
  s.backend->shutdown();
}

void setClosingText(const std::string& text) { slot().closingText = text; }

const std::string& closingText() { return slot().closingText; }
