// The day's work as state, key handler and draw: keys in, the tool and its
// stage out; the planet box and the star grid opened from the compass
// check's list; the engine asked once a tool's answers are complete (the
// sailing from Los Angeles to New York against the Aviation Formulary's
// worked example, a DR run along the equator worked by hand); the line
// found waiting to be kept, F keeping it in a log, a log that cannot take
// it said with its reason; and a draw that depends on the state alone and
// changes nothing in it.
#include "screens/days_work_screen.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "platform/clock.h"
#include "platform/datafiles.h"
#include "platform/key_script.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "screens/entry_form.h"
#include "screens/kept_sights.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/ui_settings.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"

namespace {

// Brest, 48°23.5'N 4°29'W, 10 m, zone +1 h, at 2026 March 20, 12 h UT.
Session brest() {
  Session session;
  session.observer.latitude = (48.0 + 23.5 / 60.0) * kRadiansPerDegree;
  session.observer.longitude = -(4.0 + 29.0 / 60.0) * kRadiansPerDegree;
  session.observer.height = 10.0;
  session.zoneHours = 1.0;
  pinClock(ClockReading{2026, 3, 20, 12, 0, 0});
  session.instant = clockInstant();
  return session;
}

class DaysWorkScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetUiSettings();
    resetShellState();
    screen::reset();
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    uiSettings.language = Language::English;
    loadUiStrings(Language::English);
    readMonthNames(Language::English);
    readPlanetNames(Language::English);
    std::string scheme = "COL";
    applyColourScheme(scheme);
    markPendingSightSeen();
    logged.clear();
    logFault.clear();
    SightLogAccess access;
    access.append = [this](const Sight& sight) {
      if (logFault.empty()) logged.push_back(sight);
      return logFault;
    };
    setSightLogAccess(access);
  }
  void TearDown() override {
    setSightLogAccess(SightLogAccess{});
    unpinClock();
  }

  // The keys (key script syntax) one after the other; the action of the last.
  static ModalAction press(DaysWorkScreen& w, const std::string& keys) {
    ModalAction last = ModalAction::Stay;
    for (const ScriptStep& step : parseKeyScript(keys)) {
      if (!step.dump) last = applyDaysWorkKey(w, step.key);
    }
    return last;
  }

  std::vector<Sight> logged;
  std::string logFault;
};

// What the state holds, as text: the tool, the stage, the list and its
// highlight, the open questions, their fields and answers, what was found.
std::string fingerprint(const DaysWorkScreen& w) {
  std::string text = std::to_string(static_cast<int>(w.tool)) + "/" + std::to_string(static_cast<int>(w.stage)) +
                     " list " + std::to_string(w.list.current) + "/" + std::to_string(w.list.count);
  for (const std::string& label : w.labels) text += "," + label;
  const auto sequence = [&text](const QuestionSequence& q) {
    text += " open " + std::to_string(q.open) + " stage " + std::to_string(static_cast<int>(q.stage));
    for (const FieldEntry& field : q.fields) text += " [" + field.line.text + "|" + field.refusal + "]";
    for (double answer : q.answers) text += " " + std::to_string(answer);
  };
  sequence(w.questions);
  if (w.moreQuestions) sequence(*w.moreQuestions);
  text += " page " + std::to_string(w.page.index()) + " told " + w.told;
  return text;
}

std::string screenText() {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += screen::rowText(row) + "\n";
  return text;
}

