#include "shell/options_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/failure.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/configuration.h"
#include "shell/error_handler.h"
#include "shell_screen_support.h"
#include "support/temp_directory.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

using shell_test::attribute;
using shell_test::snapshotAttribute;
using shell_test::snapshotText;

class options_screen_test : public ::testing::Test {
 protected:
  void SetUp() override {
    resetUiSettings();
    resetShellState();
    screen::reset();
    resetBeepCount();
    setConfigurationPath(kConfigurationFileName);
    std::filesystem::remove(kConfigurationFileName);
    session = Session{};
    readConfiguration(session);  // no file: the values of an empty file
    applyColourScheme(shellState.colourScheme);
    loadUiStrings(uiSettings.language);
    shell_test::fillScreenWithPattern();
  }
  void TearDown() override { installFailureHandler(FailureHandler{}); }

  // Runs the options screen on the shell's settings; true when it asked for
  // a restart.
  bool runOptions(const std::string& keys, std::vector<ScreenCells>* seen = nullptr) {
    std::vector<ScreenCells> local;
    shell_test::installSnapshotKeys(keys, seen ? *seen : local);
    const OptionsResult result = optionsScreen(session, uiSettings.language, shellState.colourScheme);
    session = result.session;
    return result.restartDue;
  }
  std::string writtenFlags() const { return dir.read(kConfigurationFileName).substr(36, 4); }

  TempDirectory dir{true};
  // The shell's session: what the screen is handed and what it returns.
  Session session;
};

TEST_F(options_screen_test, every_key_and_the_restart_rule) {
  struct Case {
    const char* keys;
    bool restart;
    const char* flags;  // characters 5 to 8 of record 5 as written
    bool autoPrint;
  };
  const Case cases[] = {
      {"<Enter>", false, "SMEC", false},
      {"FE<Enter>", false, "SMEC", false},  // the language is back to its entry value
      {"FA<Enter>", false, "SMEC", false},
      {"F<Enter>", true, "SMFC", false},
      {"f<Enter>", true, "SMFC", false},  // keys are folded to upper case
      {"P<Enter>", true, "SPEC", false},
      {"PM<Enter>", false, "SMEC", false},
      {"B<Enter>", true, "SMEB", false},  // a first run is in colour; B is the monochrome choice
      {"BC<Enter>", false, "SMEC", false},
      {"R<Enter>", true, "SMER", false},  // the night's red, kept with the settings
      {"RB<Enter>", true, "SMEB", false},
      {"O<Enter>", false, "SMEC", true},  // the report option is not stored
      {"ON<Enter>", false, "SMEC", false},
      {"Y<Enter>", false, "YMEC", false},
      {"YS<Enter>", false, "SMEC", false},
      {"xZ1<Del><Up> <Enter>", false, "SMEC", false},  // other keys do nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_EQ(runOptions(c.keys), c.restart);
    EXPECT_EQ(writtenFlags(), c.flags);
    EXPECT_EQ(session.preferences.autoPrintReport, c.autoPrint);
    EXPECT_EQ(uiSettings.language, c.flags[2] == 'F' ? Language::French : Language::English);
    EXPECT_EQ(session.preferences.heightUnit, c.flags[1] == 'P' ? HeightUnit::Feet : HeightUnit::Metres);
    EXPECT_EQ(shellState.colourScheme, c.flags[3] == 'C' ? "COL" : c.flags[3] == 'R' ? "R" : "B");
    EXPECT_EQ(session.preferences.startupSummary, c.flags[0] == 'Y');
    // The strings follow the language at once.
    EXPECT_EQ(uiText(UiString::MenuInput), c.flags[2] == 'F' ? "^Saisie" : "^Input");
  }
}

// Esc leaves the box with every option as it was on entry: no restart, the
// file as it was (here none), the strings of the entry language.
TEST_F(options_screen_test, esc_undoes_the_changes_and_writes_nothing) {
  const char* const scripts[] = {"<Esc>", "F<Esc>", "PBOY<Esc>", "FPBOY<Esc>", "O<Esc>"};
  for (const char* keys : scripts) {
    SCOPED_TRACE(keys);
    SetUp();
    EXPECT_FALSE(runOptions(keys));
    EXPECT_FALSE(std::filesystem::exists(kConfigurationFileName));
    EXPECT_EQ(uiSettings.language, Language::English);
    EXPECT_EQ(session.preferences.heightUnit, HeightUnit::Metres);
    EXPECT_EQ(shellState.colourScheme, "COL");  // a first run is in colour
    EXPECT_FALSE(session.preferences.autoPrintReport);
    EXPECT_FALSE(session.preferences.startupSummary);
    EXPECT_EQ(uiText(UiString::MenuInput), "^Input");
  }
}

