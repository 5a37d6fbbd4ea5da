// The parts every body screen shares: the header rows 4 to 7, the Greenwich
// hour angle with its "StarNew" refresh, and the rise line of row 23.
#include "ui/ui_settings.h"
#include "ui/detail_header.h"

#include <string>

#include "bodies/rise_set.h"
#include "support/ui_text.h"
#include "tests/screens/body_screen_fixture.h"
#include "support/session_state.h"
#include "core/frames.h"
#include "support/driver_results.h"

namespace {

using namespace body_screen_test;

TEST_F(BodyScreenTest, header_rows_in_both_languages_and_variants) {
  struct Case {
    Language language;
    int menu;
    const char* heading;  // row 4 up to the zone
    const char* instant;  // row 6 from column 5
    const char* observer;  // row 7 from column 5, up to the equation of time
  };
  // Row 4: UI 168, the variant word (UI 204 or 190, ten characters) and UI
  // 134 centred, the zone at column 57 + 10 = 67. Row 6: weekday, date,
  // " at ", 12h 0m 0s, " UT    JD ", the Julian day of 2026 Jan 15 12h UT.
  // Row 7: 45°30' N, 2°00' E as "##.###" minutes, 20 m as "#####.#m.".
  const Case cases[] = {
      {Language::English, 2, "          Display: Navigation         rise and set in zone time UT",
       "Thursday, Jan 15, 2026  at 12h  0m  0s UT    JD 2461056.00000",
       "Position  45°30.000'N   2°00.000'E. Height   20.0m.   EoT "},
      {Language::English, 3, "          Display: Astronomy          rise and set in zone time UT",
       "Thursday, Jan 15, 2026  at 12h  0m  0s UT    JD 2461056.00000",
       "Position  45°30.000'N   2°00.000'E. Height   20.0m.   EoT "},
      {Language::French, 2, "          Affichage : Navigation     lever et coucher au fuseau TU",
       "Jeudi 15 janv. 2026 à 12h  0m  0s TU    JJ 2461056.00000",
       "Position  45°30.000'N   2°00.000'E. Altitude   20.0m. Éq. temps "},
  };
  for (const Case& c : cases) {
    useLanguage(c.language);
    compute(c.menu, "Sun", 0);
    drawDetailHeader(openDetailHeader("", sessionOfState(), variant()));
    const std::string heading = c.heading;
    EXPECT_EQ(row(4).substr(0, heading.size() + 2), heading + "+ ") << static_cast<int>(c.language);
    EXPECT_EQ(at(4, 67, 8), "+ 1h  0m") << row(4);
    EXPECT_EQ(at(6, 5, 70).substr(0, std::string(c.instant).size()), c.instant);
    const std::string observer = c.observer;
    EXPECT_EQ(row(7).substr(4, observer.size()), observer);
    // The equation of time at level 4 ends the row; mid-January it is about
    // 9 minutes (mean minus apparent time).
    const std::string eot = printed([] { printTimeHms(driverResults.equationOfTime, 4); });
    EXPECT_EQ(row(7).substr(4 + observer.size(), eot.size()), eot);
    EXPECT_NEAR(results.equationOfTime * 43200.0 / kPi, 9 * 60 + 15, 30.0);
  }
}

// A southern and western observer: the letters after the values give
// their sense, and no "S" stands before them.
TEST_F(BodyScreenTest, a_southern_observer_has_its_letters_after_the_values_only) {
  state.observerLatitude = -(33.0 + 52.0 / 60.0) * kRadiansPerDegree;
  state.observerLongitude = (151.0 + 12.0 / 60.0) * kRadiansPerDegree;  // west positive
  uiSettings.activeMenu = 2;
  drawDetailHeader(openDetailHeader("", sessionOfState(), variant()));
  EXPECT_EQ(row(7).find("    Position  33°52.000'S 151°12.000'W. Height"), 0u) << row(7);
}

TEST_F(BodyScreenTest, zone_on_row_4_keeps_one_sign) {
  struct Case {
    double zone;
    const char* shown;
  };
  const Case cases[] = {{-5.5, "- 5h 30m"}, {-0.00005, "+ 0h  0m"}, {12.75, "+12h 45m"}};
  for (const Case& c : cases) {
    state.timeZone = c.zone;
    uiSettings.activeMenu = 2;
    drawDetailHeader(openDetailHeader("", sessionOfState(), variant()));
    EXPECT_EQ(at(4, 67, 8), c.shown) << c.zone;
  }
}

TEST_F(BodyScreenTest, zone_column_follows_the_variant_word) {
  // Two characters: column 62; otherwise 57 + the length.
  setUiText(UiString::VariantNavigation, "NV");
  uiSettings.activeMenu = 2;
  drawDetailHeader(openDetailHeader("", sessionOfState(), variant()));
  EXPECT_EQ(at(4, 62, 8), "+ 1h  0m") << row(4);
  setUiText(UiString::VariantAstronomy, "Astro");
  uiSettings.activeMenu = 3;
  drawDetailHeader(openDetailHeader("", sessionOfState(), variant()));
  EXPECT_EQ(at(4, 62, 8), "+ 1h  0m") << row(4);
}

TEST_F(BodyScreenTest, greenwich_hour_angle_is_the_engines_at_the_instant_and_leaves_the_state) {
  compute(2, "Sun", 0);
  const double siderealTime = driverResults.greenwichSiderealTime;
  driverResults.greenwichSiderealTime = 0.0;  // stale: the hour angle does not read it
  const double gha = greenwichHourAngle(sessionOfState(), results.apparentRightAscension);
  EXPECT_EQ(driverResults.greenwichSiderealTime, 0.0);  // nothing written back
  EXPECT_EQ(driverResults.altitude, results.altitude);  // body results untouched
  driverResults.greenwichSiderealTime = siderealTime;
  EXPECT_GE(gha, 0.0);
  EXPECT_LT(gha, kTwoPi);
  // 12 h UT with the equation of time E (mean minus apparent): the Sun is E
  // short of the Greenwich meridian, GHA = 360° - E.
  EXPECT_NEAR(gha, kTwoPi - results.equationOfTime, 1.0 * kArcsecond);
  // Right ascensions on both sides of the sidereal time stay in 0..2 pi
  // (the engine's nutation from the ephemeris file, the state's from the
  // series: within 0.001").
  for (double offset : {-3.0, -0.1, 0.1, 3.0}) {
    const double h = greenwichHourAngle(sessionOfState(), driverResults.greenwichSiderealTime + offset);
    EXPECT_GE(h, 0.0);
    EXPECT_LT(h, kTwoPi);
    EXPECT_NEAR(std::remainder(h + offset, kTwoPi), 0.0, 0.001 * kArcsecond);
  }
}

TEST_F(BodyScreenTest, rise_line_labels_by_status_and_body) {
  const float rise = static_cast<float>(6.5 * kPi / 12);      // 06h30m
  const float transit = static_cast<float>(12.25 * kPi / 12);  // 12h15m
  const float set = static_cast<float>(18.0 * kPi / 12);      // 18h00m
  struct Case {
    RiseLabels labels;
    int16 status;
    std::string shown;
  };
  const Case cases[] = {
      {RiseLabels::SunPlanetStar, kRisesAndSets,
       ui(UiString::DetailZoneRise) + "06h30m" + ui(UiString::SummaryTransitBetween) + "12h15m" +
           ui(UiString::SummarySetBetween) + "18h00m"},
      {RiseLabels::SunPlanetStar, kAboveHorizonAllDay, ui(UiString::DetailAboveAllDay) + "12h15m"},
      {RiseLabels::SunPlanetStar, kBelowHorizonAllDay, ui(UiString::DetailBelowAllDay) + "12h15m"},
      {RiseLabels::Moon, kRisesAndSets,
       ui(UiString::MoonZoneRise) + "06h30m" + ui(UiString::MoonTransitBetween) + "12h15m" +
           ui(UiString::MoonSetBetween) + "18h00m"},
      {RiseLabels::Moon, kAboveHorizonAllDay, ui(UiString::MoonZoneAboveAllDay) + "12h15m"},
      {RiseLabels::Moon, kBelowHorizonAllDay, ui(UiString::MoonZoneBelowAllDay)},
  };
  for (const Case& c : cases) {
    clearRows(23, 23);
    DayEvents e;
    e.status = c.status;
    e.rise = rise;
    e.transit = transit;
    e.set = set;
    drawRiseLine(c.labels, e);
    const std::string r = row(23);
    EXPECT_EQ(r.substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(r.substr(9, c.shown.size()), c.shown);
    EXPECT_EQ(r.find_first_not_of(' ', 9 + c.shown.size()), std::string::npos) << r;
    EXPECT_EQ(screen::cursorRow(), 24);
    EXPECT_EQ(screen::cursorColumn(), 1);
  }
}

// Row 23 on a day without a rising or without a setting: the dash text, as
// wide as the time, in its place.
TEST_F(BodyScreenTest, rise_line_of_a_day_without_a_rise_or_a_set) {
  const float rise = static_cast<float>(6.5 * kPi / 12);
  const float transit = static_cast<float>(12.25 * kPi / 12);
  const float set = static_cast<float>(18.0 * kPi / 12);
  struct Case {
    RiseLabels labels;
    bool noRise;
    bool noSet;
    std::string shown;
  };
  const Case cases[] = {
      {RiseLabels::Moon, true, false,
       ui(UiString::MoonZoneRise) + "--h--m" + ui(UiString::MoonTransitBetween) + "12h15m" +
           ui(UiString::MoonSetBetween) + "18h00m"},
      {RiseLabels::Moon, false, true,
       ui(UiString::MoonZoneRise) + "06h30m" + ui(UiString::MoonTransitBetween) + "12h15m" +
           ui(UiString::MoonSetBetween) + "--h--m"},
      {RiseLabels::SunPlanetStar, false, true,
       ui(UiString::DetailZoneRise) + "06h30m" + ui(UiString::SummaryTransitBetween) + "12h15m" +
           ui(UiString::SummarySetBetween) + "--h--m"},
  };
  EXPECT_EQ(std::string(kNoEventTime).size(), std::string("06h30m").size());
  for (const Case& c : cases) {
    clearRows(23, 23);
    DayEvents e;
    e.rise = rise;
    e.transit = transit;
    e.set = set;
    e.noRise = c.noRise;
    e.noSet = c.noSet;
    drawRiseLine(c.labels, e);
    const std::string r = row(23);
    EXPECT_EQ(r.substr(9, c.shown.size()), c.shown);
    EXPECT_EQ(r.find_first_not_of(' ', 9 + c.shown.size()), std::string::npos) << r;
  }
}

// A second rise or set follows the first; where the line would then run
// past the row (French), it starts further left and ends in column 80.
TEST_F(BodyScreenTest, rise_line_of_a_day_with_two_settings_fits_the_row) {
  DayEvents e;
  e.rise = static_cast<float>(6.5 * kPi / 12);
  e.transit = static_cast<float>(12.25 * kPi / 12);
  e.set = static_cast<float>(18.0 * kPi / 12);
  e.secondSet = static_cast<float>(23.75 * kPi / 12);
  e.twoSets = true;
  for (int longer = 0; longer < 2; ++longer) {
    // The French labels are longer; the same text with padding stands in.
    if (longer) setUiText(UiString::MoonZoneRise, "Heure du fuseau : lever  ");
    const std::string text = (longer ? std::string("Heure du fuseau : lever  ") : ui(UiString::MoonZoneRise)) +
                             "06h30m" + ui(UiString::MoonTransitBetween) + "12h15m" + ui(UiString::MoonSetBetween) +
                             "18h00m 23h45m";
    clearRows(23, 23);
    drawRiseLine(RiseLabels::Moon, e);
    const std::string r = row(23);
    const std::size_t start = r.find_first_not_of(' ');
    EXPECT_EQ(r.substr(start, text.size()), text) << r;
    EXPECT_LE(start + text.size(), 80u) << r;
    if (9 + text.size() <= 80) {
      EXPECT_EQ(start, 9u) << r;
    }
  }
}

// The screens' azimuth from the north, of the design's counted from the
// south through the west (core/frames.h).
TEST_F(BodyScreenTest, azimuth_from_north) {
  const double cases[][2] = {{0.0, kPi}, {kPi, 0.0}, {1.5 * kPi, 0.5 * kPi}, {0.25 * kPi, 1.25 * kPi}};
  for (const auto& c : cases) {
    EXPECT_NEAR(azimuthCountedFromNorth(c[0]), c[1], 1e-15);
  }
}

}  // namespace
