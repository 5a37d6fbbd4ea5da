// A planet's screen at the pinned instant: Venus above the horizon (both
// variants), Jupiter below it (the below-horizon texts, no sextant), the
// magnitude line of row 22 and the title from the pick list.
#include "screens/planet_screen.h"

#include <cmath>
#include <string>

#include "body_screen_fixture.h"
#include "ui/ui_settings.h"
#include "ui/detail_header.h"
#include "ui/screen_text.h"
#include "support/session_state.h"

namespace {

using namespace body_screen_test;

constexpr int kVenus = 1;
constexpr int kJupiter = 4;

class PlanetScreenTest : public BodyScreenTest {
 protected:
  // The driver for a planet, then its screen, as the shell runs them.
  void showPlanet(int menu, int body) {
    compute(menu, "", body);
    showPlanetScreen(body);
  }
};

std::string magnitudeLine(const DriverResults& s) {
  return cp437::toUtf8(
      formatPicture(uiText(UiString::PlanetMagnitudePicture),
                    {PictureValue(static_cast<double>(s.magnitude)), PictureValue(s.illuminatedFraction)}));
}

TEST_F(PlanetScreenTest, venus_navigation_block_in_both_languages) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    typeKeys("<Enter><Enter>");  // the time now, no sight
    showPlanet(2, kVenus);
    // Title: UI 173 and the pick-list label (UI 32 + 1) without blanks or
    // the hot-letter marker.
    std::string name = ui(UiString::PlanetVenus);
    std::erase(name, '^');
    name.erase(0, name.find_first_not_of(' '));
    expectCentredTitle(3, ui(UiString::EphemerisTitle) + name);
    expectAt(9, 10, ui(UiString::NavigationHeading));
    const double gha = std::fmod(results.greenwichSiderealTime - results.apparentRightAscension + kTwoPi, kTwoPi);
    expectLabelAndValue(11, 5, UiString::PlanetHourAngleLabel, minutes(gha, kSouth));
    expectLabelAndValue(11, 40, UiString::DeclinationLabel, minutes(results.apparentDeclination, kSouth));
    expectLabelAndValue(12, 5, UiString::AzimuthLabel, minutes(std::fmod(results.azimuth + kPi, kTwoPi), kSouth));
    expectLabelAndValue(12, 40, UiString::SemidiameterLabel, minutes(results.semidiameter * kArcsecond, kSouth));
    // Hc geocentric, as the sight reduction takes it.
    expectLabelAndValue(13, 5, UiString::ComputedAltitudeLabel,
                        minutes(results.altitude + results.altitudeParallax, kBlank));
    expectLabelAndValue(13, 32, UiString::PlanetApparentAltitudeLabel, minutes(results.apparentAltitude, kBlank));
    expectLabelAndValue(14, 5, UiString::ParallaxLabel,
                        minutes(std::asin(std::sin(8.794 * kArcsecond) / results.bodyDistance), kBlank));
    expectAt(17, 5, ui(UiString::SightSextantAltitudeQuestion));
    expectAt(22, 10, magnitudeLine(results));
    expectAt(23, 10, ui(UiString::DetailZoneRise));
  }
}

TEST_F(PlanetScreenTest, venus_values_at_the_pinned_instant) {
  // Venus a week after superior conjunction (2026 Jan 6): close to the Sun
  // (declination S 21.6°), fully lit, magnitude -3.9, 1.71 AU away.
  typeKeys("<Enter><Enter>");
  showPlanet(2, kVenus);
  const std::string declination = at(11, 40 + ui(UiString::DeclinationLabel).size(), 10);
  EXPECT_EQ(declination.substr(0, 1), "S");
  EXPECT_NEAR(readDegreesMinutes(declination), -21.64 * kRadiansPerDegree, 3.0 * kMinuteOfArc);
  EXPECT_EQ(at(22, 10, 47), "Magnitude  -3.9      illuminated fraction 0.999");
}