TEST_F(options_screen_test, box_lines_and_values) {
  std::vector<ScreenCells> seen;
  const ScreenCells before = screen::cells();
  runOptions("FC<Enter>", &seen);
  ASSERT_EQ(seen.size(), 3u);
  const ScreenCells& first = seen[0];
  // The box from row 10, column 17 to row 20, column 62; its shadow to column 64, row 21.
  EXPECT_EQ(snapshotText(first, 10, 17, 1), "╔");
  EXPECT_EQ(snapshotText(first, 20, 62, 3), "╝██");
  EXPECT_EQ(snapshotText(first, 21, 19, 46).substr(0, 3), "█");
  EXPECT_NE(snapshotText(first, 10, 17, 46).find("╣Options╠"), std::string::npos);
  // Label, the run of blanks, the value.
  struct Line {
    int row;
    UiString label;
    int blanks;
    const char* value;
  };
  SetUp();  // the English strings and the entry colours again
  const Line lines[] = {
      {12, UiString::OptionsLanguage, 8, "<En>"}, {13, UiString::OptionsHeightUnit, 3, "<M>"},
      {14, UiString::OptionsColour, 5, "<C>"},    {15, UiString::OptionsAutoPrint, 11, "<N>"},
      {16, UiString::OptionsStart, 8, "<S>"},
  };
  for (const Line& line : lines) {
    const std::string label = cp437::toUtf8(uiText(line.label));
    const int labelLength = static_cast<int>(uiText(line.label).size());
    const int valueColumn = 20 + labelLength + line.blanks;
    EXPECT_EQ(snapshotText(first, line.row, 20, labelLength), label);
    EXPECT_EQ(snapshotText(first, line.row, valueColumn, static_cast<int>(std::string(line.value).size())),
              line.value);
    EXPECT_EQ(snapshotAttribute(first, line.row, valueColumn), attribute(uiSettings.alertForeground, uiSettings.selectionBackground));
    EXPECT_EQ(snapshotAttribute(first, line.row, 20), attribute(uiSettings.boxForeground, uiSettings.boxBackground));
  }
  EXPECT_EQ(snapshotText(first, 18, 20, 20), "Watch error     +0 s");
  EXPECT_EQ(snapshotText(first, 18, 53, 3), "<W>");
  EXPECT_EQ(snapshotText(first, 19, 20, 17), cp437::toUtf8(uiText(UiString::OptionsStatus).substr(0, 17)));
  // After F the lines are in French, after C in the new colours.
  EXPECT_EQ(snapshotText(seen[1], 12, 20, 6), "Langue");
  EXPECT_NE(snapshotText(seen[1], 12, 20, 50).find("<Fr>"), std::string::npos);
  EXPECT_NE(snapshotText(seen[2], 14, 20, 50).find("<C>"), std::string::npos);
  // The status row while the box is open; the screen beneath restored after.
  EXPECT_EQ(snapshotText(first, 25, 10, 28), "Enter keeps them. Esc: undo.");
  for (int row = 10; row <= 21; ++row) {
    for (int col = 16; col <= 64; ++col) EXPECT_EQ(screen::cellAt(row, col), before[row - 1][col - 1]) << row << "," << col;
  }
}

