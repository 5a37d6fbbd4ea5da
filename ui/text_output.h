// Where the formatting operations write: the screen at its cursor (the
// default), or a sink chosen by the caller for as long as a TextOutput object
// lives, such as the current line of the printed report. The screens and the
// report thus share one implementation of every formatting operation.
#pragma once

#include <functional>
#include <string>

// Receives code page 437 text.
using TextSink = std::function<void(const std::string& text)>;

// While it lives, formatted output goes to its sink; the previous target
// comes back when it ends (objects nest).
class TextOutput {
 public:
  explicit TextOutput(TextSink sink);
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

 private:
  TextSink previous_;
};

// Appends code page 437 text at the current output target.
void writeOutput(const std::string& text);
