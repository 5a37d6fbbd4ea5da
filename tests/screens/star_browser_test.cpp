#include "screens/star_browser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bodies/star_catalogue.h"
#include "core/failure.h"
#include "support/state_driver.h"
#include "engine/star_files.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "screens/star_grid.h"
#include "support/screen_rows.h"
#include "support/temp_directory.h"
#include "support/ui_text.h"
#include "ui/formatting.h"

namespace {

const std::string kShippedData = std::string(TOLMERA_SOURCE_DIR) + "/data";

// Binary mode keeps the byte count exact, which the callers need when they cut the result at
// multiples of a record length. A file that cannot be opened gives an empty string.
std::string shippedFile(const std::string& name) {
  std::ifstream in(kShippedData + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using test_screen::dumpRow;

// Works by setting the colours and reading back the resulting attribute, so the given pair stays
// current afterwards. Call it once the browser has finished drawing.
std::uint8_t attributeOf(int foreground, int background) {
  screen::setColours(foreground, background);
  return screen::currentAttribute();
}

// The browser alone: the star it chooses is noted (the shell shows its screen).
class star_browser_test : public testing::Test {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    screen::reset();
    previousDataDirectory_ = dataDirectory();
    uiSettings.normalForeground = 7;
    uiSettings.normalBackground = 1;
    uiSettings.fieldForeground = 0;
    uiSettings.fieldBackground = 3;
    setUiText(UiString::StarCatalogueHeading, "Star catalogue");
    setUiText(UiString::ConstellationGridTitle, "Constellation, then star - arrows to move, Enter to choose");
    setUiText(UiString::NavigationStarGridTitle, "Navigation stars - arrows to move, Enter to choose");
    setUiText(UiString::ReadingCatalogueNotice, "Reading the star catalogue, please wait ...");
  }
  void TearDown() override { setDataDirectory(previousDataDirectory_); }

  // The browser; the star it chose (whose screen the shell shows) is noted.
  void browse(int variant) {
    const StarChoice choice = browseStarCatalogue(variant);
    chosenName_ = choice.name;
    if (const std::optional<StarRecord>& star = choice.star) {
      ++shown_;
      shownStar_ = star->name;
    }
  }

  std::string chosenName_;  // the name the browser gave

  // Starts at 0 because googletest builds a new fixture for each test. Tests that loop over cases
  // reset it themselves.
  int shown_ = 0;
  // Keeps the last star shown and is not cleared between cases, so check shown_ as well: an old
  // name could otherwise pass for a new one.
  std::string shownStar_;

 private:
  std::string previousDataDirectory_;
};

// Selections count from 1, so a result must lie in 1 to count. One addition or subtraction of
// count is not always enough, as the three-entry case shows.
TEST(star_grid, selection_wraps_by_whole_turns) {
  struct Case {
    int selection, step, count, expected;
  };
  const Case cases[] = {
      {58, 1, 58, 1},    // right arrow on the last entry
      {1, -1, 58, 58},   // left arrow on the first
      {2, -5, 20, 17},   // up arrow on entry 2 of 20 in 5 columns
      {18, 5, 20, 3},    // down arrow past the end
      {10, 7, 15, 2},    // name grid
      {2, 5, 3, 1},      // a list shorter than a row: 7 - 3 - 3
      {1, -7, 1, 1},     // a single entry
  };
  for (const Case& c : cases) {
    EXPECT_EQ(moveGridSelection(c.selection, c.step, c.count), c.expected)
        << c.selection << " " << c.step << " " << c.count;
  }
}

// The grid's key handler alone, with no keyboard: keys of a script go to
// gridKey one by one over twelve entries in five columns.
TEST(star_grid, the_key_handler_alone_moves_finds_and_closes) {
  const std::vector<std::string> entries = {"Acamar", "Achernar", "Acrux", "Adhara", "Aldebaran", "Alioth",
                                            "Alkaid", "Alnair", "Alnilam", "Alphard", "Betelgeuse", "Canopus"};
  struct Case {
    const char* keys;
    int selection;
    GridOutcome outcome;
  };
  const Case cases[] = {
      {"<Right><Right>", 3, GridOutcome::Open},  {"<Down><Down>", 11, GridOutcome::Open},
      {"<End>", 12, GridOutcome::Open},          {"<End><PgUp>", 1, GridOutcome::Open},
      {"B", 11, GridOutcome::Open},              {"<Down><Enter>", 6, GridOutcome::Chosen},
      {"<Right><Esc>", 2, GridOutcome::Escape},
  };
  for (const Case& c : cases) {
    // A fresh step must start on entry 1: two right arrows then end on 3, and two down arrows on 1
    // + 5 + 5 = 11.
    GridStep step;
    for (const ScriptStep& key : parseKeyScript(c.keys)) {
      // The selection returned for one key is the starting point of the next. Only the outcome of
      // the last key survives the loop to be compared.
      step = gridKey(entries, kListGrid, static_cast<int>(entries.size()), step.selection, key.key);
    }
    EXPECT_EQ(step.selection, c.selection) << c.keys;
    EXPECT_EQ(static_cast<int>(step.outcome), static_cast<int>(c.outcome)) << c.keys;
  }
}

TEST_F(star_browser_test, navigation_grid_layout_and_the_common_name) {
  setDataDirectory(kShippedData);
  installScriptedKeys("<Dump><Enter>");
  browse(2);
  ASSERT_EQ(scriptedDumps().size(), 1u);
  const std::string& grid = scriptedDumps()[0];
  EXPECT_NE(dumpRow(grid, 3).find("Star catalogue"), std::string::npos);
  EXPECT_NE(dumpRow(grid, 4).find("Navigation stars - arrows to move, Enter to choose"), std::string::npos);
  // Frame from column 3: five fields of 14 columns.
  const std::string bar = "══════════════";
  EXPECT_EQ(dumpRow(grid, 5), "  ╔" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╗");
  EXPECT_EQ(dumpRow(grid, 6), "  ║Alpheratz     │Ankaa         │Schedar       │Diphda        │Achernar      ║");
  EXPECT_EQ(dumpRow(grid, 11), "  ║Regulus       │Dubhe         │Denebola      │Gienah        │Acrux         ║");
  EXPECT_EQ(dumpRow(grid, 17), "  ║Fomalhaut     │Markab        │Polaris       │");
  EXPECT_EQ(dumpRow(grid, 18), "");
  // The selected entry in the field colours, its separator and the others not.
  const std::uint8_t field = attributeOf(uiSettings.fieldForeground, uiSettings.fieldBackground);
  const std::uint8_t normal = attributeOf(uiSettings.normalForeground, uiSettings.normalBackground);
  EXPECT_EQ(screen::cellAt(6, 4).attribute, field);
  EXPECT_EQ(screen::cellAt(6, 17).attribute, field);
  EXPECT_EQ(screen::cellAt(6, 18).attribute, normal);
  EXPECT_EQ(screen::cellAt(6, 19).attribute, normal);

  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(shownStar_, " 21Alp And");
  EXPECT_EQ(chosenName_, "Alpheratz     ");
}

TEST_F(star_browser_test, arrows_wrap_around_the_navigation_grid) {
  setDataDirectory(kShippedData);
  // Each case: keys, then the entry chosen (common names of SDATA4.DAT).
  const struct {
    const char* keys;
    int entry;
    const char* star;
  } moves[] = {
      {"<Left><Enter>", 58, "  1Alp UMi"},
      {"<Left><Right><Right><Enter>", 2, "   Alp Phe"},
      {"<Down><Down><Enter>", 11, " 19Bet Ori"},
      {"xQ<Up><Enter>", 54, "  8Eps Peg"},
  };
  const std::vector<NavigationListEntry> list = readNavigationList();
  for (const auto& m : moves) {
    SCOPED_TRACE(m.keys);
    installScriptedKeys(m.keys);
    shown_ = 0;
    browse(2);
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(shownStar_, m.star);
    EXPECT_EQ(chosenName_, list[static_cast<std::size_t>(m.entry - 1)].commonName);
  }
}

// Home and PgUp go to the first entry, End and PgDn to the last, a letter to
// the next entry that begins with it (coming round; a letter no name begins
// with leaves the selection); Esc leaves without a star and clears the work
// area; the status rows name these keys.
TEST_F(star_browser_test, grid_keys_home_end_letters_and_esc) {
  setDataDirectory(kShippedData);
  setUiText(UiString::GridStatus, "Arrows, Home, End or letter: move   Enter: choose   Esc: close");
  const struct {
    const char* keys;
    int entry;  // 0: none chosen
  } cases[] = {
      {"<End><Enter>", 58},  {"<PgDn><Enter>", 58},       {"<Right><Right><Home><Enter>", 1},
      {"<Down><PgUp><Enter>", 1}, {"V<Enter>", 49},       {"a<Enter>", 2},
      {"AA<Enter>", 5},      {"<End>A<Enter>", 1},        {"Z<Enter>", 39},
      {"X<Enter>", 1},       {"<Esc>", 0},                {"<Right><Esc>", 0},
  };
  const std::vector<NavigationListEntry> list = readNavigationList();
  ASSERT_EQ(list.size(), 58u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    installScriptedKeys(std::string("<Dump>") + c.keys);
    shown_ = 0;
    browse(2);
    const std::string whileShown = scriptedDumps().empty() ? "" : scriptedDumps().back();
    if (c.entry == 0) {
      EXPECT_EQ(shown_, 0);
      EXPECT_EQ(chosenName_, "");
      for (int r = 3; r <= 23; ++r) EXPECT_EQ(screen::rowText(r), std::string(80, ' ')) << r;
    } else {
      EXPECT_EQ(shown_, 1);
      EXPECT_EQ(chosenName_, list[static_cast<std::size_t>(c.entry - 1)].commonName);
    }
    EXPECT_NE(dumpRow(whileShown, 25).find("Esc: close"), std::string::npos) << whileShown;
  }
}

TEST_F(star_browser_test, common_name_only_for_stars_of_the_navigational_file) {
  // A 20-entry list; SDATA.DAT holds only the first 16 stars, the others are
  // found in the catalogue files under their catalogue names.
  TempDirectory directory(true);
  setDataDirectory(directory.path().string());
  directory.write("SDATA4.DAT", shippedFile("SDATA4.DAT").substr(0, 20 * kNavigationEntryLength));
  directory.write("SDATA.DAT", shippedFile("SDATA.DAT").substr(0, 16 * kStarRecordLength));
  directory.write("SDATA1.DAT", shippedFile("SDATA1.DAT"));
  directory.write("SDATA2.DAT", shippedFile("SDATA2.DAT"));
  installScriptedKeys("<Right><Up><Enter>");  // 2 - 5 + 20 = 17, Canopus
  browse(2);
  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(shownStar_, "   Alp Car");
  EXPECT_EQ(chosenName_, "   Alp Car");

  installScriptedKeys("<Up><Enter>");  // 1 - 5 + 20 = 16, Betelgeuse, in SDATA.DAT
  browse(2);
  EXPECT_EQ(shown_, 2);
  EXPECT_EQ(shownStar_, " 58Alp Ori");
  EXPECT_EQ(chosenName_, "Betelgeuse    ");
}

// "?" in the navigation grid, wherever the selection stands, is a star
// observed but not named: no star is chosen and no record given. In the
// constellation grid it is only a letter no name begins with.
TEST_F(star_browser_test, question_mark_in_the_navigation_grid_is_an_unnamed_star) {
  for (const char* keys : {"?", "<Right><Down>?"}) {
    SCOPED_TRACE(keys);
    installScriptedKeys(keys);
    const StarChoice choice = browseStarCatalogue(2);
    EXPECT_TRUE(choice.unnamed);
    EXPECT_FALSE(choice.star.has_value());
    EXPECT_EQ(choice.name, "");
  }
  installScriptedKeys("?<Esc>");
  const StarChoice constellation = browseStarCatalogue(3);
  EXPECT_FALSE(constellation.unnamed);
  EXPECT_FALSE(constellation.star.has_value());
}

TEST_F(star_browser_test, a_listed_star_in_no_file_gives_no_star_screen) {
  TempDirectory directory(true);
  setDataDirectory(directory.path().string());
  directory.write("SDATA4.DAT", "  5Xxx CrBNowhere       ");
  directory.write("SDATA.DAT", shippedFile("SDATA.DAT"));
  directory.write("SDATA1.DAT", shippedFile("SDATA1.DAT"));
  directory.write("SDATA2.DAT", shippedFile("SDATA2.DAT"));
  installScriptedKeys("<Enter>");
  browse(2);
  EXPECT_EQ(shown_, 0);
  EXPECT_EQ(chosenName_, "  5Xxx CrB");
}

TEST_F(star_browser_test, missing_list_files_raise_file_not_found) {
  TempDirectory directory(true);
  setDataDirectory(directory.path().string());
  for (int variant : {2, 3}) {
    SCOPED_TRACE(variant);
    installScriptedKeys("<Enter><Enter>");
    int code = 0;
    try {
      browse(variant);
    } catch (const RuntimeFailure& failure) {
      code = failure.code();
    }
    EXPECT_EQ(code, failure::kFileNotFound);
    EXPECT_EQ(shown_, 0);
  }
}

TEST_F(star_browser_test, constellation_then_star_names_of_crux) {
  setDataDirectory(kShippedData);
  // Crux is entry 30: five rows down (26), four to the right. In its name
  // grid Gamma Crucis is entry 9: one row down (8), one to the right.
  installScriptedKeys("<Down><Down><Down><Down><Down><Right><Right><Right><Right><Dump><Enter><Dump><Down><Right><Enter>");
  browse(3);
  ASSERT_EQ(scriptedDumps().size(), 2u);
  const std::string& constellations = scriptedDumps()[0];
  EXPECT_NE(dumpRow(constellations, 4).find("Constellation, then star - arrows to move, Enter to choose"), std::string::npos);
  EXPECT_EQ(dumpRow(constellations, 6), "  ║Andromeda     │Antlia        │Apus          │Aquarius      │Aquila        ║");
  EXPECT_EQ(dumpRow(constellations, 11), "  ║Corona Austr. │Corona Boreal.│Corvus        │Crater        │Crux          ║");
  EXPECT_EQ(dumpRow(constellations, 22), "  ║Triang. Austr.│Tucana        │Ursa Major    │Ursa Minor    │Vela          ║");
  EXPECT_EQ(dumpRow(constellations, 23), "  ║Virgo         │Volans        │Vulpecula     │");

  // Frame from column 2: seven fields of 10 columns; HR order.
  const std::string& names = scriptedDumps()[1];
  const std::string bar = "══════════";
  EXPECT_EQ(dumpRow(names, 5), " ╔" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╤" + bar + "╗");
  EXPECT_EQ(dumpRow(names, 6), " ║   The1Cru│   The2Cru│   Eta Cru│   Del Cru│   Zet Cru│   Eps Cru│   Alp1Cru║");
  EXPECT_EQ(dumpRow(names, 7), " ║   Alp2Cru│   Gam Cru│   Iot Cru│   Bet Cru│   Kap Cru│   Lam Cru│   Mu 1Cru║");
  EXPECT_EQ(dumpRow(names, 8), " ║   Mu 2Cru│");
  EXPECT_EQ(dumpRow(names, 9), "");

  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(shownStar_, "   Gam Cru");
  EXPECT_EQ(chosenName_, "   Gam Cru");
}

TEST_F(star_browser_test, a_constellation_without_named_stars_rings_and_returns) {
  TempDirectory directory(true);
  setDataDirectory(directory.path().string());
  directory.write("SDATA0.DAT", "XyzNowhere       ");
  directory.write("SDATA1.DAT", shippedFile("SDATA1.DAT"));
  directory.write("SDATA2.DAT", shippedFile("SDATA2.DAT"));
  installScriptedKeys("<Enter>");
  browse(3);
  EXPECT_EQ(shown_, 0);
  EXPECT_EQ(beepCount(), 1);
  EXPECT_EQ(chosenName_, "");  // a constellation is no star
  EXPECT_EQ(screen::rowText(10), std::string(80, ' '));  // the notice is gone
}

TEST_F(star_browser_test, a_full_name_grid_stays_within_the_work_area) {
  // 130 stars of one constellation: 126 are listed, in 18 rows of 7.
  TempDirectory directory(true);
  setDataDirectory(directory.path().string());
  directory.write("SDATA0.DAT", "TauTaurus        ");
  std::string stars;
  const std::string aldebaran = shippedFile("SDATA.DAT").substr(9 * kStarRecordLength, kStarRecordLength);
  for (int i = 1; i <= 130; ++i) {
    std::string record = aldebaran;
    const std::string number = std::to_string(i);
    record.replace(0, 3, std::string(3 - number.size(), ' ') + number);
    stars += record;
  }
  directory.write("SDATA1.DAT", stars);
  directory.write("SDATA2.DAT", "");
  installScriptedKeys("<Enter><Up><Dump><Enter>");  // 1 - 7 + 126 = 120
  browse(3);
  ASSERT_EQ(scriptedDumps().size(), 1u);
  const std::string& names = scriptedDumps()[0];
  EXPECT_EQ(dumpRow(names, 23), " ║120Alp Tau│121Alp Tau│122Alp Tau│123Alp Tau│124Alp Tau│125Alp Tau│126Alp Tau║");
  EXPECT_EQ(dumpRow(names, 24), "");
  EXPECT_EQ(shownStar_, "120Alp Tau");
}

}  // namespace
