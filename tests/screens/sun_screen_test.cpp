// The Sun's screen at the pinned instant (2026 Jan 15, 12 h UT, 45°30' N,
// 2° E): the navigation block row for row and column for column, and the
// astronomy block line for line, in both languages.
#include <cmath>
#include <string>

#include "body_screen_fixture.h"
#include "ui/detail_header.h"
#include "screens/sun_screen.h"
#include "support/session_state.h"

namespace {

using namespace body_screen_test;

TEST_F(BodyScreenTest, sun_navigation_block_in_both_languages) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    compute(2, "Sun", 0);
    typeKeys("<Enter><Enter>");  // the time now, no sight
    showSunScreen();
    expectCentredTitle(3, ui(UiString::SunTitle));
    EXPECT_EQ(at(9, 10, 70),
              ui(UiString::NavigationHeading) + std::string(70 - ui(UiString::NavigationHeading).size(), ' '));
    const double gha = results.greenwichSiderealTime - results.apparentRightAscension + kTwoPi;
    expectLabelAndValue(11, 5, UiString::SunHourAngleLabel, minutes(gha, kSouth));
    expectLabelAndValue(11, 40, UiString::DeclinationLabel, minutes(results.apparentDeclination, kSouth));
    expectLabelAndValue(12, 5, UiString::AzimuthLabel, minutes(std::fmod(results.azimuth + kPi, kTwoPi), kSouth));
    expectLabelAndValue(12, 40, UiString::SemidiameterLabel, minutes(results.semidiameter * kArcsecond, kSouth));
    // Hc geocentric, as the sight reduction takes it.
    expectLabelAndValue(13, 5, UiString::ComputedAltitudeLabel,
                        minutes(results.altitude + results.altitudeParallax, kBlank));
    expectLabelAndValue(13, 31, UiString::SunApparentAltitudeLabel, minutes(results.apparentAltitude, kBlank));
    expectLabelAndValue(14, 5, UiString::ParallaxLabel,
                        minutes(std::asin(std::sin(8.794 * kArcsecond) / results.bodyDistance), kBlank));
    // The rise line and the first sextant question.
    expectAt(23, 10, ui(UiString::DetailZoneRise));
    expectAt(17, 5, ui(UiString::SightSextantAltitudeQuestion));
    // The day's twilight above the rise line: civil and nautical, each from
    // the morning to the evening crossing in zone time.
    expectAt(22, 10, ui(UiString::TwilightCivilLabel));
    EXPECT_NE(row(22).find(ui(UiString::TwilightNauticalLabel)), std::string::npos);
    for (int r : {15, 16, 18, 19, 20, 21}) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
  }
}

TEST_F(BodyScreenTest, sun_navigation_values_at_the_pinned_instant) {
  // Published for 2026 Jan 15, 12 h UT: declination S 21°04', semidiameter
  // 16.3', GHA 357°40' (the Sun 9 min of time before the meridian); at
  // 45°30' N the noon Sun stands 90° - 45.5° - 21.07° = 23.4° high, a hair
  // east of south.
  compute(2, "Sun", 0);
  typeKeys("<Enter><Enter>");
  showSunScreen();
  const std::string declination = at(11, 40 + ui(UiString::DeclinationLabel).size(), 10);
  EXPECT_EQ(declination.substr(0, 1), "S");  // a negative declination
  EXPECT_NEAR(readDegreesMinutes(declination), -21.07 * kRadiansPerDegree, 0.3 * kMinuteOfArc);
  EXPECT_NEAR(readDegreesMinutes(at(11, 5 + ui(UiString::SunHourAngleLabel).size(), 10)),
              (357.0 + 39.5 / 60) * kRadiansPerDegree, 1.0 * kMinuteOfArc);
  EXPECT_NEAR(readDegreesMinutes(at(12, 40 + ui(UiString::SemidiameterLabel).size(), 10)), 16.3 * kMinuteOfArc,
              0.1 * kMinuteOfArc);
  EXPECT_NEAR(readDegreesMinutes(at(13, 5 + ui(UiString::ComputedAltitudeLabel).size(), 10)), 23.43 * kRadiansPerDegree,
              2.0 * kMinuteOfArc);
  const double zn = readDegreesMinutes(at(12, 5 + ui(UiString::AzimuthLabel).size(), 10));
  EXPECT_GT(zn, 179.0 * kRadiansPerDegree);
  EXPECT_LT(zn, 180.0 * kRadiansPerDegree);
  EXPECT_EQ(at(14, 5 + ui(UiString::ParallaxLabel).size(), 10), "   0°00.1'");  // 8.8" of parallax
}

TEST_F(BodyScreenTest, sun_astronomy_block_line_for_line) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    compute(3, "Sun", 0);
    showSunScreen();  // reads no key
    expectAt(9, 10, ui(UiString::AstronomyHeading));
    const DriverResults& s = results;
    auto dms = [](double a, int level) { return printed([&] { printAngleDms(a, level); }); };
    // A declination: its hemisphere letter, then its size.
    auto dec = [&](double a, int level) { return (a < 0.0 ? "S" : "N") + dms(std::fabs(a), level); };
    auto hms = [](double a, int level) { return printed([&] { printTimeHms(a, level); }); };
    auto pic = [](const char* p, double v) { return cp437::toUtf8(formatPicture(cp437::fromUtf8(p).value(), v)); };
    const std::string geocentric = dms(s.geocentricLongitude, 5) + ", b = " + dms(s.geocentricLatitude, 4) +
                                   pic(", δ = ##.######", s.geocentricDistance);
    const std::string lines[] = {
        ui(UiString::SunPhysicalEphemerisLabel) + pic("   L0 = ###.##", s.heliographicLongitude * kDegreesPerRadian) +
            pic("       B0 = ##.##", s.heliographicLatitude * kDegreesPerRadian) +
            pic("       P = ###.###", s.solarAxisAngle * kDegreesPerRadian),
        ui(UiString::GeocentricEclipticLabel) + geocentric,
        ui(UiString::LightTimeLabel) + geocentric,  // the Sun has no light-time place: the same values
        ui(UiString::GeocentricApparentLabel) + hms(s.apparentRightAscension, 6) +
            ", δ = " + dec(s.apparentDeclination, 5),
        ui(UiString::MeanEquatorLabel) + hms(s.meanRightAscension, 6) + ", δ = " + dec(s.meanDeclination, 5),
        ui(UiString::TopocentricLabel) + hms(s.topocentricRightAscension, 5) +
            ",  δ = " + dec(s.topocentricDeclination, 4),
        ui(UiString::HorizontalLabel) + dms(s.azimuth, 4) + ",     h = " + dms(s.altitude, 4),
        ui(UiString::ApparentDiameterLabel) + dms(2.0 * s.semidiameter * kArcsecond, 5),
    };
    int r = 10;
    for (const std::string& line : lines) {
      expectAt(r++, 1, line);
    }
    // No navigation block, no sextant; the rise line stays.
    EXPECT_EQ(row(21), std::string(80, ' '));
    expectAt(23, 10, ui(UiString::DetailZoneRise));
  }
}

TEST_F(BodyScreenTest, sun_axis_angle_keeps_its_sign) {
  // In January P is about -5°, from July on positive; the picture keeps room
  // for the sign either way.
  compute(3, "Sun", 0);
  showSunScreen();
  const std::string line = row(10);
  const std::size_t p = line.find("P = ");
  ASSERT_NE(p, std::string::npos) << line;
  EXPECT_EQ(line.find('%'), std::string::npos) << line;
  EXPECT_NEAR(std::stod(line.substr(p + 4)), -4.9, 0.2);
}

}  // namespace