TEST_F(PlanetScreenTest, venus_astronomy_block_line_for_line) {
  for (Language language : {Language::English, Language::French}) {
    useLanguage(language);
    showPlanet(3, kVenus);  // reads no key
    const DriverResults& s = results;
    auto dms = [](double a, int level) { return printed([&] { printAngleDms(a, level); }); };
    // A declination: its hemisphere letter, then its size.
    auto dec = [&](double a, int level) { return (a < 0.0 ? "S" : "N") + dms(std::fabs(a), level); };
    auto hms = [](double a, int level) { return printed([&] { printTimeHms(a, level); }); };
    auto pic = [](const char* p, double v) { return cp437::toUtf8(formatPicture(cp437::fromUtf8(p).value(), v)); };
    const double parallax = std::asin(std::sin(8.794 * kArcsecond) / s.bodyDistance);
    const std::string lines[] = {
        ui(UiString::HeliocentricLabel) + dms(s.heliocentricLongitude, 5) + ", b = " + dms(s.heliocentricLatitude, 4) +
            pic(", r = ##.######", s.heliocentricDistance),
        ui(UiString::GeocentricEclipticLabel) + dms(s.geocentricLongitude, 5) +
            ", b = " + dms(s.geocentricLatitude, 4) + pic(", δ = ##.######", s.geocentricDistance),
        ui(UiString::LightTimeLabel) + dms(s.lightTimeLongitude, 5) + ", b = " + dms(s.lightTimeLatitude, 4) +
            pic(", δ = ##.######", s.lightTimeDistance),
        ui(UiString::GeocentricApparentLabel) + hms(s.apparentRightAscension, 6) +
            ", δ = " + dec(s.apparentDeclination, 5),
        ui(UiString::MeanEquatorLabel) + hms(s.meanRightAscension, 6) + ", δ = " + dec(s.meanDeclination, 5),
        ui(UiString::TopocentricLabel) + hms(s.topocentricRightAscension, 5) +
            ",  δ = " + dec(s.topocentricDeclination, 4),
        ui(UiString::HorizontalLabel) + dms(s.azimuth, 4) + ",     h = " + dms(s.altitude, 4),
        ui(UiString::PlanetRefractedAltitudeLabel) + "                     h  =" + dms(s.apparentAltitude, 4),
        ui(UiString::ApparentDiameterLabel) + dms(2.0 * s.semidiameter * kArcsecond, 5),
        ui(UiString::PlanetParallaxLabel) + dms(parallax, 5),
    };
    expectAt(9, 10, ui(UiString::AstronomyHeading));
    int r = 10;
    for (const std::string& line : lines) expectAt(r++, 1, line);
    EXPECT_EQ(row(20), std::string(80, ' '));
    expectAt(22, 10, magnitudeLine(results));
    expectAt(23, 10, ui(UiString::DetailZoneRise));
    // The light-time place differs from the geometric one (Venus moves
    // about 1.2° a day, light takes 14 minutes).
    EXPECT_NE(s.lightTimeLongitude, s.geocentricLongitude);
  }
}

TEST_F(PlanetScreenTest, jupiter_below_the_horizon) {
  // Jupiter at opposition (2026 Jan 10) is below the horizon at noon.
  showPlanet(2, kJupiter);  // no key: no sextant question may be asked
  ASSERT_LT(results.apparentAltitude, 0.0);
  // The altitude with "-" just before its degrees (a navigator must not
  // read it as above the horizon), then the below-horizon text at column 32.
  expectLabelAndValue(13, 5, UiString::ComputedAltitudeLabel, belowHorizon(-(results.altitude + results.altitudeParallax)));
  EXPECT_EQ(at(13, 5 + ui(UiString::ComputedAltitudeLabel).size(), 2), " -");
  expectAt(13, 32, ui(UiString::BelowHorizon) + "   ");
  for (int r = 15; r <= 21; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
  // Declination north: its letter N, as a south one has S.
  EXPECT_EQ(at(11, 40 + ui(UiString::DeclinationLabel).size(), 1), "N");

  showPlanet(3, kJupiter);
  expectAt(17, 1, ui(UiString::PlanetRefractedAltitudeLabel) + ui(UiString::BelowHorizon));
}

TEST_F(PlanetScreenTest, the_driver_draws_no_screen) {
  state.bodyIndex = kVenus;
  computeEphemeris(EphemerisRequest::Body);
  for (int r = 3; r <= 23; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
}

// The pick list's numbers that are no planet: the Sun's 0 (it has its own
// screen), the Earth's 2 and any number past the list.
TEST(PlanetScreenItems, numbers_of_no_planet_open_no_screen) {
  const Session session;
  for (int item : {-1, 0, 2, 10}) {
    EXPECT_FALSE(openPlanetScreen(item, PlanetChoices{}, session, BodyScreenVariant::Navigation)) << item;
  }
}

}  // namespace
