// The body screens, the summary and the tides as state and draw: each
// screen's state is opened once for the session, and its draw paints the
// work area from that state alone. Drawn twice, or drawn from a copy taken
// before the first draw, it gives the same cells; it gives the same cells
// whatever the south letter's mode before it, and leaves that mode and the
// menu as it found them; and once opened, a change of the session does not
// reach it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bodies/star_catalogue.h"
#include "body_screen_fixture.h"
#include "engine/star_files.h"
#include "screens/summary_screen.h"
#include "screens/tides_screen.h"
#include "support/session_state.h"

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

  // The whole screen after a draw on a screen of X, from the south letter's
  // mode `southLetter`.
  static ScreenCells cellsOf(const std::function<void()>& draw, bool southLetter) {
    for (int r = 1; r <= kScreenRows; ++r) {
      screen::locate(r, 1);
      screen::print(std::string(kScreenColumns, 'X'));
    }
    showSouthLetter(southLetter);
    draw();
    return screen::cells();
  }
};

TEST_F(BodyScreenDrawTest, a_draw_paints_from_its_state_only_and_leaves_the_modes) {
  uiSettings.activeMenu = 4;
  for (const Case& c : kCases) {
    const Opened opened = c.open(sessionOfState());
    EXPECT_EQ(opened.offersSight, c.offersSight) << c.what;
    const std::function<void()> copy = opened.draw;  // the state as opened

    const ScreenCells first = cellsOf(opened.draw, false);
    EXPECT_FALSE(southLetterShown()) << c.what;
    const ScreenCells second = cellsOf(opened.draw, false);
    EXPECT_TRUE(first == second) << c.what << ": a second draw differs";
    EXPECT_TRUE(first == cellsOf(copy, false)) << c.what << ": the first draw changed its state";

    // The mode a screen found is the one it leaves, and it does not show.
    EXPECT_TRUE(first == cellsOf(opened.draw, true)) << c.what << ": the draw depends on the south letter before it";
    EXPECT_TRUE(southLetterShown()) << c.what;
    EXPECT_EQ(uiSettings.activeMenu, 4) << c.what;
    EXPECT_NE(screen::rowText(3), std::string(kScreenColumns, 'X')) << c.what << ": the work area not drawn";
  }
}

TEST_F(BodyScreenDrawTest, an_opened_state_keeps_the_session_it_was_opened_for) {
  for (const Case& c : kCases) {
    setInstant(kYear, kMonth, kDay, 23.0);
    const Opened opened = c.open(sessionOfState());
    const ScreenCells before = cellsOf(opened.draw, false);
    // Another instant and another observer for the session: the state drawn
    // again shows what it was opened with.
    setInstant(kYear, kMonth + 5, kDay + 3.0, 4.5);
    state.observerLatitude = -30.0 * kRadiansPerDegree;
    EXPECT_TRUE(before == cellsOf(opened.draw, false)) << c.what;
    // Opened afresh, the screen shows the new session.
    EXPECT_FALSE(before == cellsOf(c.open(sessionOfState()).draw, false)) << c.what;
    state.observerLatitude = kLatitudeDegrees * kRadiansPerDegree;
  }
}

// The south letter a screen turned on for its own values stayed on after
// it: a dialog drawn next showed "S" before an east longitude (the
// position dialog's "Longitude:  S 15°00.000'E" after the Sun's astronomy
// screen). Now each screen puts the mode back as it found it.
TEST_F(BodyScreenDrawTest, the_values_drawn_after_a_screen_show_no_south_letter) {
  for (const Case& c : kCases) {
    showSouthLetter(false);
    c.open(sessionOfState()).draw();
    EXPECT_EQ(printed([] { printDegreesMinutes(-15.0 * kRadiansPerDegree, "##.###"); }), "  15°00.000'") << c.what;
  }
}

}  // namespace
