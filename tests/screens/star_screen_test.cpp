// The star screen: the reduction lines from the catalogue place to the
// apparent place, the navigation row, the rise line and, from the navigation
// menu, the sight reduction. The observer and instant of the body screen
// tests, at 23 h UT when Sirius stands near the meridian 27 degrees up.
#include "screens/star_screen.h"

#include <cmath>
#include <string>

#include "bodies/rise_set.h"
#include "bodies/star_catalogue.h"
#include "body_screen_fixture.h"
#include "support/state_driver.h"
#include "engine/star_files.h"
#include "ui/detail_header.h"
#include "ui/screen_text.h"
#include "support/session_state.h"
#include "support/driver_results.h"

namespace {

using namespace body_screen_test;

class StarScreenTest : public BodyScreenTest {
 protected:
  void SetUp() override {
    BodyScreenTest::SetUp();
    setInstant(kYear, kMonth, kDay, 23.0);
  }

  // A star's screen: the driver's time and frame fields for the instant
  // and its reduction of the record (the values checked), then
  // the screen opened and drawn as the shell does, with its sight.
  void showStar(int menu, const std::string& catalogueName, const std::string& selected) {
    compute(menu, "StarNew", 0);
    const std::vector<StarRecord> stars = readStarFile(kNavigationStarFile);
    const auto star = findStarRecord(stars, catalogueName);
    ASSERT_TRUE(star.has_value()) << catalogueName;
    reduction_ = reduceStarPlace(*star);
    shown_ = openStarScreen(*star, selected, sessionOfState(), variant());
    drawAndAskSight(shown_, drawStarScreen, sessionOfState());
  }

  StarReduction reduction_;
  StarScreen shown_;

  // The number after "D<letter> = " on row r, the n-th on the row (1 or 2).
  static double correctionOnRow(int r, int n) {
    const std::string text = row(r);
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = text.find(" = ", at) + 3;
    return std::stod(text.substr(at));
  }
};

TEST_F(StarScreenTest, navigation_variant_with_the_common_name_in_the_title) {
  typeKeys("<Enter><Enter>");  // the time now, no sight
  showStar(2, "  9Alp CMa", "Sirius        ");
  // The names without the blanks that pad them in the records.
  expectCentredTitle(3, ui(UiString::EphemerisTitle) + "9Alp CMa - Sirius");
  EXPECT_NE(row(4).find(ui(UiString::VariantNavigation)), std::string::npos);

  const StarReduction& r = reduction_;
  const auto hms = [](double a) { return printed([&] { printTimeHms(a, 7); }); };
  const auto dms = [](double a) { return printed([&] { printAngleDms(a, 6); }); };
  const auto dec = [&](double a) { return (a < 0.0 ? "S" : "N") + dms(std::fabs(a)); };
  expectAt(9, 1,
           ui(UiString::StarCataloguePlaceLabel) + " α = " + hms(r.star.rightAscension) +
               ": δ = " + dec(r.star.declination));
  expectAt(10, 1,
           ui(UiString::StarMeanPlaceLabel) + " α = " + hms(r.places.meanRightAscension) +
               ": δ = " + dec(r.places.meanDeclination));
  expectAt(13, 1,
           ui(UiString::StarApparentPlaceLabel) + " α = " + hms(r.places.apparentRightAscension) +
               ": δ = " + dec(r.places.apparentDeclination));
  // Sirius J2000.0 as catalogued: 6h45m08.92s, -16 42'58.0".
  EXPECT_NE(row(9).find(" 6h 45m  8.920s"), std::string::npos) << row(9);
  EXPECT_NE(row(9).find("S 16°42'58.00\""), std::string::npos) << row(9);

  // Nutation and aberration in arcseconds, signed, each followed by '"'.
  const std::string nutationLabel =
      ui(UiString::StarNutationPicture).substr(0, ui(UiString::StarNutationPicture).find('+'));
  const std::string aberrationLabel =
      ui(UiString::StarAberrationPicture).substr(0, ui(UiString::StarAberrationPicture).find('+'));
  EXPECT_EQ(row(11).substr(0, nutationLabel.size()), nutationLabel);
  EXPECT_EQ(row(12).substr(0, aberrationLabel.size()), aberrationLabel);
  const double k = 4.84813681109536e-06;
  EXPECT_NEAR(correctionOnRow(11, 1), (r.places.nutatedRightAscension - r.places.meanRightAscension) / k, 0.0005);
  EXPECT_NEAR(correctionOnRow(11, 2), (r.places.nutatedDeclination - r.places.meanDeclination) / k, 0.0005);
  EXPECT_NEAR(correctionOnRow(12, 1), (r.places.apparentRightAscension - r.places.nutatedRightAscension) / k, 0.0005);
  EXPECT_NEAR(correctionOnRow(12, 2), (r.places.apparentDeclination - r.places.nutatedDeclination) / k, 0.0005);
  for (int line : {11, 12}) {
    const std::string text = row(line);
    EXPECT_NE(text.find("\"      Dδ = "), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '"'), 2) << text;
  }
  // The annual aberration stays within 20.5" / cos(delta) in right ascension.
  EXPECT_LT(std::fabs(correctionOnRow(12, 1)), 20.5 / std::cos(r.places.apparentDeclination) + 0.01);
  expectAt(14, 1, cp437::toUtf8(formatPicture(uiText(UiString::StarMagnitudePicture), -1.44)));  // magnitude -1.44

