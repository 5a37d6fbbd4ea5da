// A user's tour of the screens with the shipped strings, in English and in
// French, through the real program: what the tour found that must stay
// mended. The language is switched by the options screen (F, Enter), which
// restarts the menus; menus and items are reached by their hot letters
// (English: Input I, Navigation N, Tools T; French: Saisie S, Navigation N,
// Outils O). Expected rows are worked out by hand from the layouts: the
// dialog box from row 10, column 20 to row 17, column 60 with its shadow in
// columns 61 and 62; the summary's planet names at column 5 and their rise
// lines at column 12; the notice box over rows 10 to 16, columns 20 to 62.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "run_script.h"

namespace {

const std::string kTitleKey = "<Enter>";
// Tools, Options, F, Enter: the menus come back in French.
const std::string kToFrench = "<Right><Right><Right><Enter><Enter>F<Enter>";

// Row from a column, trailing blanks removed, UTF-8.
std::string rowFrom(const DumpedScreen& s, int row, int column) {
  std::string cells = cp437::fromUtf8(s.row(row)).value_or("");
  if (cells.size() < static_cast<std::size_t>(column)) return "";
  std::string text = cells.substr(static_cast<std::size_t>(column - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return cp437::toUtf8(text);
}

TEST(screen_tour_scenario, the_latitude_prompt_leaves_nothing_of_the_key_hint_behind) {
  // L clears 30 columns of row 15 from column 23 and prints its prompt
  // there: the key hint it replaces must end by column 52, or its tail
  // stays on the row beside the prompt.
  struct Case {
    const char* language;
    std::string keys;
    const char* hint;
    const char* prompt;
  };
  const Case cases[] = {
      {"English", kTitleKey + "IP<Dump>L<Dump>", "L, N, H: change  Enter: accept", "Lat. DD.MM N+ S-:"},
      {"French", kTitleKey + kToFrench + "SP<Dump>L<Dump>", "L/N/H : modifier  Entrée : fin", "Lat. DD.MM N+ S- :"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScriptRun run = runScript(c.keys);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    EXPECT_EQ(rowFrom(run.screens[0], 15, 23), std::string(c.hint) + std::string(60 - 23 - 30, ' ') + "║██");
    // The prompt from column 23, then blanks up to the frame at column 60.
    const std::string prompt = c.prompt;
    const int promptCells = static_cast<int>(cp437::fromUtf8(prompt).value_or(prompt).size());
    EXPECT_EQ(rowFrom(run.screens[1], 15, 23), prompt + std::string(static_cast<std::size_t>(60 - 23 - promptCells), ' ') + "║██");
  }
}

TEST(screen_tour_scenario, the_option_values_line_up_in_both_languages) {
  // Each option line starts at column 20 with its label, then a fixed run
  // of blanks (8, 3, 5, 11, 8) and the value: the labels are written so
  // that the five values start at the same column, 53, inside the box
  // (frame at columns 17 and 62).
  struct Case {
    const char* language;
    std::string keys;
    const char* values[5];
  };
  const Case cases[] = {
      {"English", kTitleKey + "TO<Dump>", {"<En>", "<M>", "<C>", "<N>", "<S>"}},
      {"French", kTitleKey + kToFrench + "OO<Dump>", {"<Fr>", "<M>", "<C>", "<N>", "<S>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScriptRun run = runScript(c.keys);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 1u);
    const DumpedScreen& s = run.screens[0];
    for (int line = 0; line < 5; ++line) {
      const int row = 12 + line;
      const std::string value = c.values[line];
      EXPECT_EQ(rowFrom(s, row, 53).substr(0, value.size()), value) << s.row(row);
      EXPECT_EQ(rowFrom(s, row, 62), "║██") << s.row(row);
    }
  }
}

TEST(screen_tour_scenario, polar_summary_keeps_a_seven_letter_planet_apart_from_its_line) {
  // 78°08'N, 15°23'E at the June solstice: the Sun and Jupiter (near +23°)
  // never set. The planet's line starts at column 12, one column after
  // JUPITER; its transit time lines up with the Sun's (column 5 + the Sun's
  // label), at column 51 in English and 55 in French.
  struct Case {
    const char* language;
    std::string keys;
    const char* jupiter;
    const char* sun;
    int timeColumn;
  };
  const std::string position = "L78.08<Enter>N-15.23<Enter><Enter>";
  const Case cases[] = {
      {"English", kTitleKey + "IP" + position + "TD<Dump>", "JUPITER above the horizon all day    transit  ",
       "Sun    above the horizon all day     transit  ", 51},
      {"French", kTitleKey + kToFrench + "SP" + position + "OR<Dump>",
       "Jupiter toujours au-dessus de l'horizon  passage  ", "Soleil toujours au-dessus de l'horizon   passage  ", 55},
  };
  ScriptOptions options;
  options.clock = "2026-06-21 12:00:00";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScriptRun run = runScript(c.keys, options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 1u);
    const DumpedScreen& s = run.screens[0];
    // The Sun on row 8, Jupiter the fourth planet from row 16.
    EXPECT_EQ(rowFrom(s, 8, 5).substr(0, std::string(c.sun).size()), c.sun) << s.text();
    EXPECT_EQ(rowFrom(s, 19, 5).substr(0, std::string(c.jupiter).size()), c.jupiter) << s.text();
    EXPECT_EQ(rowFrom(s, 8, c.timeColumn).substr(2, 1), "h") << s.row(8);
    EXPECT_EQ(rowFrom(s, 19, c.timeColumn).substr(2, 1), "h") << s.row(19);
  }
}

// The date dialog shows the PC clock's date in ISO order in both
// languages: 2027-01-03 is the third of January, never read as 1 March.
TEST(screen_tour_scenario, the_date_dialog_shows_the_clock_date_in_iso_order) {
  ScriptOptions options;
  options.clock = "2027-01-03 18:00:00";
  const struct {
    const char* language;
    std::string keys;
    const char* row;
  } cases[] = {
      {"English", kTitleKey + "ID<Dump>", "PC clock date: 2027-01-03"},
      {"French", kTitleKey + kToFrench + "SD<Dump>", "Date horloge PC : 2027-01-03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ScriptRun run = runScript(c.keys, options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 1u);
    EXPECT_EQ(rowFrom(run.screens[0], 13, 25).substr(0, std::string(c.row).size()), c.row) << run.screens[0].text();
  }
}

TEST(screen_tour_scenario, pop_ups_over_the_tides_screen_leave_it_as_it_was) {
  // Tools, Tides; then Tools, Eclipses: the notice box; then Navigation,
  // Planets, Esc: the pick list and the notice after it. Each pop-up puts
  // back exactly the screen it covered.
  const std::string keys = kTitleKey + "TT<Dump>" + "TE<Dump>x<Dump>" + "NP<Dump><Esc><Dump>x<Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 6u);
  const DumpedScreen& tides = run.screens[0];
  // The 50-character title at column (80 - 50) / 2 - 1 = 14.
  EXPECT_EQ(rowFrom(tides, 5, 1), std::string(13, ' ') + "Astronomical arguments of the tides, instant in UT");
  EXPECT_EQ(rowFrom(run.screens[1], 10, 20).substr(0, 3), "╔");
  EXPECT_EQ(rowFrom(run.screens[1], 12, 25), "Not part of this version           ║██" + rowFrom(tides, 12, 63));
  EXPECT_EQ(run.screens[2].rows, tides.rows);
  EXPECT_EQ(rowFrom(run.screens[3], 10, 33), "  Venus        ║██" + rowFrom(tides, 10, 51));
  EXPECT_EQ(rowFrom(run.screens[4], 12, 25), "Not available in this version      ║██" + rowFrom(tides, 12, 63));
  EXPECT_EQ(run.screens[5].rows, tides.rows);
}

TEST(screen_tour_scenario, a_french_sun_sight_reads_in_french_with_the_same_figures) {
  // Brest, 48°23'N 4°29'W, 10 m, zone +1 h, 2026-03-20 12:00 UT: the Sun's
  // computed altitude Hc is 41°15.6' (90° - 48.383° - 0.045° at the meridian,
  // less the 6.3° of hour angle still to go; geocentric, the parallax 0.1'
  // above the 41°15.5' seen from the observer). Hs 41°30', index error 1.5' on
  // the arc (-1.5'), eye 3 m (dip 1.776' x sqrt 3 = 3.1'), refraction 1.1'
  // (at Ha 41°25.4'), lower limb +16.1' (I, inférieur, the letter the French
  // question shows), the Sun's parallax in altitude +0.1': Ho 41°40.5',
  // intercept 24.8' towards (from the geocentric Hc), Zn 171°33.0' (as row
  // 11 shows it).
  const std::string keys = kTitleKey + kToFrench + "SPL48.23<Enter>N4.29<Enter>H10<Enter><Enter>" +
                           "SF<Del>1<Enter><Enter>" + "NS<Enter>41.30<Enter>1.5<Enter>N<Enter>3<Enter>I<Enter><Enter><Enter><Dump>";
  ScriptRun run = runScript(keys);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.screens.size(), 1u);
  const DumpedScreen& s = run.screens[0];
  EXPECT_EQ(rowFrom(s, 3, 1), std::string(28, ' ') + "Éphémérides : Soleil");
  EXPECT_EQ(rowFrom(s, 4, 1), std::string(10, ' ') + "Affichage : Navigation     lever et coucher au fuseau TU+ 1h  0m");
  EXPECT_EQ(rowFrom(s, 13, 5), "He (estimée)     41°15.6' Ha (avec réfraction)      41°16.7'");
  EXPECT_EQ(rowFrom(s, 17, 5), "Hi =   41°30.0'   collimation  -1.5'   réfraction -0°01.1'   DD +0°16.1'");
  EXPECT_EQ(rowFrom(s, 18, 1), "    Hauteur d'oeil    3.0 m    dépression -0°03.1'   parallaxe    0°00.1'");
  EXPECT_EQ(rowFrom(s, 19, 5), "Hauteur vraie Hv   41°40.5'");
  EXPECT_EQ(rowFrom(s, 21, 5), "Intercept  24.8 milles   Zv  171°33.0' vers l'astre  à 12:00:00 TU");
  // The status row offers to keep the sight for the fix.
  EXPECT_EQ(rowFrom(s, 25, 10), "F : garder pour le point   Flèches ou lettre : menus");
}

}  // namespace

namespace {

bool beginsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Every planet of the pick list opens its screen, Pluto within the years of
// its series; outside them the notice gives the years, and the summary's
// Pluto row says the same.
TEST(screen_tour_scenario, every_planet_opens_and_pluto_names_its_years) {
  struct Case {
    const char* clock;
    const char* entry;  // keys after Navigation, Planets
    const char* title;  // row 3, or the notice on row 12 from column 25
  };
  const Case cases[] = {
      {"2026-03-20 12:00:00", "r", "Ephemeris: Mercury"},
      {"2026-03-20 12:00:00", "u", "Ephemeris: Uranus"},
      {"2026-03-20 12:00:00", "n", "Ephemeris: Neptune"},
      {"2026-03-20 12:00:00", "p", "Ephemeris: Pluto"},
      {"2150-03-20 12:00:00", "p", "Pluto: only the years 1885-2099"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " " + c.entry);
    ScriptOptions options;
    options.clock = c.clock;
    ScriptRun run = runScript(kTitleKey + "NP" + c.entry + "<Dump>" + (c.title[0] == 'P' ? "x" : "<Enter><Enter>") +
                                  "TD<Dump>",
                              options);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GE(run.screens.size(), 2u);
    const DumpedScreen& s = run.screens[0];
    if (c.title[0] == 'P') {
      EXPECT_TRUE(beginsWith(rowFrom(s, 12, 25), c.title)) << s.text();
      EXPECT_TRUE(beginsWith(rowFrom(run.screens[1], 23, 5), "PLUTO   Pluto: only the years 1885-2099"))
          << run.screens[1].text();
    } else {
      EXPECT_NE(rowFrom(s, 3, 1).find(c.title), std::string::npos) << s.text();
      EXPECT_TRUE(beginsWith(rowFrom(run.screens[1], 23, 5), "PLUTO   rise ")) << run.screens[1].text();
    }
  }
}

}  // namespace
