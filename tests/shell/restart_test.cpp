// The restart after an option change, end to end through runShell: a beep,
// the menus rebuilt in the new language, the instant the user had kept
// although the clock has moved on; and no restart when the settings come
// back to their entry values.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "engine/state.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "core/failure.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "ui/shell_state.h"
#include "tests/platform/temp_directory.h"

namespace {

constexpr double kSecondOfDay = 1.0 / 86400.0;

// Keys from a script; when the key with index `changeAt` is handed over the
// clock moves on to `later`. The run ends when the keys run out.
class ClockMovingBackend : public Backend {
 public:
  ClockMovingBackend(const std::string& script, std::size_t changeAt, ClockReading later)
      : keys_(parseKeyScript(script)), changeAt_(changeAt), later_(later) {}
  void present() override {}
  std::optional<Key> pollKey() override {
    if (next_ >= keys_.size()) throw ProgramEnd{0};
    if (next_ == changeAt_) pinClock(later_);
    return keys_[next_++].key;
  }
  void idle() override {}
  void bell() override {}

 private:
  KeyScript keys_;
  std::size_t next_ = 0;
  std::size_t changeAt_;
  ClockReading later_;
};

ClockReading clockAt(const char* text) {
  ClockReading reading;
  EXPECT_TRUE(parseClockText(text, reading));
  return reading;
}

double julianDayOf(const char* text) {
  const ClockReading r = clockAt(text);
  CalendarDate date{static_cast<int16>(r.year), static_cast<int16>(r.month),
                    r.day + (r.hour * 3600.0 + r.minute * 60.0 + r.second) / 86400.0};
  return calendarToJulianDay(date);
}

class restart_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetShellState();
    screen::reset();
    resetBeepCount();
    pinClock(clockAt("2026-03-20 12:00:00"));
  }
  void TearDown() override {
    installFailureHandler(FailureHandler{});
    unpinClock();
  }
  // Title key, Tools, Options, the option keys, Enter; the clock moves on as
  // Enter is read.
  void run(const std::string& optionKeys) {
    const std::string script = " TO" + optionKeys + "<Enter>";
    const std::size_t enterIndex = 3 + optionKeys.size();
    installBackend(std::make_unique<ClockMovingBackend>(script, enterIndex, clockAt("2026-03-21 06:30:00")));
    EXPECT_THROW(runShell(), ProgramEnd);
  }
  TempDirectory dir{true};
};

TEST_F(restart_test, a_language_change_rebuilds_the_menus_and_keeps_the_instant) {
  run("F");
  EXPECT_EQ(beepCount(), 1);
  EXPECT_EQ(state.language, 1);
  EXPECT_EQ(shellState.menuTitles[1], "^Saisie");
  EXPECT_EQ(state.monthNames[2], "f\x82vr.");
  EXPECT_NEAR(state.julianDay, julianDayOf("2026-03-20 12:00:00"), kSecondOfDay);
  // The weekday follows the language.
  EXPECT_EQ(state.weekdayName, "Vendredi");
  EXPECT_EQ(screen::rowText(2).substr(0, 10), "  Saisie  ");
}

TEST_F(restart_test, unit_and_colour_changes_restart_too) {
  // A first run is in colour: B (black and white) is the change.
  for (const char* keys : {"P", "B"}) {
    SCOPED_TRACE(keys);
    resetState();
    resetShellState();
    resetBeepCount();
    pinClock(clockAt("2026-03-20 12:00:00"));
    run(keys);
    EXPECT_EQ(beepCount(), 1);
    EXPECT_NEAR(state.julianDay, julianDayOf("2026-03-20 12:00:00"), kSecondOfDay);
    EXPECT_EQ(shellState.menuTitles[1], "^Input");
  }
}

TEST_F(restart_test, settings_back_at_their_entry_values_do_not_restart) {
  run("FE");
  EXPECT_EQ(beepCount(), 0);
  EXPECT_EQ(state.language, 0);
  EXPECT_EQ(shellState.menuTitles[1], "^Input");
  EXPECT_NEAR(state.julianDay, julianDayOf("2026-03-20 12:00:00"), kSecondOfDay);
}

TEST_F(restart_test, report_and_start_up_options_do_not_restart) {
  run("OY");
  EXPECT_EQ(beepCount(), 0);
  EXPECT_EQ(state.autoPrintReport, -1);
  EXPECT_EQ(shellState.startupSummary, -1);
  EXPECT_NEAR(state.julianDay, julianDayOf("2026-03-20 12:00:00"), kSecondOfDay);
}

}  // namespace