TEST_F(DaysWorkScreenTest, keys_open_each_tool_and_bring_it_back_to_the_list) {
  struct Case {
    const char* keys;
    DaysWorkTool tool;
    DaysWorkStage stage;
    ModalAction last;
  };
  const Case cases[] = {
      {"", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      {"x", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Beep},
      {"<Esc>", DaysWorkTool::None, DaysWorkStage::Closed, ModalAction::Close},
      // The hot letters, and Enter on the highlight.
      {"N", DaysWorkTool::Noon, DaysWorkStage::Asking, ModalAction::Stay},
      {"<Down><Enter>", DaysWorkTool::Polaris, DaysWorkStage::Asking, ModalAction::Stay},
      {"<End><Enter>", DaysWorkTool::Sailings, DaysWorkStage::Asking, ModalAction::Stay},
      {"C", DaysWorkTool::Compass, DaysWorkStage::Choosing, ModalAction::Stay},
      {"C<Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      {"CS", DaysWorkTool::Compass, DaysWorkStage::Asking, ModalAction::Stay},
      {"CA", DaysWorkTool::Amplitudes, DaysWorkStage::Asking, ModalAction::Stay},
      {"CA<Enter>", DaysWorkTool::Amplitudes, DaysWorkStage::Showing, ModalAction::Stay},
      {"CA<Enter>x", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      // Esc in a question: back to the list.
      {"N<Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      {"N<Enter><Enter><Enter>41.34<Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      {"W<Enter>30<Enter><Enter><Enter><Enter><Enter><Esc>", DaysWorkTool::None, DaysWorkStage::Choosing,
       ModalAction::Stay},
      // A refused answer keeps the question open.
      {"N400<Enter>", DaysWorkTool::Noon, DaysWorkStage::Asking, ModalAction::Stay},
      // Enter alone to Hs: no sight, the questions stand until a key.
      {"N<Enter><Enter><Enter><Enter>", DaysWorkTool::Noon, DaysWorkStage::Showing, ModalAction::Stay},
      {"L<Enter><Enter>", DaysWorkTool::Polaris, DaysWorkStage::Showing, ModalAction::Stay},
      {"W<Enter><Enter>", DaysWorkTool::WhichStar, DaysWorkStage::Showing, ModalAction::Stay},
      // Enter alone to the latitude: the dead reckoning instead.
      {"S<Enter>", DaysWorkTool::DeadReckoning, DaysWorkStage::Asking, ModalAction::Stay},
      {"S<Enter>90<Enter>10<Enter>6<Enter>", DaysWorkTool::DeadReckoning, DaysWorkStage::Showing,
       ModalAction::Stay},
      {"S<Enter>90<Enter>10<Enter>6<Enter><Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ModalAction::Stay},
      // The noon sight taken: its line waits to be kept.
      {"N<Enter><Enter><Enter>41.34<Enter><Enter><Enter>L<Enter><Enter><Enter>", DaysWorkTool::Noon,
       DaysWorkStage::Offering, ModalAction::Stay},
  };
  for (const Case& c : cases) {
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
    EXPECT_EQ(press(w, c.keys), c.last) << c.keys;
    EXPECT_EQ(w.tool, c.tool) << c.keys;
    EXPECT_EQ(w.stage, c.stage) << c.keys;
    if (c.stage == DaysWorkStage::Choosing && c.tool == DaysWorkTool::None) {
      // The list afresh: its first entry highlighted, nothing found kept.
      EXPECT_EQ(w.list.current, 1) << c.keys;
      EXPECT_EQ(w.list.count, 5) << c.keys;
      EXPECT_EQ(w.page.index(), 0u) << c.keys;
    }
  }
}

TEST_F(DaysWorkScreenTest, the_engine_answers_once_the_questions_are_complete) {
  // Los Angeles (33°57'N 118°24'W) to New York (40°38'N 73°47'W): the
  // Aviation Formulary's worked example, 2144 NM on 066°, the rhumb line
  // 2164.6 NM on 079.3° (1' of the great circle 1 NM).
  Session lax = brest();
  lax.observer.latitude = (33.0 + 57.0 / 60.0) * kRadiansPerDegree;
  lax.observer.longitude = -(118.0 + 24.0 / 60.0) * kRadiansPerDegree;
  DaysWorkScreen w = openDaysWorkScreen(lax, shellState.planetChoices);
  press(w, "S40.38<Enter>");
  EXPECT_EQ(w.page.index(), 0u);  // one answer of two: nothing asked yet
  press(w, "73.47<Enter>");
  ASSERT_TRUE(std::holds_alternative<SailingPage>(w.page));
  const SailingPage& sailing = std::get<SailingPage>(w.page);
  EXPECT_NEAR(sailing.greatCircle.distanceNm, 2144.0, 1.0);
  EXPECT_NEAR(sailing.greatCircle.initialCourse * kDegreesPerRadian, 66.0, 0.5);
  ASSERT_TRUE(sailing.rhumb.has_value());
  EXPECT_NEAR(sailing.rhumb->distanceNm, 2164.6, 0.5);
  EXPECT_NEAR(sailing.rhumb->course * kDegreesPerRadian, 79.3, 0.1);
  EXPECT_NEAR(sailing.to.longitude, -(73.0 + 47.0 / 60.0) * kRadiansPerDegree, 1e-12);  // typed west positive

  // 10 knots for 6 hours due east from 0°N 0°E: 60 NM of the equator, 1°E.
  Session equator = brest();
  equator.observer.latitude = 0.0;
  equator.observer.longitude = 0.0;
  DaysWorkScreen dr = openDaysWorkScreen(equator, shellState.planetChoices);
  press(dr, "S<Enter>90<Enter>10<Enter>");
  EXPECT_EQ(dr.page.index(), 0u);
  press(dr, "6<Enter>");
  ASSERT_TRUE(std::holds_alternative<DeadReckoningPage>(dr.page));
  const DeadReckoningPage& run = std::get<DeadReckoningPage>(dr.page);
  ASSERT_TRUE(run.position.has_value());
  EXPECT_NEAR(run.position->latitude, 0.0, 1e-9);
  EXPECT_NEAR(run.position->longitude * kDegreesPerRadian, 1.0, 1e-6);
}

TEST_F(DaysWorkScreenTest, the_planet_box_and_the_star_grid_open_from_the_compass_list) {
  // Their keys are read by the box or the grid, opened over the screen from
  // the handler: the body taken, or the list of tools again.
  struct Case {
    const char* keys;      // into the compass check's list
    const char* boxKeys;   // into the planet box or the star grid
    DaysWorkTool tool;
    DaysWorkStage stage;
    const char* body;  // the compass check's body, "" for none
  };
  const Case cases[] = {
      {"P", "<Enter>", DaysWorkTool::Compass, DaysWorkStage::Asking, "Venus"},
      {"P", "<Down><Down><Enter>", DaysWorkTool::Compass, DaysWorkStage::Asking, "Mars"},
      {"P", "<Down><Enter>", DaysWorkTool::None, DaysWorkStage::Choosing, ""},  // the Earth
      {"P", "<Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ""},
      {"T", "<Enter>", DaysWorkTool::Compass, DaysWorkStage::Asking, "Alpheratz"},
      {"T", "<Esc>", DaysWorkTool::None, DaysWorkStage::Choosing, ""},
      {"S", "", DaysWorkTool::Compass, DaysWorkStage::Asking, "Sun"},
  };
  for (const Case& c : cases) {
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
    press(w, "C");
    drawDaysWorkScreen(w);  // the screen the box or the grid opens over
    installScriptedKeys(c.boxKeys);
    press(w, c.keys);
    EXPECT_EQ(w.tool, c.tool) << c.keys << c.boxKeys;
    EXPECT_EQ(w.stage, c.stage) << c.keys << c.boxKeys;
    EXPECT_EQ(w.body ? w.body->name : std::string(), c.body) << c.keys << c.boxKeys;
  }
}

TEST_F(DaysWorkScreenTest, the_line_found_waits_and_f_keeps_it_in_the_log) {
  const std::string noon = "N<Enter><Enter><Enter>41.34<Enter><Enter><Enter>L<Enter><Enter><Enter>";
  struct Case {
    const char* key;   // at the offer
    const char* fault;  // the log's, "" when it takes the sight
    std::size_t logged;
    DaysWorkStage stage;
  };
  const Case cases[] = {
      {"F", "", 1, DaysWorkStage::Choosing},
      {"f", "", 1, DaysWorkStage::Choosing},
      {"<Esc>", "", 0, DaysWorkStage::Choosing},
      {"x", "", 0, DaysWorkStage::Choosing},
      {"F", "disk full", 0, DaysWorkStage::Telling},
  };
  for (const Case& c : cases) {
    logged.clear();
    logFault = c.fault;
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
    press(w, noon);
    ASSERT_EQ(w.stage, DaysWorkStage::Offering);
    ASSERT_TRUE(pendingSight().has_value());
    EXPECT_TRUE(freshPendingSight());
    // The latitude line: a parallel, the Sun bearing south at Brest in March.
    EXPECT_NEAR(pendingSight()->line.azimuth, kPi, 1e-12);
    press(w, c.key);
    EXPECT_EQ(logged.size(), c.logged) << c.key << c.fault;
    EXPECT_EQ(w.stage, c.stage) << c.key << c.fault;
    if (c.stage == DaysWorkStage::Telling) {
      EXPECT_EQ(w.told, c.fault);
      EXPECT_TRUE(pendingSight().has_value());  // not kept: it stays pending
      press(w, "x");
      EXPECT_EQ(w.stage, DaysWorkStage::Choosing);
    }
    if (c.logged == 1) {
      EXPECT_NEAR(logged[0].sextantAltitude, (41.0 + 34.0 / 60.0) * kRadiansPerDegree, 1e-12);
      EXPECT_EQ(logged[0].limb, Limb::Lower);
    }
    EXPECT_FALSE(freshPendingSight()) << c.key << c.fault;
  }
}

// Why F keeps nothing is said in the screen's language: kept already,
// or no log to write, in English and in French.
TEST_F(DaysWorkScreenTest, why_f_keeps_nothing_is_said_in_the_screens_language) {
  const std::string noon = "N<Enter><Enter><Enter>41.34<Enter><Enter><Enter>L<Enter><Enter><Enter>";
  struct Case {
    Language language;
    const char* keptAlready;
    const char* noLog;
  };
  const Case cases[] = {{Language::English, "the sight is kept already", "no sight log"},
                        {Language::French, "la vis\x82" "e est d\x82j\x85 gard\x82" "e",  // code page 437, as the screens hold it
                         "pas de journal des vis\x82" "es"}};
  for (const Case& c : cases) {
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
    press(w, noon + "F");
    ASSERT_EQ(logged.size(), 1u);
    logged.clear();
    uiSettings.language = c.language;
    loadUiStrings(c.language);
    EXPECT_EQ(keepPendingSight(), c.keptAlready);
    const SightLogAccess kept = sightLogAccess();
    setSightLogAccess(SightLogAccess{});
    setPendingSight(*pendingSight());
    EXPECT_EQ(keepPendingSight(), c.noLog);
    setSightLogAccess(kept);
    uiSettings.language = Language::English;
    loadUiStrings(Language::English);
  }
}

TEST_F(DaysWorkScreenTest, a_star_not_named_is_its_own_screen) {
  struct Case {
    const char* keys;
    DaysWorkStage stage;
    ModalAction last;
    bool cancelled;
  };
  const Case cases[] = {
      {"", DaysWorkStage::Asking, ModalAction::Stay, false},
      {"<Esc>", DaysWorkStage::Closed, ModalAction::Close, true},
      {"<Enter><Enter>", DaysWorkStage::Showing, ModalAction::Stay, false},
      {"<Enter><Enter>x", DaysWorkStage::Closed, ModalAction::Close, false},
  };
  for (const Case& c : cases) {
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices, true);
    EXPECT_EQ(w.tool, DaysWorkTool::WhichStar);
    EXPECT_EQ(press(w, c.keys), c.last) << c.keys;
    EXPECT_EQ(w.stage, c.stage) << c.keys;
    EXPECT_EQ(w.cancelled, c.cancelled) << c.keys;
  }
}

TEST_F(DaysWorkScreenTest, the_draw_paints_the_state_and_changes_nothing_in_it) {
  // Each stage of each tool: the list, a question open with a refusal
  // standing, a result, the offer, the candidates, the compass's list.
  const char* const stages[] = {
      "",
      "<Down><Down>",
      "N",
      "N400<Enter>",
      "N<Enter><Enter>",
      "N<Enter><Enter><Enter><Enter>",
      "N<Enter><Enter><Enter>41.34<Enter><Enter><Enter>L<Enter><Enter><Enter>",
      "L<Enter>48.50<Enter><Enter><Enter><Enter><Enter>",
      "C<Down>",
      "CS<Enter>170<Enter>4.30<Enter>",
      "CA<Enter>",
      "W<Enter>43.30<Enter><Enter><Enter><Enter><Enter>",
      "W<Enter>43.30<Enter><Enter><Enter><Enter><Enter>148<Enter>",
      "W<Enter>43.30<Enter><Enter><Enter><Enter><Enter>148<Enter><Enter>",
      "S40.38<Enter>73.47<Enter>",
      "S<Enter>245<Enter>12<Enter>15<Enter>",
  };
  // Another state's screen drawn between: the draw paints every row it owns.
  DaysWorkScreen other = openDaysWorkScreen(brest(), shellState.planetChoices);
  press(other, "S<Enter>0<Enter>");
  for (const char* keys : stages) {
    DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
    press(w, keys);
    const std::string before = fingerprint(w);
    drawDaysWorkScreen(w);
    const std::string first = screenText();
    EXPECT_EQ(fingerprint(w), before) << keys;
    drawDaysWorkScreen(other);
    drawDaysWorkScreen(w);
    EXPECT_EQ(screenText(), first) << keys;
    EXPECT_EQ(fingerprint(w), before) << keys;
  }
}

TEST_F(DaysWorkScreenTest, the_draw_shows_the_stage) {
  DaysWorkScreen w = openDaysWorkScreen(brest(), shellState.planetChoices);
  drawDaysWorkScreen(w);
  EXPECT_NE(screen::rowText(4).find(uiText(UiString::DaysWorkTitle)), std::string::npos);
  EXPECT_FALSE(screen::cursorVisible());
  press(w, "N");
  drawDaysWorkScreen(w);
  EXPECT_TRUE(screen::cursorVisible());  // a question is open
  EXPECT_EQ(screen::cursorRow(), 9);
  press(w, "<Enter><Enter><Enter>41.34<Enter><Enter><Enter>L<Enter><Enter><Enter>");
  drawDaysWorkScreen(w);
  EXPECT_FALSE(screen::cursorVisible());
  EXPECT_NE(screen::rowText(18).find(uiText(UiString::DaysWorkLatitudeLabel)), std::string::npos);
  EXPECT_NE(screen::rowText(25).find(uiText(UiString::NoonKeepStatus).substr(0, 20)), std::string::npos);
}

}  // namespace
