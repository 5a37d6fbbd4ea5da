// The body screens, the summary and the tides as state and draw: each
// screen's state is opened once for the session, and its draw paints the
// work area from that state alone. Drawn twice, or drawn from a copy taken
// before the first draw, it gives the same cells; it gives the same cells
// whatever screen was drawn before it, and leaves the menu as it found it;
// and once opened, a change of the session does not reach it. A dialog
// drawn after any of them shows its values as it does on its own.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bodies/star_catalogue.h"
#include "body_screen_fixture.h"
#include "engine/star_files.h"
#include "screens/star_screen.h"
#include "screens/summary_screen.h"
#include "screens/tides_screen.h"
#include "support/session_state.h"
#include "ui/shell_state.h"

namespace {

using namespace body_screen_test;

constexpr int kVenus = 1;
constexpr int kJupiter = 4;

// A screen's state opened for the session, and the draw of that state. The
// draw holds its own copy of the state.
struct Opened {
  std::function<void()> draw;
  bool offersSight = false;
};

StarRecord navigationStar(const std::string& catalogueName) {
  const std::vector<StarRecord> stars = readStarFile(kNavigationStarFile);
  const std::optional<StarRecord> star = findStarRecord(stars, catalogueName);
  return star.value_or(StarRecord{});
}

template <class Screen>
Opened drawOf(const Screen& shown, void (*draw)(const Screen&)) {
  return Opened{[shown, draw] { draw(shown); }, shown.sight.has_value()};
}

struct Case {
  const char* what;
  std::function<Opened(const Session&)> open;
  bool offersSight;  // at the fixture's observer and 23 h UT
};

const Case kCases[] = {
    {"Sun, navigation (below the horizon)",
     [](const Session& s) { return drawOf(openSunScreen(s, BodyScreenVariant::Navigation), drawSunScreen); }, false},
    {"Sun, astronomy",
     [](const Session& s) { return drawOf(openSunScreen(s, BodyScreenVariant::Astronomy), drawSunScreen); }, false},
    {"Moon, navigation",
     [](const Session& s) { return drawOf(openMoonScreen(s, BodyScreenVariant::Navigation), drawMoonScreen); }, false},
    {"Moon, astronomy",
     [](const Session& s) { return drawOf(openMoonScreen(s, BodyScreenVariant::Astronomy), drawMoonScreen); }, false},
    {"Venus, navigation",
     [](const Session& s) {
       return drawOf(*openPlanetScreen(kVenus, shellState.planetChoices, s, BodyScreenVariant::Navigation),
                     drawPlanetScreen);
     },
     false},
    {"Jupiter, navigation (above the horizon)",
     [](const Session& s) {
       return drawOf(*openPlanetScreen(kJupiter, shellState.planetChoices, s, BodyScreenVariant::Navigation),
                     drawPlanetScreen);
     },
     true},
    {"Jupiter, astronomy",
     [](const Session& s) {
       return drawOf(*openPlanetScreen(kJupiter, shellState.planetChoices, s, BodyScreenVariant::Astronomy),
                     drawPlanetScreen);
     },
     false},
    {"Sirius, navigation (above the horizon)",
     [](const Session& s) {
       return drawOf(openStarScreen(navigationStar("  9Alp CMa"), "Sirius        ", s, BodyScreenVariant::Navigation),
                     drawStarScreen);
     },
     true},
    {"Sirius, astronomy",
     [](const Session& s) {
       return drawOf(openStarScreen(navigationStar("  9Alp CMa"), "  9Alp CMa", s, BodyScreenVariant::Astronomy),
                     drawStarScreen);
     },
     false},
    {"Canopus, navigation (never rises here)",
     [](const Session& s) {
       return drawOf(openStarScreen(navigationStar("   Alp Car"), "Canopus       ", s, BodyScreenVariant::Navigation),
                     drawStarScreen);
     },
     false},
    {"Aries",
     [](const Session& s) {
       const AriesScreen shown = openAriesScreen(s);
       return Opened{[shown] { drawAriesScreen(shown); }, false};
     },
     false},
    {"the summary",
     [](const Session& s) {
       const SummaryScreen shown = openSummaryScreen(s, shellState.planetChoices);
       return Opened{[shown] { drawSummaryScreen(shown); }, false};
     },
     false},
    {"the tides",
     [](const Session& s) {
       const TidesScreen shown = openTidesScreen(s);
       return Opened{[shown] { drawTidesScreen(shown); }, false};
     },
     false},
};

class BodyScreenDrawTest : public BodyScreenTest {
 protected:
  void SetUp() override {
    BodyScreenTest::SetUp();
    // 23 h UT: Sirius near the meridian 27 degrees up, Jupiter up, the Sun
    // and the Moon down.
    setInstant(kYear, kMonth, kDay, 23.0);
  }