  // Row 15: the navigation values, the computed and apparent altitudes.
  expectAt(15, 1,
           ui(UiString::StarNavigationLabel) + ui(UiString::StarHourAngleLabel) +
               minutes(greenwichHourAngle(sessionOfState(), r.places.apparentRightAscension), kSouth) +
               ui(UiString::StarDeclinationLabel) + minutes(r.places.apparentDeclination, kSouth));
  EXPECT_GT(driverResults.apparentAltitude, 20.0 * kRadiansPerDegree);
  EXPECT_NE(screen::dumpText().find(cp437::toUtf8(uiText(UiString::StarApparentAltitudeLabel))), std::string::npos);
  expectAt(23, 10, ui(UiString::DetailZoneRise));
  // Above the horizon from the navigation menu: the sight reduction asks.
  EXPECT_NE(row(17).find("Hs"), std::string::npos) << row(17);
  // Zn from the north, as the screen shows it and the sight takes it.
  EXPECT_NEAR(shown_.azimuthFromNorth, std::fmod(driverResults.azimuth + kPi, kTwoPi), 1e-12);
  ASSERT_TRUE(shown_.sight.has_value());
  EXPECT_EQ(shown_.sight->starName, "Sirius        ");
}

TEST_F(StarScreenTest, astronomy_variant_without_common_name_and_without_sight) {
  showStar(3, "  9Alp CMa", "  9Alp CMa");
  expectCentredTitle(3, ui(UiString::EphemerisTitle) + "9Alp CMa");
  EXPECT_EQ(row(3).find(" - "), std::string::npos);
  EXPECT_NE(row(4).find(ui(UiString::VariantAstronomy)), std::string::npos);
  EXPECT_EQ(row(9).substr(0, ui(UiString::StarCataloguePlaceLabel).size()), ui(UiString::StarCataloguePlaceLabel));
  EXPECT_EQ(row(17), std::string(80, ' '));  // no sight reduction
}

TEST_F(StarScreenTest, a_star_below_the_horizon_offers_no_sight) {
  // Canopus never rises at 45.5 degrees north.
  typeKeys("");
  showStar(2, "   Alp Car", "Canopus       ");
  EXPECT_LT(driverResults.apparentAltitude, 0.0);
  EXPECT_NE(screen::dumpText().find(cp437::toUtf8(uiText(UiString::BelowHorizonAfterAltitude))), std::string::npos);
  EXPECT_EQ(row(17), std::string(80, ' '));
  EXPECT_EQ(driverResults.riseSetStatus, kBelowHorizonAllDay);
  expectAt(23, 10, ui(UiString::DetailBelowAllDay));
}

TEST_F(StarScreenTest, a_circumpolar_star_shows_its_transit_only) {
  typeKeys("<Enter><Enter>");
  showStar(2, "  1Alp UMi", "Polaris       ");
  EXPECT_EQ(driverResults.riseSetStatus, kAboveHorizonAllDay);
  expectAt(23, 10, ui(UiString::DetailAboveAllDay) + printed([] { printHourMinute(driverResults.transitTime); }));
  EXPECT_NEAR(driverResults.altitude, 45.5 * kRadiansPerDegree, 1.0 * kRadiansPerDegree);
}

}  // namespace