// T asks the usual air of the sights on the hint row, Enter keeping the
// values shown; the air line shows them; Enter closes the box and keeps the
// air in records 6 (pressure) and 7 (temperature) without a restart. Esc in
// a question leaves both as they were; Esc of the box undoes the air too.
TEST_F(options_screen_test, the_usual_air_of_the_sights) {
  struct Case {
    const char* keys;
    double temperature, pressure;  // after
    bool written;
  };
  const Case cases[] = {
      {"T-3.5<Enter>1024<Enter><Enter>", -3.5, 1024.0, true},
      {"t<Enter><Enter><Enter>", 10.0, 1010.0, true},
      {"T0<Enter><Enter><Enter>", 0.0, 1010.0, true},
      {"T70<Enter>25<Enter>800<Enter>980<Enter><Enter>", 25.0, 980.0, true},  // refused, asked again
      {"T5<Enter><Esc><Enter>", 10.0, 1010.0, true},  // Esc in the pressure: neither changes
      {"T5<Enter>1000<Enter><Esc>", 10.0, 1010.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    EXPECT_FALSE(runOptions(c.keys));
    EXPECT_EQ(session.preferences.airTemperature, c.temperature);
    EXPECT_EQ(session.preferences.airPressure, c.pressure);
    ASSERT_EQ(std::filesystem::exists(kConfigurationFileName), c.written);
    if (!c.written) continue;
    const std::string bytes = dir.read(kConfigurationFileName);
    double pressure = 0.0;
    double temperature = 0.0;
    std::memcpy(&pressure, bytes.data() + 40, 8);
    std::memcpy(&temperature, bytes.data() + 48, 8);
    EXPECT_EQ(pressure, c.pressure);
    EXPECT_EQ(temperature, c.temperature);
    std::filesystem::remove(kConfigurationFileName);
  }
  // What the box shows: the line, the question with the value Enter keeps,
  // the line after.
  SetUp();
  std::vector<ScreenCells> seen;
  runOptions("T-3.5<Enter>1024<Enter><Enter>", &seen);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(snapshotText(seen[0], 17, 20, 33), "Air for sights 10°C 1010hPa      ");
  EXPECT_EQ(snapshotText(seen[0], 17, 53, 3), "<T>");
  EXPECT_EQ(snapshotAttribute(seen[0], 17, 53), attribute(uiSettings.alertForeground, uiSettings.selectionBackground));
  EXPECT_EQ(snapshotText(seen[1], 19, 20, 21), "Air °C (Enter = 10): ");
  EXPECT_EQ(snapshotText(seen.back(), 17, 20, 29), "Air for sights -3.5°C 1024hPa");
  EXPECT_EQ(snapshotText(seen.back(), 19, 18, 44),
            "  " + cp437::toUtf8(uiText(UiString::OptionsStatus).substr(0, 17)) + std::string(25, ' '));
  std::filesystem::remove(kConfigurationFileName);
}

// W asks the watch error, in whole seconds, fast positive: kept with the
// settings (record 9) and taken off the typed times of the sights; a
// value beyond an hour is refused, Esc leaves the one there was.
TEST_F(options_screen_test, the_watch_error) {
  std::vector<ScreenCells> seen;
  runOptions("W4000<Enter><Dump>7<Enter><Enter>", &seen);
  EXPECT_EQ(session.sights.watchErrorSeconds, 7.0);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(snapshotText(seen.back(), 18, 20, 20), "Watch error     +7 s");
  session = Session{};
  readConfiguration(session);
  EXPECT_EQ(session.sights.watchErrorSeconds, 7.0);
  runOptions("W-3<Esc><Enter>", &seen);
  EXPECT_EQ(session.sights.watchErrorSeconds, 7.0);
  runOptions("W-3<Enter><Enter>", &seen);
  EXPECT_EQ(session.sights.watchErrorSeconds, -3.0);
  std::filesystem::remove(kConfigurationFileName);
}

// The air as a settings file of the version before it was kept gives it:
// the standard air, shown in the box.
TEST_F(options_screen_test, an_older_settings_file_shows_the_standard_air) {
  std::string file(96, '\0');
  file.replace(32, 8, "    SMFC");
  dir.write(kConfigurationFileName, file);
  readConfiguration(session);
  loadUiStrings(uiSettings.language);
  std::vector<ScreenCells> seen;
  runOptions("<Enter>", &seen);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(snapshotText(seen[0], 17, 20, 27), "Air des visées 10°C 1010hPa");
}

TEST_F(options_screen_test, without_a_restart_the_menu_bar_status_returns) {
  runOptions("<Enter>");
  EXPECT_EQ(shell_test::textAt(25, 10, 20), cp437::toUtf8(uiText(UiString::MenuBarStatus).substr(0, 20)));
}

TEST_F(options_screen_test, lower_case_flags_show_the_defaults) {
  std::string file(96, '\0');
  file.replace(32, 8, "    ypfc");
  dir.write(kConfigurationFileName, file);
  readConfiguration(session);
  std::vector<ScreenCells> seen;
  runOptions("<Enter>", &seen);
  ASSERT_EQ(seen.size(), 1u);
  const char* const values[] = {"<En>", "<M>", "<C>", "<N>", "<S>"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(snapshotText(seen[0], 12 + i, 20, 42).find(values[i]), std::string::npos) << values[i];
  }
}

TEST_F(options_screen_test, a_read_only_file_keeps_the_settings_in_memory_and_still_restarts) {
  installRuntimeErrorHandler();
  std::string old(96, '\0');
  old.replace(32, 8, "    SMEB");
  dir.write(kConfigurationFileName, old);
  ::chmod(dir.file(kConfigurationFileName).c_str(), 0444);
  std::vector<ScreenCells> seen;
  // Enter closes the box; the write fails and the handler's message, which
  // names the file and the way out, waits for a key: Esc gives the write up,
  // and the next message says what was not done (in the new language).
  EXPECT_TRUE(runOptions("F<Enter><Esc><Enter>", &seen));
  EXPECT_EQ(dir.read(kConfigurationFileName), old);
  EXPECT_EQ(uiSettings.language, Language::French);
  ASSERT_EQ(seen.size(), 4u);
  const std::string retry = snapshotText(seen[2], 24, 1, 80) + snapshotText(seen[2], 25, 1, 80);
  EXPECT_NE(retry.find("Impossible d'enregistrer les réglages dans SDATA3.DAT"), std::string::npos) << retry;
  EXPECT_NE(retry.find("Échap : abandonner"), std::string::npos) << retry;
  const std::string givenUp = snapshotText(seen[3], 24, 1, 80) + snapshotText(seen[3], 25, 1, 80);
  EXPECT_NE(givenUp.find("Réglages non enregistrés"), std::string::npos) << givenUp;
}

}  // namespace