  // The whole screen after a draw on a screen of X, made after `before`
  // (another screen's draw, or nothing).
  static ScreenCells cellsOf(const std::function<void()>& draw, const std::function<void()>& before = {}) {
    if (before) before();
    for (int r = 1; r <= kScreenRows; ++r) {
      screen::locate(r, 1);
      screen::print(std::string(kScreenColumns, 'X'));
    }
    draw();
    return screen::cells();
  }

  // Rows 12 and 13 (latitude and longitude) of the position dialog's box,
  // columns 20 to 60, of the dialog run for the session after `before`
  // and left with Esc.
  static std::string positionDialogRows(const Session& session, const std::function<void()>& before = {}) {
    if (before) before();
    typeKeys("<Dump><Esc>");
    (void)runEntryDialog(EntryDialog::Position, session, [](const Session&) {});
    const std::vector<std::string>& dumps = scriptedDumps();
    if (dumps.empty()) return "";
    const std::string& dump = dumps.back();
    std::string rows;
    std::size_t start = 0;
    for (int r = 1; r <= 13; ++r) {
      const std::size_t end = dump.find('\n', start);
      if (end == std::string::npos) return rows;
      if (r >= 12) {
        const std::string cells = cp437::fromUtf8(dump.substr(start, end - start)).value_or("");
        rows += cp437::toUtf8(cells.substr(std::min<std::size_t>(19, cells.size()), 41)) + "\n";
      }
      start = end + 1;
    }
    return rows;
  }
};

TEST_F(BodyScreenDrawTest, a_draw_paints_from_its_state_only_and_leaves_the_menu) {
  shellState.activeMenu = 4;
  std::vector<Opened> all;
  for (const Case& c : kCases) all.push_back(c.open(sessionOfState()));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Case& c = kCases[i];
    const Opened& opened = all[i];
    EXPECT_EQ(opened.offersSight, c.offersSight) << c.what;
    const std::function<void()> copy = opened.draw;  // the state as opened

    const ScreenCells first = cellsOf(opened.draw);
    const ScreenCells second = cellsOf(opened.draw);
    EXPECT_TRUE(first == second) << c.what << ": a second draw differs";
    EXPECT_TRUE(first == cellsOf(copy)) << c.what << ": the first draw changed its state";

    // Nothing a screen drawn before leaves behind shows.
    for (std::size_t j = 0; j < all.size(); ++j) {
      EXPECT_TRUE(first == cellsOf(opened.draw, all[j].draw))
          << c.what << ": the draw differs after " << kCases[j].what;
    }
    EXPECT_EQ(shellState.activeMenu, 4) << c.what;
    EXPECT_NE(screen::rowText(3), std::string(kScreenColumns, 'X')) << c.what << ": the work area not drawn";
  }
}

TEST_F(BodyScreenDrawTest, an_opened_state_keeps_the_session_it_was_opened_for) {
  for (const Case& c : kCases) {
    setInstant(kYear, kMonth, kDay, 23.0);
    const Opened opened = c.open(sessionOfState());
    const ScreenCells before = cellsOf(opened.draw);
    // Another instant and another observer for the session: the state drawn
    // again shows what it was opened with.
    setInstant(kYear, kMonth + 5, kDay + 3.0, 4.5);
    state.observerLatitude = -30.0 * kRadiansPerDegree;
    EXPECT_TRUE(before == cellsOf(opened.draw)) << c.what;
    // Opened afresh, the screen shows the new session.
    EXPECT_FALSE(before == cellsOf(c.open(sessionOfState()).draw)) << c.what;
    state.observerLatitude = kLatitudeDegrees * kRadiansPerDegree;
  }
}

// A screen's draw once left its "S" before negative angles for what came
// next: the position dialog opened after the Sun's astronomy screen showed
// "Longitude:  S 15°00.000'E". The dialog's rows are the same after every
// screen as on their own, with no letter before the values.
TEST_F(BodyScreenDrawTest, the_position_dialog_draws_the_same_after_any_screen) {
  Session southEast = sessionOfState();
  southEast.observer.latitude = -15.0 * kRadiansPerDegree;
  southEast.observer.longitude = 15.0 * kRadiansPerDegree;
  const std::string alone = positionDialogRows(southEast);
  EXPECT_NE(alone.find(ui(UiString::PositionDialogLatitude) + "  15°00.000'S"), std::string::npos) << alone;
  EXPECT_NE(alone.find(ui(UiString::PositionDialogLongitude) + "  15°00.000'E"), std::string::npos) << alone;
  for (const Case& c : kCases) {
    const Opened opened = c.open(sessionOfState());
    EXPECT_EQ(positionDialogRows(southEast, opened.draw), alone) << c.what;
  }
}

}  // namespace
