// The Moon's screen: the navigation block at the pinned instant (the Moon 7°
// up in the south-west, three days before new), the astronomy block line for
// line with its phase, bright limb and libration lines, and the Moon below
// the horizon later that day.
#include <cmath>
#include <string>
#include <vector>

#include "body_screen_fixture.h"
#include "ui/detail_header.h"
#include "screens/moon_screen.h"
#include "support/session_state.h"
#include "support/driver_results.h"

namespace {

using namespace body_screen_test;

TEST_F(BodyScreenTest, moon_navigation_block_in_both_languages) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    compute(2, "Moon", 0);
    typeKeys("<Enter><Enter>");  // the time now, no sight
    showMoonScreen();
    expectCentredTitle(3, ui(UiString::MoonTitle));
    expectAt(9, 10, ui(UiString::NavigationHeading));
    const double gha = std::fmod(results.greenwichSiderealTime - results.moonRightAscension + kTwoPi, kTwoPi);
    expectLabelAndValue(11, 5, UiString::MoonHourAngleLabel, minutes(gha, kSouth));
    expectLabelAndValue(11, 36, UiString::MoonDeclinationLabel, minutes(results.moonDeclination, kSouth));
    expectLabelAndValue(12, 5, UiString::MoonParallaxLabel, minutes(results.moonParallax, kSouth));
    expectLabelAndValue(13, 5, UiString::MoonSemidiameterLabel, minutes(results.moonTopocentricSemidiameter, kSouth));
    expectLabelAndValue(14, 5, UiString::MoonAzimuthLabel, minutes(std::fmod(results.azimuth + kPi, kTwoPi), kSouth));
    expectLabelAndValue(15, 5, UiString::MoonGeocentricAltitudeLabel,
                        minutes(results.altitude + results.altitudeParallax, kBlank));
    // Topocentric with refraction: what a sextant reads.
    expectLabelAndValue(15, 45, UiString::MoonApparentAltitudeLabel, minutes(results.apparentAltitude, kBlank));
    expectAt(17, 5, ui(UiString::SightSextantAltitudeQuestion));
    expectAt(23, 10, ui(UiString::MoonZoneRise));
  }
}

TEST_F(BodyScreenTest, moon_navigation_values_at_the_pinned_instant) {
  // Near the southern standstill the Moon's declination is about S 28°; its
  // horizontal parallax 54.3' and semidiameter 14.8' at 404 000 km.
  compute(2, "Moon", 0);
  typeKeys("<Enter><Enter>");
  showMoonScreen();
  const std::string declination = at(11, 36 + ui(UiString::MoonDeclinationLabel).size(), 10);
  EXPECT_EQ(declination.substr(0, 1), "S");
  EXPECT_NEAR(readDegreesMinutes(declination), -27.96 * kRadiansPerDegree, 3.0 * kMinuteOfArc);
  EXPECT_NEAR(readDegreesMinutes(at(12, 5 + ui(UiString::MoonParallaxLabel).size(), 10)), 54.3 * kMinuteOfArc,
              0.2 * kMinuteOfArc);
  EXPECT_NEAR(results.moonDistance, 404060.0, 100.0);
  // The parallax in altitude is HP cos h: 54.3' x cos 7° = 53.9'.
  EXPECT_NEAR(results.altitudeParallax, 53.9 * kMinuteOfArc, 0.3 * kMinuteOfArc);
}

