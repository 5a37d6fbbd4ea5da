// The first point of Aries at the pinned instant, in both languages.
#include "screens/aries_screen.h"

#include <string>

#include "body_screen_fixture.h"
#include "ui/screen_text.h"
#include "support/session_state.h"

namespace {

using namespace body_screen_test;

TEST_F(BodyScreenTest, aries_screen_rows_in_both_languages) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    compute(2, "Aries", 0);
    showAriesScreen();  // reads no key
    EXPECT_EQ(row(3), std::string(80, ' '));
    expectCentredTitle(4, ui(UiString::AriesTitle));
    // Row 7: the latitude and longitude with "N" and "W " or "E", then UI 69
    // and the height.
    expectAt(7, 5,
             ui(UiString::AriesPosition) + "  45°30.000'N   2°00.000'E" + ui(UiString::AriesHeightAfterPosition) +
                 "   20.0m.");
    expectAt(9, 5, ui(UiString::NavigationHeading));
    const double gst = results.greenwichSiderealTime;
    expectAt(10, 1, ui(UiString::AriesHourAngleLabel) + minutes(gst, kSouth));
    expectAt(12, 5, ui(UiString::AriesSiderealTimeHeading));
    expectAt(13, 1, ui(UiString::AriesSiderealTimeLabel) + printed([&] { printAngleDms(gst, 6); }));
    expectAt(15, 5, ui(UiString::AriesTimeScalesHeading));
    expectAt(16, 9, ui(UiString::AriesEquationOfTimeLabel) + printed([&] { printTimeHms(results.equationOfTime, 4); }));
    expectAt(17, 9, cp437::toUtf8(formatPicture(uiText(UiString::AriesDeltaTPicture), state.deltaT)));
  }
}

TEST_F(BodyScreenTest, aries_values_at_the_pinned_instant) {
  // GMST = 18.697374558 h + 24.06570982441908 h x (JD - 2451545.0) at
  // JD 2461056.0 is 19h 39.81m = 294°57.2'; the equation of the equinoxes
  // changes it by about a second of time (0.25').
  compute(2, "Aries", 0);
  showAriesScreen();
  const std::string gha = at(10, 1 + ui(UiString::AriesHourAngleLabel).size(), 10);
  EXPECT_NEAR(readDegreesMinutes(gha), (294.0 + 57.2 / 60) * kRadiansPerDegree, 0.5 * kMinuteOfArc) << gha;
  // Delta T in 2026: about 69 s.
  EXPECT_NEAR(state.deltaT, 69.0, 1.5);
  EXPECT_NE(row(17).find("69."), std::string::npos) << row(17);
}

TEST_F(BodyScreenTest, aries_shows_a_west_longitude_and_southern_latitude) {
  state.observerLatitude = -33.5 * kRadiansPerDegree;
  state.observerLongitude = 70.25 * kRadiansPerDegree;
  compute(2, "Aries", 0);
  showAriesScreen();
  expectAt(7, 5, ui(UiString::AriesPosition) + "  33°30.000'S  70°15.000'W " + ui(UiString::AriesHeightAfterPosition));
}

}  // namespace
