/*
 * Failures travel as exceptions to guardedStep, which asks the one shared handler whether to run
 * the step again or give it up.
 */
#include "core/failure.h"

#include <utility>

namespace {
FailureHandler& handlerSlot() {
  static FailureHandler handler;
  return handler;
}
}  // namespace

RuntimeFailure::RuntimeFailure(int code, int location, std::string detail)
    : code_(code), location_(location), detail_(std::move(detail)) {
  // Built here so that what() need not allocate; a later setFile does not change it.
  what_ = "run-time failure " + std::to_string(code_);
  if (!detail_.empty()) what_ += ": " + detail_;
}

void raiseFailure(int code, int location, std::string detail) {
  throw RuntimeFailure(code, location, std::move(detail));
}

void raiseFileFailure(int code, const std::string& file, std::string detail) {
  RuntimeFailure f(code, 0, detail.empty() ? file : std::move(detail));
  f.setFile(file);
  throw f;
}

void installFailureHandler(FailureHandler handler) { handlerSlot() = std::move(handler); }

bool guardedStep(const std::function<void()>& step) {
  // A retry runs the step again from its beginning, with no limit here.
  for (;;) {
    try {
      step();
      return true;
    } catch (const RuntimeFailure& f) {
      auto& handler = handlerSlot();
      if (!handler) return false;
      if (handler(f) == FailureAction::Skip) return false;
    }
  }
}
