/*
 * Keeps one process-wide sink that writeOutput consults on each call; a TextOutput holds the sink
 * it displaced, so objects must end in reverse order of creation.
 */
#include "ui/text_output.h"

#include <utility>

#include "platform/screen.h"

namespace {
// Empty: the screen.
TextSink& currentSink() {
  static TextSink sink;
  return sink;
}
}  // namespace

TextOutput::TextOutput(TextSink sink) : previous_(std::move(currentSink())) {
  currentSink() = std::move(sink);
}

TextOutput::~TextOutput() { currentSink() = std::move(previous_); }

void writeOutput(const std::string& text) {
  const TextSink& sink = currentSink();
  if (sink) {
    sink(text);
  } else {
    screen::print(text);
  }
}
