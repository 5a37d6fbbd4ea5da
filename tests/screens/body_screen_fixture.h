// The setting of the body screen tests: the real UI strings in English or
// French, the colour scheme, a pinned instant and observer, the driver run
// for a body from a menu, scripted keys for the sight reduction, and the
// rows of the screen read back as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/angles.h"
#include "core/calendar.h"
#include "support/state_driver.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "platform/datafiles.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "screens/aries_screen.h"
#include "screens/body_sight.h"
#include "screens/entry_form.h"
#include "screens/moon_screen.h"
#include "screens/planet_screen.h"
#include "screens/sun_screen.h"
#include "shell/menu_tables.h"
#include "support/screen_rows.h"
#include "support/units.h"
#include "ui/formatting.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/text_output.h"
#include "ui/ui_strings.h"
#include "ui/windows.h"
#include "support/ephemeris_words.h"
#include "support/session_state.h"

namespace body_screen_test {

using test_units::kArcsecond;
using test_units::kMinuteOfArc;

// The pinned instant: 2026 January 15, 12:00 UT (a Thursday).
constexpr int kYear = 2026;
constexpr int kMonth = 1;
constexpr double kDay = 15.0;
constexpr double kHour = 12.0;
// The pinned observer: 45°30' N, 2°00' E (west positive), 20 m, zone +1 h.
constexpr double kLatitudeDegrees = 45.5;
constexpr double kLongitudeDegrees = -2.0;
constexpr double kHeightMetres = 20.0;
constexpr double kZoneHours = 1.0;

class BodyScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { useLanguage(Language::English); }

  // Everything afresh in a language (1 French, else English).
  void useLanguage(Language language) {
    resetState();
    resetUiSettings();
    resetShellState();
    screen::reset();
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    uiSettings.language = language;
    loadUiStrings(language);
    readMonthNames(language);
    buildMenuTables();
    std::string scheme = "COL";
    applyColourScheme(scheme);
    state.observerLatitude = kLatitudeDegrees * kRadiansPerDegree;
    state.observerLongitude = kLongitudeDegrees * kRadiansPerDegree;
    state.observerHeight = kHeightMetres;
    state.timeZone = kZoneHours;
    setInstant(kYear, kMonth, kDay, kHour);
  }

  static void setInstant(int year, int month, double day, double hour) {
    state.instantDate0 = CalendarDate{static_cast<int16>(year), static_cast<int16>(month), day};
    state.instantDate = state.instantDate0;
    state.instantDate.day += hour / 24.0;
    recomputeStateInstant();
  }

  // The test driver for a body, from a menu item; its results are kept
  // for the checks to compare the screens with. The menu is the one the
  // screens are then opened from (variant()).
  void compute(int menu, const std::string& word, int body) {
    menu_ = menu;
    state.bodyIndex = static_cast<int16>(body);
    computeEphemeris(ephemerisRequestOf(word));
    results = driverResults;
  }

  // The variant of the menu the last compute ran from, as the shell gives
  // it: the astronomy menu's (3) or the navigation menu's.
  BodyScreenVariant variant() const {
    return menu_ == 3 ? BodyScreenVariant::Astronomy : BodyScreenVariant::Navigation;
  }

  // The body screens as the shell shows them from that menu: the state
  // opened for the session, drawn, then the sight it offers.
  void showSunScreen() const {
    drawAndAskSight(openSunScreen(sessionOfState(), variant()), drawSunScreen, sessionOfState());
  }
  void showMoonScreen() const {
    drawAndAskSight(openMoonScreen(sessionOfState(), variant()), drawMoonScreen, sessionOfState());
  }
  void showPlanetScreen(int planetIndex) const {
    if (const std::optional<PlanetScreen> planet =
            openPlanetScreen(planetIndex, shellState.planetChoices, sessionOfState(), variant())) {
      drawAndAskSight(*planet, drawPlanetScreen, sessionOfState());
    }
  }
  static void showAriesScreen() { drawAriesScreen(openAriesScreen(sessionOfState())); }

  // Keys for the questions of the sight reduction (key script syntax).
  static void typeKeys(const std::string& script) { installScriptedKeys(script); }

  // Row n of the screen as UTF-8 (80 characters, code page 437 converted).
  static std::string row(int n) { return test_screen::screenRow(n); }

  // The text of row n from column c (1-based), UTF-8, `length` characters.
  static std::string at(int n, int c, std::size_t length) {
    return cp437::toUtf8(screen::rowText(n).substr(static_cast<std::size_t>(c - 1), length));
  }

  // UI string n as UTF-8.
  static std::string ui(UiString n) { return cp437::toUtf8(uiText(n)); }

  // What a print operation writes, as UTF-8.
  static std::string printed(const std::function<void()>& print) {
    std::string text;
    {
      TextOutput output([&text](const std::string& s) { text += s; });
      print();
    }
    return cp437::toUtf8(text);
  }
  // The sign slots of minutes(): as the values after a header show it, and
  // as the altitudes and the observer's position do.
  static constexpr SignSlot kSouth = SignSlot::SouthLetter;
  static constexpr SignSlot kBlank = SignSlot::Blank;

  // The angle as printDegreesMinutes writes it with "##.#" and the sign
  // slot given.
  static std::string minutes(double angle, SignSlot slot) {
    return printed([&] { printDegreesMinutes(angle, "##.#", slot); });
  }

  // The minutes text of an angle's magnitude with "-" in the blank just
  // before its degrees: a computed altitude below the horizon.
  static std::string belowHorizon(double magnitude) {
    std::string text = minutes(magnitude, kBlank);
    const std::size_t digits = text.find_first_not_of(' ');
    if (digits != std::string::npos && digits > 0) text[digits - 1] = '-';
    return text;
  }

  // Expects the text (UTF-8) on row r from column c.
  static void expectAt(int r, int c, const std::string& utf8) {
    const std::string want = cp437::fromUtf8(utf8).value_or("?");
    const std::string cells = screen::rowText(r);
    const std::string got = cells.substr(static_cast<std::size_t>(c - 1), want.size());
    EXPECT_EQ(cp437::toUtf8(got), utf8) << "row " << r << " column " << c << ": " << cp437::toUtf8(cells);
  }

  // Expects a title centred on row r as the heading rows centre it: from
  // column (80 - length) / 2 - 1, rounded down, and at least 5.
  static void expectCentredTitle(int r, const std::string& utf8) {
    const int length = static_cast<int>(cp437::fromUtf8(utf8).value_or("").size());
    expectAt(r, std::max((80 - length) / 2 - 1, 5), utf8);
  }

  // Expects UI string n at row r, column c, followed by `value`.
  static void expectLabelAndValue(int r, int c, UiString n, const std::string& value) { expectAt(r, c, ui(n) + value); }

  DriverResults results;
  // The menu of the last compute: the screens' variant.
  int menu_ = 2;
};

// The degrees and minutes shown by "##.#" (sign letter or space, "###°",
// "##.#'") read back into radians; NaN when the text is not of that form.
inline double readDegreesMinutes(const std::string& utf8) {
  const std::string text = cp437::fromUtf8(utf8).value_or(std::string());
  const std::size_t degree = text.find('\xF8');
  if (degree == std::string::npos || text.size() < 2) return std::nan("");
  const double sign = text[0] == 'S' ? -1.0 : 1.0;
  const double d = std::stod(text.substr(1, degree - 1));
  const double m = std::stod(text.substr(degree + 1));
  return sign * (d + m / 60.0) * kRadiansPerDegree;
}

}  // namespace body_screen_test