TEST_F(BodyScreenTest, moon_astronomy_block_line_for_line) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    compute(3, "Moon", 0);
    showMoonScreen();  // reads no key
    const DriverResults& s = results;
    const MoonPhysicalEphemeris& m = s.moonPhysicalEphemeris;
    auto dms = [](double a, int level) { return printed([&] { printAngleDms(a, level); }); };
    // A declination: its hemisphere letter, then its size.
    auto dec = [&](double a, int level) { return (a < 0.0 ? "S" : "N") + dms(std::fabs(a), level); };
    auto hms = [](double a, int level) { return printed([&] { printTimeHms(a, level); }); };
    auto pic = [](const std::string& utf8, std::vector<PictureValue> v) {
      return cp437::toUtf8(formatPicture(cp437::fromUtf8(utf8).value(), v));
    };
    const double geocentricAltitude = s.altitude + s.altitudeParallax;
    const double degrees = kDegreesPerRadian;
    expectAt(9, 5,
             ui(UiString::MoonApparentEclipticLabel) + dms(s.moonApparentLongitude, 6) +
                 ui(UiString::MoonLatitudeAfterLongitude) + dms(s.moonLatitude, 6));
    const std::string lines[] = {
        ui(UiString::MoonHorizontalLabel) + dms(s.azimuth, 6) + ui(UiString::MoonAltitudeAfterAzimuth) +
            dms(geocentricAltitude, 6),
        ui(UiString::MoonRefractedAltitudeLabel) +
            dms(s.apparentAltitude, 4),  // the Moon is up; topocentric with refraction
        ui(UiString::MoonMeanPlaceLabel) + hms(s.moonMeanRightAscension, 5) +
            ui(UiString::DeclinationAfterRightAscension) + dec(s.moonMeanDeclination, 6),
        ui(UiString::MoonGeocentricApparentLabel) + hms(s.moonRightAscension, 5) +
            ui(UiString::DeclinationAfterRightAscension) + dec(s.moonDeclination, 6),
        ui(UiString::MoonTopocentricLabel) + hms(s.moonTopocentricRightAscension, 5) +
            ui(UiString::DeclinationAfterRightAscension) + dec(s.moonTopocentricDeclination, 6),
        ui(UiString::MoonTopocentricDiameterLabel) + dms(2 * s.moonTopocentricSemidiameter, 5) +
            ui(UiString::MoonGeocentricDiameterLabel) + dms(2 * s.moonSemidiameter, 5),
        ui(UiString::MoonHorizontalParallaxLabel) + dms(s.moonParallax, 6) + ui(UiString::MoonDistanceLabel) +
            pic("######.#", {s.moonDistance}),
        pic(ui(UiString::MoonPhasePicture), {static_cast<double>(m.fractionIlluminated), m.phaseAngle * degrees}),
        pic(ui(UiString::MoonBrightLimbPicture), {m.brightLimbAngle * degrees}),
        ui(UiString::MoonOpticalLibrationLabel) + "\" = " +
            pic("+##.###°, b\" = +##.###°",
                {m.opticalLibrationLongitude * degrees, m.opticalLibrationLatitude * degrees}),
        pic(ui(UiString::MoonPhysicalLibrationPicture), {m.physicalLibrationLongitude * degrees}) +
            pic(", b' = +##.###°", {m.physicalLibrationLatitude * degrees}),
        pic(ui(UiString::MoonTotalLibrationPicture), {m.librationLongitude * degrees}) +
            pic(", b  = +##.###°", {m.librationLatitude * degrees}),
        pic(ui(UiString::MoonAxisPicture), {m.axisPositionAngle * degrees}),
    };
    int r = 10;
    for (const std::string& line : lines) expectAt(r++, 1, line);
    expectAt(23, 10, ui(UiString::MoonZoneRise));
  }
  // Three days before new Moon: a thin crescent, about a tenth lit.
  EXPECT_NEAR(results.moonPhysicalEphemeris.fractionIlluminated, 0.10, 0.02);
  EXPECT_NE(row(17).find("k = 0.104"), std::string::npos) << row(17);
}

TEST_F(BodyScreenTest, moon_below_the_horizon) {
  // 20 h UT: the Moon set at 12h28m UT.
  setInstant(kYear, kMonth, kDay, 20.0);
  compute(2, "Moon", 0);
  showMoonScreen();  // no key: no sextant question may be asked
  ASSERT_LT(results.apparentAltitude, 0.0);
  expectLabelAndValue(15, 5, UiString::MoonGeocentricAltitudeLabel,
                      belowHorizon(-(results.altitude + results.altitudeParallax)));
  // The label, its blank, then the signed number.
  EXPECT_EQ(at(15, 5 + ui(UiString::MoonGeocentricAltitudeLabel).size(), 2), " -");
  expectAt(15, 45, ui(UiString::BelowHorizon) + "   ");
  for (int r = 16; r <= 22; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r;

  // The astronomy block leaves out the refracted altitude: the mean place
  // follows the horizontal line directly.
  compute(3, "Moon", 0);
  showMoonScreen();
  expectAt(10, 1, ui(UiString::MoonHorizontalLabel));
  expectAt(11, 1, ui(UiString::MoonMeanPlaceLabel));
  expectAt(22, 1, std::string(80, ' '));
}

TEST_F(BodyScreenTest, moon_below_the_horizon_all_day_shows_its_label_alone) {
  // Three days before the new moon of 2026 January 18 the Moon is some 20
  // degrees south of the equator: from 78 N it stays below the horizon all
  // day.
  state.observerLatitude = 78.0 * kRadiansPerDegree;
  compute(3, "Moon", 0);
  ASSERT_EQ(driverResults.moonRiseSetStatus, 2);
  showMoonScreen();
  expectAt(23, 10,
           ui(UiString::MoonZoneBelowAllDay) + std::string(80 - 9 - ui(UiString::MoonZoneBelowAllDay).size(), ' '));
}

}  // namespace
