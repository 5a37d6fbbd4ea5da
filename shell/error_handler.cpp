#include "shell/error_handler.h"

#include <string>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/failure_texts.h"
#include "shell/shell.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/status_rows.h"

namespace {

// Exit status of an end through the handler without the farewell screen.
constexpr int kFailureExitStatus = 1;

enum class Response {
  Restart,        // code 200: rebuild the shell from its tables
  EndWithMessage, // show the message, wait for a key, end
  ReportAndSkip,  // print the message and the place it arose, skip the step
  Skip,           // skip the failing step
  RetryAfterMessage,  // show the message and retry; Esc gives up and skips
};

struct CodeResponse {
  int code;
  Response response;
  const char* message;  // message code of showMessage, or none
};

const CodeResponse kResponses[] = {
    {failure::kRestartRequest, Response::Restart, nullptr},
    {failure::kIllegalFunctionCall, Response::EndWithMessage, "I"},
    {failure::kSubscriptOutOfRange, Response::ReportAndSkip, nullptr},
    {failure::kBadFileNameOrNumber, Response::Skip, nullptr},
    {failure::kFileNotFound, Response::Skip, nullptr},
    {failure::kFileAlreadyExists, Response::Skip, nullptr},
    {failure::kBadFileName, Response::Skip, nullptr},
    {failure::kPathFileAccess, Response::RetryAfterMessage, "D"},
    {failure::kDeviceIo, Response::RetryAfterMessage, "M"},
};

const CodeResponse* findResponse(int code) {
  for (const CodeResponse& r : kResponses) {
    if (r.code == code) return &r;
  }
  return nullptr;
}

}  // namespace

FailureAction handleRuntimeError(const RuntimeFailure& failure) {
  // The bell is sounded from row 19, column 10; the bell character moves the
  // cursor to the start of the next row.
  screen::locate(19, 10);
  beep();
  screen::locate(20, 1);

  const CodeResponse* found = findResponse(failure.code());
  // A failure about a named file says which file and what it stops.
  if (!failure.file().empty()) {
    const int code = failure.code();
    if (code == failure::kFileNotFound || code == failure::kBadRecordNumber) {
      showFailureText(dataFileProblemText(failure.file(), code, uiSettings.language) + pressAKeyText(uiSettings.language));
      return FailureAction::Skip;
    }
    if (code == failure::kPathFileAccess || code == failure::kDeviceIo) {
      if (showFailureText(retryText(failure, uiSettings.language)) == Key(1, keys::kEscape)) {
        showFailureText(givenUpText(failure, uiSettings.language));
        return FailureAction::Skip;
      }
      return FailureAction::Retry;
    }
  }
  if (found == nullptr) {
    std::string text = " Error " + std::to_string(failure.code()) + uiText(UiString::ErrorCarryOnSuffix);
    showStatus(text);
    if (runKeyPrompt() == Key(1, keys::kEnter)) return FailureAction::Skip;
    exitProgram();
  }

  switch (found->response) {
    case Response::Restart:
      throw RestartRequest{};
    case Response::EndWithMessage:
      showMessage(found->message);
      throw ProgramEnd{kFailureExitStatus};
    case Response::ReportAndSkip:
      // Retrying the same step would fail again for ever: it is skipped.
      screen::print(uiText(UiString::SubscriptErrorMessage) + std::to_string(failure.location()));
      return FailureAction::Skip;
    case Response::Skip:
      return FailureAction::Skip;
    case Response::RetryAfterMessage:
      // Esc gives up a device that keeps failing, so that it cannot hold the
      // user in the retry.
      if (showMessage(found->message) == Key(1, keys::kEscape)) return FailureAction::Skip;
      return FailureAction::Retry;
  }
  return FailureAction::Skip;
}

void installRuntimeErrorHandler() { installFailureHandler(handleRuntimeError); }
