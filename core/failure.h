// Run-time failures. Every failure of the program carries one of the classic
// run-time error codes and travels to the single handler that the shell
// installs. A "step" that the handler may skip or retry runs through
// guardedStep.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace failure {

enum Code : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kDeviceIo = 57,
  kFileAlreadyExists = 58,
  kBadRecordNumber = 63,  // a data file whose contents are not what its format says
  kBadFileName = 64,
  kPathFileAccess = 75,
  kRestartRequest = 200,
};

}  // namespace failure

// A run-time failure with its code and an identifier of the place it arose
// (shown by the handler for code 9).
class RuntimeFailure : public std::exception {
 public:
  explicit RuntimeFailure(int code, int location = 0, std::string detail = {});
  int code() const { return code_; }
  int location() const { return location_; }
  const std::string& detail() const { return detail_; }
  // The name of the file the failure is about (a data file, the settings
  // file, the printer's file), or empty.
  const std::string& file() const { return file_; }
  void setFile(std::string file) { file_ = std::move(file); }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int code_;
  int location_;
  std::string detail_;
  std::string file_;
  std::string what_;
};

[[noreturn]] void raiseFailure(int code, int location = 0, std::string detail = {});
// A failure about a file: the detail is the file's name unless one is given.
[[noreturn]] void raiseFileFailure(int code, const std::string& file, std::string detail = {});

// What the handler tells the step that failed to do next.
enum class FailureAction { Retry, Skip };

// The shell's handler. It may also end the program (by throwing ProgramEnd)
// or restart the shell (by throwing RestartRequest); both unwind past the step.
using FailureHandler = std::function<FailureAction(const RuntimeFailure&)>;
void installFailureHandler(FailureHandler handler);

// Runs a step; when it fails, asks the handler and then retries or skips it.
// Returns true when the step ran to its end. Without an installed handler a
// failing step is skipped.
bool guardedStep(const std::function<void()>& step);

// Thrown to end the program with an exit status; caught at the entry point,
// which gives the terminal back.
struct ProgramEnd {
  int status = 0;
};

// Thrown by the handler for code 200: unwinds to the shell, which rebuilds
// its tables.
struct RestartRequest {};
