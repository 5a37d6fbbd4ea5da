// The run-time error handler, code by code: skips, the retry of device and
// access errors with Esc to give up, the restart request, the ending
// branches, and the unlisted codes.
#include "shell/error_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "shell_screen_support.h"
#include "support/ui_text.h"
#include "ui/windows.h"

namespace {

// Runs small failing steps through guardedStep with a handler installed and a script of keys
// standing in for the user. What the handler decided is read from outside: guardedStep returns
// false for a step given up and true for one that ran to its end, while a restart or a program end
// arrives as an exception. Run counts, beeps and screen rows show how it got there. SetUp loads
// short texts of known length, so the tests can compare exact columns.
class ErrorHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::freshColourState();
    setUiText(UiString::ErrorCarryOnSuffix, " - Enter: go on");
    setUiText(UiString::DeviceErrorMessage, "Device error");
    setUiText(UiString::IllegalCallMessage, "Illegal call. ");
    setUiText(UiString::IllegalCallEnd, "A key ends.");
    setUiText(UiString::FileErrorMessage, "File access error");
    setUiText(UiString::SubscriptErrorMessage, "Index out of range at point ");
    setUiText(UiString::FarewellFirst, "Farewell one");
    installRuntimeErrorHandler();
  }
  void TearDown() override {
    // The handler is installed outside the fixture, so it would stay in place for later tests if
    // not removed here.
    installFailureHandler(nullptr);
    installScriptedKeys("");
    screen::reset();
    resetState();
    resetUiSettings();
  }
  static std::string row(int r) { return screen::rowText(r); }
};

TEST_F(ErrorHandler, file_codes_skip_the_step_after_the_beep_without_a_key) {
  for (int code : {failure::kBadFileNameOrNumber, failure::kFileNotFound,
                   failure::kFileAlreadyExists, failure::kBadFileName}) {
    installScriptedKeys("");  // a key read would end the run
    int runs = 0;
    bool ran = guardedStep([&] {
      ++runs;
      raiseFailure(code);
    });
    EXPECT_FALSE(ran) << code;
    EXPECT_EQ(runs, 1) << code;
    // One beep is expected on every pass, not a running total, so the count has to start afresh
    // for each code.
    EXPECT_EQ(beepCount(), 1) << code;
  }
}

TEST_F(ErrorHandler, subscript_out_of_range_shows_the_place_and_skips) {
  installScriptedKeys("");
  int runs = 0;
  EXPECT_FALSE(guardedStep([&] {
    ++runs;
    raiseFailure(failure::kSubscriptOutOfRange, 4711);
  }));
  EXPECT_EQ(runs, 1);
  // The message's 28 characters, its closing blank included, and the 4 digits of the place make
  // 32.
  EXPECT_EQ(row(20).substr(0, 32), "Index out of range at point 4711");
  EXPECT_EQ(beepCount(), 1);
}

struct RetryCase {
  int code;
  const char* message;
};

TEST_F(ErrorHandler, device_and_access_errors_retry_after_a_key_and_esc_gives_up) {
  for (RetryCase c : {RetryCase{failure::kDeviceIo, "Device error"},
                      RetryCase{failure::kPathFileAccess, "File access error"}}) {
    // A device that keeps failing: two keys retry, Esc gives the step up.
    installScriptedKeys("a<Enter><Esc>");
    int runs = 0;
    EXPECT_FALSE(guardedStep([&] {
      ++runs;
      raiseFailure(c.code);
    }));
    // The first run fails, a and Enter each bring another, and Esc answers the third failure: 3
    // runs, with a beep for each.
    EXPECT_EQ(runs, 3) << c.code;
    EXPECT_EQ(beepCount(), 3) << c.code;
    EXPECT_EQ(row(25).substr(9, std::string(c.message).size()), c.message);
    // A device that mends after one retry: the step runs to its end.
    installScriptedKeys("x");
    runs = 0;
    EXPECT_TRUE(guardedStep([&] {
      // Only the first run fails, so the single key x is enough.
      if (++runs == 1) raiseFailure(c.code);
    }));
    EXPECT_EQ(runs, 2);
  }
}

TEST_F(ErrorHandler, restart_request_unwinds) {
  installScriptedKeys("");
  EXPECT_THROW(guardedStep([] { raiseFailure(failure::kRestartRequest); }), RestartRequest);
  EXPECT_EQ(beepCount(), 1);
}

TEST_F(ErrorHandler, illegal_function_call_shows_its_message_and_ends_without_farewell) {
  installScriptedKeys("k");
  try {
    guardedStep([] { raiseFailure(failure::kIllegalFunctionCall); });
    // Reached only if guardedStep returns; without it a skipped step would pass unnoticed.
    FAIL() << "no end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  EXPECT_EQ(row(25).substr(9, 25), "Illegal call. A key ends.");
  // Row 10 is where the farewell would stand, so 80 blanks show that none was written.
  EXPECT_EQ(row(10), std::string(80, ' '));
}

TEST_F(ErrorHandler, unlisted_code_enter_skips_and_any_other_key_says_farewell) {
  installScriptedKeys("<Enter>");
  EXPECT_FALSE(guardedStep([] { raiseFailure(failure::kBadRecordNumber); }));
  EXPECT_EQ(row(25).substr(9, 24), " Error 63 - Enter: go on");

  installScriptedKeys("q");
  try {
    guardedStep([] { raiseFailure(failure::kOverflow); });
    FAIL() << "no end";
  } catch (const ProgramEnd& end) {
    // Status 0 here, against 1 after an illegal call.
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_EQ(row(10).substr(15, 12), "Farewell one");
}

}  // namespace
