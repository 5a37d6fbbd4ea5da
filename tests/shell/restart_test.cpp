// The restart after an option change, end to end through runShell: a beep,
// the menus rebuilt in the new language, the instant the user had kept
// although the clock has moved on; and no restart when the settings come
// back to their entry values.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "core/failure.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "ui/weekday_names.h"
#include "ui/shell_state.h"
#include "support/temp_directory.h"
#include "support/units.h"

namespace {

using namespace test_units;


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
    resetUiSettings();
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

// Each option change and its way back, from the menus: a change of
// language, unit or colours (a first run is in colour: B is the change)
// restarts (one beep) with the menus rebuilt in the language, the bar back on
// the Tools menu and the instant the user had kept; settings back at their
// entry values, and the report and start-up options, do not restart.
TEST_F(restart_test, option_changes_restart_and_changes_undone_do_not) {
  struct Case {
    const char* keys;
    bool restarts;
    bool french;
  };
  const Case cases[] = {
      {"F", true, true},    {"P", true, false},   {"B", true, false},   {"FP", true, true},
      {"FE", false, false}, {"PM", false, false}, {"BC", false, false}, {"OY", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A new run: no settings file from the case before.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    SetUp();
    run(c.keys);
    EXPECT_EQ(beepCount(), c.restarts ? 1 : 0);
    EXPECT_EQ(uiSettings.language, c.french ? Language::French : Language::English);
    EXPECT_NEAR(shellSession().instant.at.julianDayUT(), julianDayOf("2026-03-20 12:00:00"), kSecond);
    EXPECT_EQ(uiSettings.activeMenu, 4);
    if (c.french) {
      EXPECT_EQ(shellState.menuTitles[1], "^Saisie");
      EXPECT_EQ(uiSettings.monthNames[2], "f\x82vr.");
      EXPECT_EQ(std::string(weekdayName(shellSession().instant.weekday, uiSettings.language)), "Vendredi");  // the weekday follows the language
      EXPECT_EQ(screen::rowText(2).substr(0, 60), "  Saisie   Navigation   Astronomie   Outils   Aide   Quitter");
      EXPECT_NE(screen::rowText(25).find("Fl\x8A" "ches"), std::string::npos) << screen::rowText(25);
    } else {
      EXPECT_EQ(shellState.menuTitles[1], "^Input");
      EXPECT_EQ(screen::rowText(2).substr(0, 9), "  Input  ");
    }
    // The options box is gone.
    for (int row = 10; row <= 20; ++row) EXPECT_EQ(screen::rowText(row).find("<"), std::string::npos) << row;
  }
}

}  // namespace