namespace {

// The options' key handler alone, with no keyboard: the keys of a script go
// to optionsKey one by one; the settings and the outcome are read.
TEST(options_key_test, keys_change_the_settings_and_enter_and_esc_close) {
  struct Case {
    const char* keys;
    Language language;
    bool feet;
    const char* scheme;
    bool autoPrint, startup;
    OptionsOutcome outcome;
  };
  const Case cases[] = {
      {"", Language::English, false, "COL", false, false, OptionsOutcome::Open},
      {"F", Language::French, false, "COL", false, false, OptionsOutcome::Open},
      {"fa", Language::English, false, "COL", false, false, OptionsOutcome::Open},  // folded; A is English too
      {"PB", Language::English, true, "B", false, false, OptionsOutcome::Open},
      {"PMBC", Language::English, false, "COL", false, false, OptionsOutcome::Open},
      {"r", Language::English, false, "R", false, false, OptionsOutcome::Open},
      {"RC", Language::English, false, "COL", false, false, OptionsOutcome::Open},
      {"OY", Language::English, false, "COL", true, true, OptionsOutcome::Open},
      {"OYNS", Language::English, false, "COL", false, false, OptionsOutcome::Open},
      {"x1<Up><Del>", Language::English, false, "COL", false, false, OptionsOutcome::Open},
      {"F<Enter>", Language::French, false, "COL", false, false, OptionsOutcome::Keep},
      {"F<Esc>", Language::French, false, "COL", false, false, OptionsOutcome::Undo},  // the caller puts the entry values back
      {"Ft", Language::French, false, "COL", false, false, OptionsOutcome::AskAir},  // the caller asks the air
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    OptionsStep step{OptionSettings{}, OptionsOutcome::Open};
    for (const ScriptStep& key : parseKeyScript(c.keys)) step = optionsKey(step.settings, key.key);
    EXPECT_EQ(step.settings.language, c.language);
    EXPECT_EQ(step.settings.preferences.heightUnit == HeightUnit::Feet, c.feet);
    EXPECT_EQ(step.settings.colourScheme, c.scheme);
    EXPECT_EQ(step.settings.preferences.autoPrintReport, c.autoPrint);
    EXPECT_EQ(step.settings.preferences.startupSummary, c.startup);
    EXPECT_EQ(static_cast<int>(step.outcome), static_cast<int>(c.outcome));
  }
}

}  // namespace

namespace {

// The options' draw from a state alone: the values of the five lines and the
// status row, in the strings loaded, with no keyboard.
TEST_F(options_screen_test, the_draw_shows_the_values_of_the_state) {
  OptionSettings settings;
  settings.language = Language::French;
  settings.preferences.heightUnit = HeightUnit::Feet;
  settings.colourScheme = "B";
  settings.preferences.autoPrintReport = true;
  settings.preferences.startupSummary = true;
  drawOptions(settings);
  const char* const values[] = {"<Fr>", "<P>", "<B>", "<O>", "<Y>"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(shell_test::textAt(12 + i, 18, 44).find(values[i]), std::string::npos) << values[i];
  }
  // The strings are those loaded (English here): the draw shows the state's
  // values and leaves loading the language to the screen that runs it.
  EXPECT_EQ(shell_test::textAt(12, 20, 8), "Language");
  EXPECT_EQ(shell_test::textAt(25, 10, 28), "Enter keeps them. Esc: undo.");
}

}  // namespace
