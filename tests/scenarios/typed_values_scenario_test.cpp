// The real program on key scripts: every prompt that takes a typed value,
// left each way (Esc keeps the field's value and says so on the status row;
// Enter with a good value takes it), and the sight questions left with Esc.
#include <gtest/gtest.h>

#include <string>

#include "run_script.h"

namespace {

struct Prompt {
  const char* name;
  const char* open;      // from the menu bar to the dialog
  const char* key;       // the key of the prompt
  const char* typed;     // a good value
  int row;               // the dialog row that shows the field
  const char* before;    // on that row before (and after Esc)
  const char* after;     // on that row after Enter
  const char* status;    // the dialog's own status row
};

// The clock stands at 2026-03-20 12:00:00 UT; a fresh directory gives the
// observer at 0/0, height 0, zone 0.
const Prompt kPrompts[] = {
    {"time", "<Enter><Enter>", "<Del>", "14.3045", 12, "Current value: 12h  0m  0s", "Current value: 14h 30m 45s",
     "C: PC clock time"},
    {"date", "<Enter><Down><Enter>", "<Del>", "2001.0315", 12, "Current value: Mar 20, 2026",
     "Current value: Mar 15, 2001", "C: take the PC clock date"},
    // 2026-03-20 12:00 UT is Julian day 2461120.0.
    {"Julian day", "<Enter><Down><Down><Enter>", "<Del>", "2451545.25", 12, "Current value: 2461120.000",
     "Current value: 2451545.250", "C: take the PC clock date"},
    {"latitude", "<Enter><Down><Down><Down><Enter>", "L", "48.23", 12, "Latitude:      0\u00b000.000'N",
     "Latitude:     48\u00b023.000'N", "L: latitude"},
    {"longitude", "<Enter><Down><Down><Down><Enter>", "N", "-4.29", 13, "Longitude:     0\u00b000.000'W",
     "Longitude:     4\u00b029.000'E", "L: latitude"},
    {"height", "<Enter><Down><Down><Down><Enter>", "H", "10", 14, "Height:         0.0m.", "Height:        10.0m.",
     "L: latitude"},
    {"zone", "<Enter><End><Enter>", "<Del>", "-2", 12, "Current value:  0h  0m", "Current value: - 2h  0m",
     "Del: type the zone"},
};

std::string statusOf(const DumpedScreen& screen) {
  const std::string& row = screen.row(25);
  return row.size() > 9 ? row.substr(9) : std::string();
}

TEST(typed_values_scenario_test, esc_keeps_the_value_and_enter_takes_the_typed_one) {
  for (const Prompt& p : kPrompts) {
    SCOPED_TRACE(p.name);
    const std::string prompt = std::string(p.key) + p.typed;
    ScriptRun run =
        runScript("<Enter>" + std::string(p.open) + prompt + "<Dump><Esc><Dump>" + prompt +
                  "<Enter><Dump><Enter><Dump>");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 4u);
    const DumpedScreen& typing = run.screens[0];
    const DumpedScreen& escaped = run.screens[1];
    const DumpedScreen& taken = run.screens[2];
    // While typing, the prompt's keys on the upper status row, the dialog's
    // own status below them.
    EXPECT_EQ(typing.row(24).substr(9, 29), "Enter: accept   Esc: cancel  ");
    EXPECT_EQ(statusOf(typing).substr(0, std::string(p.status).size()), p.status);
    // Esc: the dialog stays open with the value it had, the prompt is gone,
    // and the status row says that nothing changed.
    EXPECT_NE(escaped.row(p.row).find(p.before), std::string::npos) << escaped.row(p.row);
    EXPECT_EQ(statusOf(escaped), "Esc: nothing typed, the value stays as it was");
    EXPECT_EQ(escaped.row(10).substr(0, 20), typing.row(10).substr(0, 20));
    // Enter: the typed value, and the dialog's own status row again.
    EXPECT_NE(taken.row(p.row).find(p.after), std::string::npos) << taken.row(p.row);
    EXPECT_EQ(statusOf(taken).substr(0, std::string(p.status).size()), p.status);
    // The dialog left with Enter: the box is gone.
    EXPECT_FALSE(run.screens[3].contains("\u2554")) << run.screens[3].text();
  }
}

// Esc outside a prompt closes the dialog as Enter does, with the value it
// shows: the one a prompt took before, or the one it had.
TEST(typed_values_scenario_test, esc_closes_a_dialog_with_what_it_shows) {
  for (const Prompt& p : kPrompts) {
    SCOPED_TRACE(p.name);
    const std::string prompt = std::string(p.key) + p.typed;
    ScriptRun run = runScript("<Enter>" + std::string(p.open) + "<Esc><Dump>" + p.open + prompt +
                              "<Enter><Esc><Dump>" + p.open + "<Dump>");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 3u);
    EXPECT_FALSE(run.screens[0].contains("\u2554")) << run.screens[0].text();
    EXPECT_FALSE(run.screens[1].contains("\u2554")) << run.screens[1].text();
    // Opened again, the dialog shows the value taken before Esc.
    EXPECT_NE(run.screens[2].row(p.row).find(p.after), std::string::npos) << run.screens[2].row(p.row);
  }
}

TEST(typed_values_scenario_test, esc_in_a_french_prompt_says_so_in_french) {
  ScriptOptions options;
  std::string file(96, '\0');
  file.replace(32, 8, "    SMFB");
  options.files = {{"SDATA3.DAT", file}};
  ScriptRun run = runScript("<Enter><Enter><Enter><Del>12<Esc><Dump>", options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(statusOf(run.screens[0]), "\u00c9chap : rien de tap\u00e9, la valeur reste inchang\u00e9e");
}

// The Sun stands near the zenith of 0/0 at 12:00 UT on 2026-03-20, so the
// navigation screen asks the sight questions from row 17.
TEST(typed_values_scenario_test, esc_in_any_sight_question_reduces_no_sight) {
  const char* const sunScreen = "<Enter><Right><Enter><Enter>";
  struct Case {
    const char* name;
    const char* answers;  // before the Esc
  };
  const Case cases[] = {
      {"time of sight", "12.0"},
      {"sextant altitude", "<Enter>45.3"},
      {"index error", "<Enter>45.30<Enter>2"},
      {"on or off the arc", "<Enter>45.30<Enter>2<Enter>"},
      {"height of eye", "<Enter>45.30<Enter>0<Enter>"},
      {"limb", "<Enter>45.30<Enter>0<Enter>0<Enter>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runScript(std::string(sunScreen) + c.answers + "<Esc><Dump>");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.screens.empty());
    const DumpedScreen& screen = run.screens.back();
    EXPECT_EQ(screen.row(17), "    Esc: no sight reduced");
    for (int row = 18; row <= 21; ++row) EXPECT_EQ(screen.row(row), "") << row;
    // The screen above the questions stays.
    EXPECT_EQ(screen.row(14).substr(0, 6), "    HP");
    EXPECT_EQ(statusOf(screen), "Arrows or letter: choose   Enter: open   Esc: close");
  }
  // Answered to the end, the sight is reduced as before.
  ScriptRun run = runScript(std::string(sunScreen) + "<Enter>45.30<Enter>0<Enter>0<Enter>L<Enter><Enter><Enter><Dump>");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(run.screens.back().row(17).find("    Hs =   45\u00b030.0'"), 0u);
}

}  // namespace
