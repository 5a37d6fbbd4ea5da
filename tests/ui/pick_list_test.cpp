#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "support/ui_text.h"
#include "tests/shell/shell_screen_support.h"
#include "ui/shell_state.h"

namespace {

using shell_test::attribute;
using shell_test::dumpRow;
using shell_test::textAt;

const char* const kPlanetLabels[] = {"  ^Venus",   "  ^Earth",   "  ^Mars",
                                     "  ^Jupiter", "  ^Saturn",  "  Mer^cury",
                                     "  ^Uranus",  "  ^Neptune", "  ^Pluto"};

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The character that fillScreenWithPattern leaves at a cell.
std::string patternAt(int row, int column) { return std::string(1, static_cast<char>('A' + (row + column) % 26)); }

class pick_list_test : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::freshColourState();
    setUiText(UiString::PlanetBoxTitle, "Planets");
    setUiText(UiString::NoticeBoxTitle, "Notice");
    setUiText(UiString::NoticePressKey, "Press any key");
    for (int i = 1; i <= 9; ++i) planets[static_cast<std::size_t>(i)] = kPlanetLabels[i - 1];
    shell_test::fillScreenWithPattern();
  }
  PlanetChoices planets;  // the list's labels
};

TEST_F(pick_list_test, planet_keys_choose_an_entry) {
  struct Case {
    const char* keys;
    int bodyIndex;
    int beeps;
  };
  const Case cases[] = {
      {"<Enter>", 1, 0},
      {"<Esc>", 0, 0},
      {"<Up><Enter>", 9, 0},  // wraps from the first to the ninth
      {"<Up><Down><Enter>", 1, 0},
      {"<End><Down><Enter>", 1, 0},  // wraps from the ninth to the first
      {"<Down><Down><Down><Down><Down><Down><Down><Down><Down><Enter>", 1, 0},
      {"<End><Enter>", 9, 0},
      {"<PgDn><Enter>", 9, 0},
      {"<Down><Down><Home><Enter>", 1, 0},
      {"<Down><Down><PgUp><Enter>", 1, 0},
      {"J", 4, 0},  // a hot letter chooses at once
      {"s", 5, 0},  // lower case works as upper case
      {"c", 6, 0},  // the hot letter need not be the first letter
      {"<Left><Right><Enter>", 1, 2},  // Left and Right beep in a pick list
      {"x<Tab>1<Down><Enter>", 2, 3},  // keys that are no hot letter beep
      {"<Down><Down><Esc>", 0, 0},
  };
  for (const auto& c : cases) {
    resetBeepCount();
    installScriptedKeys(c.keys);
    EXPECT_EQ(pickPlanet(planets), c.bodyIndex) << c.keys;
    EXPECT_EQ(beepCount(), c.beeps) << c.keys;
  }
}

TEST_F(pick_list_test, a_shared_hot_letter_chooses_the_last_entry_with_it) {
  const std::vector<std::string> labels = {"^Mars", "^Moon", "^Sun", "^Mercury"};
  installScriptedKeys("m");
  EXPECT_EQ(pickList(labels, 10, 5, "^"), 4);
  installScriptedKeys("<Down><Down>s");
  EXPECT_EQ(pickList(labels, 10, 5, "^"), 3);
}

TEST_F(pick_list_test, planet_box_geometry_and_highlight) {
  using shell_test::snapshotAttribute;
  using shell_test::snapshotText;
  std::vector<ScreenCells> seen;
  shell_test::installSnapshotKeys("<Down><Down><Esc>", seen);
  const ScreenCells before = screen::cells();
  const int chosen = pickPlanet(planets);
  ASSERT_EQ(seen.size(), 3u);
  const ScreenCells& first = seen[0];
  // The box from row 8, column 30 to row 20, column 48, its title centred in
  // the top row; the shadow one row below and two columns right.
  EXPECT_EQ(snapshotText(first, 8, 30, 19), "╔" + repeated("═", 4) + "╣Planets╠" + repeated("═", 4) + "╗");
  EXPECT_EQ(snapshotText(first, 20, 30, 19), "╚═════════════════╝");
  EXPECT_EQ(snapshotText(first, 9, 30, 1), "║");
  EXPECT_EQ(snapshotText(first, 9, 48, 3), "║██");
  EXPECT_EQ(snapshotText(first, 21, 32, 19), repeated("█", 19));
  EXPECT_EQ(snapshotText(first, 21, 31, 1), patternAt(21, 31));  // the shadow starts two columns in
  EXPECT_EQ(snapshotText(first, 8, 49, 1), patternAt(8, 49));    // and one row down
  // Entries from column 33 on rows 10 to 18, each on a bar from column 32.
  const char* const shownLabels[] = {"  Venus", "  Earth", "  Mars", "  Jupiter", "  Saturn",
                                     "  Mercury", "  Uranus", "  Neptune", "  Pluto"};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(snapshotText(first, 9 + k, 32, 11), " " + std::string(shownLabels[k - 1]) +
                                                      std::string(10 - std::string(shownLabels[k - 1]).size(), ' '))
        << k;
  }
  // Entry 1 highlighted, the others in the menu colours; the hot letter of an
  // entry in the box colours.
  const int highlight = attribute(uiSettings.alertForeground, uiSettings.selectionBackground);
  const int normal = attribute(uiSettings.menuForeground, uiSettings.menuBackground);
  const int hot = attribute(uiSettings.boxForeground, uiSettings.boxBackground);
  EXPECT_EQ(snapshotAttribute(first, 10, 32), highlight);
  EXPECT_EQ(snapshotAttribute(first, 10, 42), highlight);
  EXPECT_EQ(snapshotAttribute(first, 11, 32), normal);
  EXPECT_EQ(snapshotAttribute(first, 11, 35), hot);  // the E of Earth
  // Two moves down: entry 3 highlighted, entry 1 back to normal.
  EXPECT_EQ(snapshotAttribute(seen[2], 12, 32), highlight);
  EXPECT_EQ(snapshotAttribute(seen[2], 10, 32), normal);
  // After Esc every cell is as it was, characters and attributes.
  EXPECT_TRUE(screen::cells() == before);
  EXPECT_EQ(chosen, 0);
}

TEST_F(pick_list_test, notice_box_shows_the_text_and_restores_the_screen) {
  using shell_test::snapshotAttribute;
  using shell_test::snapshotText;
  shellState.noticeText = "Not available in this version";
  std::vector<ScreenCells> seen;
  shell_test::installSnapshotKeys("q", seen);
  const ScreenCells before = screen::cells();
  showNotice();
  ASSERT_EQ(seen.size(), 1u);
  const ScreenCells& shown = seen[0];
  EXPECT_EQ(snapshotText(shown, 10, 20, 41), "╔═══════════════╣Notice╠════════════════╗");
  EXPECT_EQ(snapshotText(shown, 15, 20, 41), "╚═══════════════════════════════════════╝");
  EXPECT_EQ(snapshotText(shown, 12, 25, 29), "Not available in this version");
  EXPECT_EQ(snapshotText(shown, 13, 26, 13), "Press any key");
  EXPECT_EQ(snapshotText(shown, 16, 22, 41), repeated("█", 41));
  EXPECT_EQ(snapshotText(shown, 11, 61, 2), "██");
  EXPECT_EQ(snapshotAttribute(shown, 12, 25), attribute(uiSettings.boxForeground, uiSettings.boxBackground));
  EXPECT_TRUE(screen::cells() == before);
  EXPECT_EQ(screen::foreground(), uiSettings.normalForeground);
  EXPECT_EQ(screen::background(), uiSettings.normalBackground);
}

}  // namespace
