// The warnings of the fix screen on its rows 20 to 22: a warning longer
// than its row goes on under its text, broken at a blank, never inside a
// word; those that do not fit are counted on the last row. In English and
// in French. The round is the morning stars of bench/peers/pyephem_sights.py
// (the ship at 45°12'N 30°36'W); the DR is typed 100 NM due north of it, so
// that two intercepts are over 30 NM (Arcturus 51 NM, Altair 45 NM), or
// 250 NM, so that all three are and the fix is far from the DR.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_script.h"
#include "support/temp_directory.h"

namespace {

const std::string kLog =
    "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n"
    "2027-03-16T07:05:00Z,Vega,66,52.609,,1.5,3,10,1010\n"
    "2027-03-16T07:07:00Z,Arcturus,50,41.105,,1.5,3,10,1010\n"
    "2027-03-16T07:09:00Z,Altair,35,23.796,,1.5,3,10,1010\n";
const std::string kFrench = "<Right><Right><Right><Enter><Enter>F<Enter>";
const std::string kFixWithDr100North = "NFE46.5200<Enter>30.3600<Enter><Dump>";
const std::string kDr250North = "E49.2200<Enter>30.3600<Enter><Dump>";

// Characters, not bytes, of a dumped row (UTF-8).
std::size_t width(const std::string& row) {
  std::size_t n = 0;
  for (const unsigned char c : row) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::vector<DumpedScreen> run(const std::string& keys, const std::string& log = kLog) {
  const TempDirectory data;
  std::filesystem::create_directories(data.file("tolmera"));
  data.write("tolmera/sights.csv", log);
  ScriptOptions options;
  options.clock = "2027-03-16 07:10:00";
  options.environment = {"XDG_DATA_HOME=" + data.string()};
  const ScriptRun ran = runScript(keys, options);
  EXPECT_EQ(ran.status, 0) << ran.err;
  return ran.screens;
}

// Rows 20 to 22 of a screen: a warning's text as the screen breaks it, and
// what the last row says.
struct WarningRows {
  const char* first;   // row 20, from column 5
  const char* second;  // row 21, from column 5: the same warning under its text
  const char* last;    // row 22, from column 5
};

void expectRows(const DumpedScreen& screen, const WarningRows& rows) {
  // The fix's row may take the whole width; a warning's rows end at column 79.
  EXPECT_LE(width(screen.row(18)), 80u) << screen.text();
  for (int row = 20; row <= 22; ++row) EXPECT_LE(width(screen.row(row)), 79u) << screen.text();
  EXPECT_EQ(screen.row(20), std::string("    ") + rows.first) << screen.text();
  EXPECT_EQ(screen.row(21), std::string("    ") + rows.second) << screen.text();
  EXPECT_EQ(screen.row(22), std::string("    ") + rows.last) << screen.text();
}

TEST(fix_warning_rows_scenario, a_long_warning_goes_on_under_its_text_and_the_rest_are_counted) {
  const std::vector<DumpedScreen> screens = run("<Enter>" + kFixWithDr100North + kDr250North);
  ASSERT_GE(screens.size(), 2u);
  // Two warnings of two rows each on three rows: the first, and one more.
  expectRows(screens[0], {"! Arcturus: intercept 51.1 NM from the DR, over 30 NM: a wrong body, time",
                          "  or Hs, or a DR far out?", "! +1 more warning (tolmera fix lists it)"});
  // Four: the first, and three more.
  EXPECT_NE(screens[1].row(18).find("250.0 NM from the DR, bearing 180°"), std::string::npos) << screens[1].text();
  expectRows(screens[1], {"! Vega: intercept 43.8 NM from the DR, over 30 NM: a wrong body, time or",
                          "  Hs, or a DR far out?", "! +3 more warnings (tolmera fix lists them)"});
}

TEST(fix_warning_rows_scenario, the_warnings_in_french) {
  const std::vector<DumpedScreen> screens = run("<Enter>" + kFrench + kFixWithDr100North + kDr250North);
  ASSERT_GE(screens.size(), 2u);
  EXPECT_NE(screens[0].row(18).find("Point à 07:09:00 TU  45°12.0'N  30°36.0'W  100.0 NM de l'estime, au 180°"),
            std::string::npos)
      << screens[0].text();
  expectRows(screens[0], {"! Arcturus : intercept de 51.1 milles au point estimé, plus de 30 milles :",
                          "  astre, heure ou Hs erronés, ou point estimé trop éloigné ?",
                          "! +1 autre avertissement (tolmera fix le donne)"});
  expectRows(screens[1], {"! Vega : intercept de 43.8 milles au point estimé, plus de 30 milles :",
                          "  astre, heure ou Hs erronés, ou point estimé trop éloigné ?",
                          "! +3 autres avertissements (tolmera fix les donne)"});
}

// No fix: the reason on as many rows as it takes, in the screen's
// language, under "No fix:"; two sights of Sirius a minute apart cross at
// a fraction of a degree.
TEST(fix_warning_rows_scenario, the_reason_for_no_fix_in_french) {
  const std::string parallel =
      "utc,body,hs_deg,hs_min,limb,ic_min,eye_m,temperature_c,pressure_hpa\n"
      "2027-03-15T19:20:00Z,Sirius,40,0,,,10,,\n"
      "2027-03-15T19:21:00Z,Sirius,40,5,,,10,,\n";
  const std::vector<DumpedScreen> screens = run("<Enter>" + kFrench + "NF<Dump>", parallel);
  ASSERT_GE(screens.size(), 1u);
  const DumpedScreen& fix = screens[0];
  EXPECT_EQ(fix.row(18).rfind("    Pas de point : les droites de hauteur se coupent à 0.", 0), 0u) << fix.text();
  EXPECT_NE(fix.row(18).find(" degrés au plus,"), std::string::npos) << fix.text();
  EXPECT_EQ(fix.row(19), "      presque parallèles (il en faut au moins 2 degrés)") << fix.text();
}

}  // namespace
