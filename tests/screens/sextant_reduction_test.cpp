// The sight reduction worked by hand at the pinned instant (2026 Jan 15,
// 12 h UT, 45°30' N, 2° E): the Sun's lower and upper limb with the index
// error on and off the arc, the Moon with its parallax, Venus, a star; the
// range and refusal of each question, Enter keeping the default a prompt
// shows, the letters of the limb and arc questions in both languages, a
// negative Ho with its sign, and the height pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "body_screen_fixture.h"
#include "ui/ui_settings.h"
#include "ui/detail_header.h"
#include "screens/sextant_reduction.h"
#include "screens/kept_sights.h"
#include "support/screen_rows.h"
#include "support/session_state.h"
#include "ui/shell_state.h"
#include "core/failure.h"
#include "core/frames.h"
#include "platform/key_script.h"
#include "engine/star_reduction.h"
#include "support/driver_results.h"

namespace {

using namespace body_screen_test;

// The driver's values at the pinned instant that the hand reductions below
// use, in minutes of arc.
constexpr double kSunHc = 23 * 60 + 25.709;   // 23.428474°
constexpr double kSunRefraction = 2.316;      // apparent - computed altitude
constexpr double kSunSemidiameter = 16.259;   // 975.5"
constexpr double kSunParallax = 0.137;        // parallax in altitude, 8.9" x cos Hc
constexpr double kMoonHc = 6 * 60 + 58.278;   // 6.971300°, topocentric
constexpr double kMoonRefraction = 7.425;
constexpr double kMoonParallax = 53.757;      // parallax in altitude
constexpr double kMoonSemidiameter = 14.817;  // topocentric, 889.0"
constexpr double kVenusHc = 22 * 60 + 48.434;  // 22.807234°
constexpr double kVenusRefraction = 2.385;
constexpr double kVenusSemidiameter = 0.082;  // 4.9"
constexpr double kVenusParallax = 0.079;      // parallax in altitude
// Tolerance of the driver's values against those above.
constexpr double kHandTolerance = 0.01 * kMinuteOfArc;

using test_screen::dumpRow;

// Vega's catalogue place (J2000.0: 18h36m56.336s, +38 47' 01.28"; proper
// motion 0.201"/yr of the angle in right ascension, 0.287"/yr in
// declination), under a name no navigational star has: a star the sight
// log cannot name, which the reduction places by its record.
StarRecord offListStar() {
  StarRecord star;
  star.name = "TESTSTARLyr";
  star.rightAscension = (18.0 + 36.0 / 60.0 + 56.336 / 3600.0) * 15.0 * kRadiansPerDegree;
  star.declination = (38.0 + 47.0 / 60.0 + 1.28 / 3600.0) * kRadiansPerDegree;
  star.magnitude = 0.03f;
  star.properMotionRightAscension = 0.201f;
  star.properMotionDeclination = 0.287f;
  return star;
}

// The target of the body the screens showed (the state's body and star
// name); a star target carries its record, as the star screen gives it.
SightTarget sightTargetOfState(SightOf of) {
  SightTarget target;
  target.of = of;
  target.planetIndex = state.bodyIndex;
  target.starName = state.selectedStarName;
  if (of == SightOf::Star) target.star = offListStar();
  return target;
}


// Refraction (minutes of arc) at an apparent altitude in minutes of arc,
// for the standard air: Bennett's formula, 1 / tan(h + 7.31 / (h + 4.4))
// with h in degrees (Meeus, Astronomical Algorithms, 16.4; the nautical
// almanac's refraction table follows it).
// An intercept of a thousand miles or more, past its field ###.#: the
// design's overflow mark "%" and the value whole, to a tenth.
std::string overflowed(double interceptNm) {
  char text[32];
  std::snprintf(text, sizeof text, "%%%.1f", interceptNm);
  return text;
}

double refractionAt(double apparentMinutes) {
  const double h = apparentMinutes / 60.0;
  return 1.0 / std::tan((h + 7.31 / (h + 4.4)) * kRadiansPerDegree);
}

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Enter at the temperature and at the pressure: 10 degrees C, 1010 hPa.
const std::string kStandardAir = "<Enter><Enter>";

class SextantTest : public BodyScreenTest {
 protected:
  // The session the state's copy holds, with the preferences of the test.
  Session sightSession() const {
    Session session = sessionOfState();
    session.preferences = preferences;
    return session;
  }
  Preferences preferences;  // metres, the standard air
  // The driver for the body, then the sight with the typed keys, the air
  // left at its standard (Enter twice) unless the keys say otherwise.
  void sight(const std::string& word, int body, const std::string& keys, const std::string& air = kStandardAir) {
    compute(2, word, body);
    // Enter at the sight's time: the instant of the screen (set).
    state.runningClock = false;
    typeKeys("<Enter>" + keys + air);
    reduceSextantSight(sightTargetOfState(word == "Moon" ? SightOf::Moon : SightOf::SunOrPlanet), sightSession());
  }
  // Zn as the screen's header shows it, degrees and minutes to a tenth,
  // then a blank: the driver's azimuth of the last compute (counted from
  // the south through the west) turned to count from the north.
  std::string zn() const {
    const double azimuthFromNorth = azimuthCountedFromNorth(results.azimuth);
    const double tenths = std::round(azimuthFromNorth * kDegreesPerRadian * 600.0);
    char text[32];
    std::snprintf(text, sizeof text, " %3d\xC2\xB0%04.1f' ", static_cast<int>(tenths / 600.0),
                  std::fmod(tenths, 600.0) / 10.0);
    return text;
  }
};

TEST_F(SextantTest, driver_values_used_by_the_hand_reductions) {
  compute(2, "Sun", 0);
  EXPECT_NEAR(results.altitude, kSunHc * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.apparentAltitude - results.altitude, kSunRefraction * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.semidiameter * kArcsecond, kSunSemidiameter * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.altitudeParallax, kSunParallax * kMinuteOfArc, kHandTolerance);
  compute(2, "Moon", 0);
  EXPECT_NEAR(results.altitude, kMoonHc * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.apparentAltitude - results.altitude, kMoonRefraction * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.altitudeParallax, kMoonParallax * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.moonTopocentricSemidiameter, kMoonSemidiameter * kMinuteOfArc, kHandTolerance);
  compute(2, "", 1);
  EXPECT_NEAR(results.altitude, kVenusHc * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.apparentAltitude - results.altitude, kVenusRefraction * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.semidiameter * kArcsecond, kVenusSemidiameter * kMinuteOfArc, kHandTolerance);
  EXPECT_NEAR(results.altitudeParallax, kVenusParallax * kMinuteOfArc, kHandTolerance);
}

TEST_F(SextantTest, sun_lower_limb_index_error_on_the_arc) {
  // Hs 23°30.0', index error 2.0' on the arc (-2.0'), height of eye 9 m
  // (dip 3 x 1.776' = 5.3'), refraction 2.284' at Ha 23°22.672', lower
  // limb +16.3', parallax in altitude +0.137' (8.9" x cos 23.4°):
  // Ho = 23°30.0' - 2.0' - 5.328' - 2.284' + 16.259' + 0.137' = 23°36.8';
  // Hc, geocentric as the almanac's, 23°25.709' + 0.137' = 23°25.8' is
  // below Ho: intercept 10.9' toward the body. Every one of these
  // corrections is shown.
  sight("Sun", 0, "23.30<Enter>2<Enter>N<Enter>9<Enter>L<Enter>");
  expectAt(17, 1,
           "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " -2.0'" + ui(UiString::SightRefractionLabel) +
               "-0°02.3'" + ui(UiString::SightSemidiameterLabel) + "+0°16.3'");
  expectAt(18, 1,
           "    Height of eye    9.0 m " + ui(UiString::SightDipLabel) + "-0°05.3'" +
               ui(UiString::SightParallaxLabel) + "   0°00.1'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°36.8'");
  expectAt(20, 1, std::string(80, ' '));
  const std::string intercept =
      ui(UiString::SightInterceptLabel) + " 10.9" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward);
  // and after it the sight's time: the screen's, Enter having taken it.
  expectAt(21, 5, intercept + ui(UiString::SightTimeLabel) + "12:00:00 UT");
  const std::size_t end = 4 + cp437::fromUtf8(intercept + ui(UiString::SightTimeLabel) + "12:00:00 UT").value().size();
  EXPECT_EQ(screen::rowText(21).find_first_not_of(' ', end), std::string::npos) << row(21);
  // The line waits to be kept for a fix: the status row says how, and the
  // pending sight holds its intercept (toward positive) and azimuth.
  expectAt(25, 10, ui(UiString::KeepSightStatus));
  ASSERT_TRUE(pendingSight().has_value());
  EXPECT_TRUE(freshPendingSight());
  EXPECT_NEAR(pendingSight()->line.interceptNm, 10.9, 0.05);
  EXPECT_NEAR(pendingSight()->line.latitude, state.observerLatitude, 1e-12);
  EXPECT_NEAR(pendingSight()->line.longitude, -state.observerLongitude, 1e-12);
}

// The same sight in a cold, heavy air: -10 degrees C and 1040 hPa refract
// (1040 / 1010) x (283 / 263) = 1.108 times the standard 2.284', that is
// 2.531' (the nautical almanac's additional correction, -0.25'), so Ho is
// 23°36.5' (23°36.54') and the intercept 10.7' (10.9' less 0.25'). Out of
// their ranges the answers are refused and asked again.
TEST_F(SextantTest, the_air_changes_the_refraction) {
  sight("Sun", 0, "23.30<Enter>2<Enter>N<Enter>9<Enter>L<Enter>", "-70<Enter><Dump>-10<Enter>2000<Enter><Dump>1040<Enter>");
  expectAt(17, 1,
           "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " -2.0'" + ui(UiString::SightRefractionLabel) +
               "-0°02.5'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°36.5'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + " 10.7" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward));
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumpRow(dumps[0], 21).find("? -50..60"), std::string::npos) << dumpRow(dumps[0], 21);
  EXPECT_NE(dumpRow(dumps[1], 21).find("? 850..1100 hPa"), std::string::npos) << dumpRow(dumps[1], 21);
}

// The usual air of the options is what Enter keeps, and the prompts show
// it: the same cold, heavy air set there gives the same sight as typed.
TEST_F(SextantTest, enter_keeps_the_usual_air_of_the_options) {
  preferences.airTemperature = -10.0;
  preferences.airPressure = 1040.0;
  sight("Sun", 0, "23.30<Enter>2<Enter>N<Enter>9<Enter>L<Enter>", "<Dump><Enter><Dump><Enter>");
  expectAt(17, 1,
           "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " -2.0'" + ui(UiString::SightRefractionLabel) +
               "-0°02.5'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°36.5'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + " 10.7" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward));
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumpRow(dumps[0], 21).find("Air °C (Enter = -10):"), 4u) << dumpRow(dumps[0], 21);
  EXPECT_NE(dumpRow(dumps[1], 21).find("hPa (Enter = 1040):"), std::string::npos) << dumpRow(dumps[1], 21);
}

TEST_F(SextantTest, sun_lower_limb_index_error_off_the_arc) {
  // The same sight off the arc (+2.0'): refraction 2.277' at Ha
  // 23°26.672', Ho = 23°40.654' + 0.137' = 23°40.8', intercept 14.9'.
  sight("Sun", 0, "23.30<Enter>2<Enter>f<Enter>9<Enter>l<Enter>");
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " +2.0'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°40.8'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + " 14.9" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward));
}

TEST_F(SextantTest, sun_upper_limb_gives_an_intercept_away) {
  // Hs 23°00.0', no index error (the on/off question is skipped), 9 m,
  // upper limb -16.3', parallax +0.137': Ho = 23°00.0' - 5.328' - 2.336' -
  // 16.259' + 0.137' = 22°36.2'; Hc 23°25.8' is above Ho: intercept 49.6'
  // away from the body.
  sight("Sun", 0, "23.00<Enter>0<Enter>9<Enter>u<Enter>");
  expectAt(17, 1,
           "    Hs =   23°00.0'" + ui(UiString::SightIndexErrorLabel) + " +0.0'" + ui(UiString::SightRefractionLabel) +
               "-0°02.3'" + ui(UiString::SightSemidiameterLabel) + "-0°16.3'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  22°36.2'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + " 49.6" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightAway));
}

TEST_F(SextantTest, moon_lower_limb_with_its_parallax) {
  // Hs 7°05.0', index error 1.0' off the arc, 9 m, lower limb:
  // Ho = 7°05.0' + 1.0' - 5.328' - 7.443' + 14.817' + 53.757' = 8°01.8';
  // Hc becomes geocentric, 6°58.278' + 53.757' = 7°52.0': intercept 9.8'
  // toward the body.
  sight("Moon", 0, "7.05<Enter>1<Enter>F<Enter>9<Enter>L<Enter>");
  expectAt(17, 1,
           "    Hs =    7°05.0'" + ui(UiString::SightIndexErrorLabel) + " +1.0'" + ui(UiString::SightRefractionLabel) +
               "-0°07.4'" + ui(UiString::SightSemidiameterLabel) + "+0°14.8'");
  expectAt(18, 1,
           "    Height of eye    9.0 m " + ui(UiString::SightDipLabel) + "-0°05.3'" + ui(UiString::SightParallaxLabel) +
               "   0°53.8'");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "   8°01.8'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + "  9.8" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward));
  // The reduction leaves the driver's results as they were.
  EXPECT_EQ(driverResults.semidiameter, results.semidiameter);
  EXPECT_EQ(driverResults.altitude, results.altitude);
}

TEST_F(SextantTest, planet_lower_limb) {
  // Venus: Hs 22°50.0', no index error, 9 m, lower limb +0.08':
  // Ho = 22°50.0' - 5.328' - 2.354' + 0.082' + 0.079' (parallax) =
  // 22°42.479'; Hc 22°48.434' + 0.079': intercept 6.0' away from the body.
  sight("", 1, "22.50<Enter>0<Enter>9<Enter>L<Enter>");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  22°42.5'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + "  6.0" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightAway));
}

TEST_F(SextantTest, star_has_no_limb_question_and_no_semidiameter) {
  // A star outside the navigational list, placed by its record at the
  // screen's instant: Ho = 23°30.0' - 5.328' - 2.281' = 23°22.391' (no
  // limb, no semidiameter, no parallax), Hc Vega's altitude there (its
  // apparent place, engine/star_reduction.h); the script holds no answer
  // for a limb question, only the air's two.
  compute(2, "Sun", 0);
  state.runningClock = false;
  typeKeys("<Enter>23.30<Enter>0<Enter>9<Enter>" + kStandardAir);
  EXPECT_NO_THROW(reduceSextantSight(sightTargetOfState(SightOf::Star), sightSession()));
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°22.4'");
  // A star has neither: no semidiameter and no parallax line.
  EXPECT_EQ(row(17).find(ui(UiString::SightSemidiameterLabel)), std::string::npos) << row(17);
  EXPECT_EQ(row(18).find(ui(UiString::SightParallaxInHcLabel)), std::string::npos) << row(18);
  const Session session = sessionOfState();
  const double hc = reduceStar(offListStar(), instantOf(session), session.observer).altitude / kMinuteOfArc;
  const std::string interceptRow = row(21);
  const std::size_t at = interceptRow.find(ui(UiString::SightInterceptLabel));
  ASSERT_NE(at, std::string::npos) << interceptRow;
  // Vega stands some 52 degrees higher: the intercept is past its field,
  // after the overflow mark.
  std::string figure = interceptRow.substr(at + ui(UiString::SightInterceptLabel).size());
  figure.erase(0, figure.find_first_not_of(" %"));
  const double shown = std::stod(figure);
  EXPECT_NEAR(shown, std::fabs(23.0 * 60.0 + 22.391 - hc), 0.06) << interceptRow;
  EXPECT_EQ(driverResults.semidiameter, results.semidiameter);
  EXPECT_EQ(driverResults.altitude, results.altitude);
}

TEST_F(SextantTest, each_question_takes_what_a_sight_can_be) {
  // Typed answer to one question (the others answered plainly: Hs 23.30,
  // no index error, 9 m, lower limb), the refusal shown after it, and the
  // answer then taken.
  struct Case {
    int question;  // 0 Hs, 1 index error, 2 height of eye
    const char* bad;
    const char* refusal;
  };
  const Case cases[] = {
      {0, "95", "? out of range 0..90°"},
      {0, "90.01", "? out of range 0..90°"},
      {0, "-12.3", "? out of range 0..90°"},
      {0, "41.75", "? out of range"},  // 75 minutes, not 42°15'
      {0, "41.60", "? out of range"},
      {0, "98bMT", "? not a number"},
      {0, "1,5", "? not a number"},
      {1, "150", "? out of range 0..10'"},
      {1, "10.1", "? out of range 0..10'"},
      {1, "-1.5", "? size only, no sign"},
      {1, "2'", "? not a number"},
      {2, "-9", "? out of range 0..1000 m"},
      {2, "1001", "? out of range 0..1000 m"},
      {2, "9m", "? not a number"},
  };
  const char* const plain[] = {"23.30", "0", "9"};
  const int questionRow[] = {17, 18, 19};
  for (const Case& c : cases) {
    std::string keys;
    for (int q = 0; q < 3; ++q) {
      if (q == c.question) keys += std::string(c.bad) + "<Enter><Dump>";
      keys += std::string(plain[q]) + "<Enter>";
    }
    sight("Sun", 0, keys + "L<Enter>");
    ASSERT_EQ(scriptedDumps().size(), 1u) << c.bad;
    const std::string shown = dumpRow(scriptedDumps()[0], questionRow[c.question]);
    EXPECT_EQ(shown.substr(shown.size() - std::string(c.refusal).size()), c.refusal) << c.bad << ": " << shown;
    // The plain answers after the refusal give the plain sight:
    // Ho = 23°30.0' - 5.328' - 2.281' + 16.259' + 0.137' = 23°38.8'
    // (23°38.787', 23°38.78' in the screen's single-precision sum).
    expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°38.8'");
  }
  // The limits are taken: Hs 0 and 90, an index error of 10', 1000 m.
  // Hs 90° against Hc 23°25.7': Ho = 90° + 10' - 56.2' - 0.0' + 16.3' =
  // 89°30.1', an intercept of 3964.4 NM, past the field's ###.#: printed
  // whole after the design's overflow mark, "%3964.4".
  sight("Sun", 0, "90<Enter>10<Enter>F<Enter>1000<Enter>L<Enter>");
  expectAt(17, 1, "    Hs =   90°00.0'" + ui(UiString::SightIndexErrorLabel) + "+10.0'");
  expectAt(18, 1, "    Height of eye   1000 m ");
  const double dip = std::sqrt(1000.0f) * 1.776f;
  const double observed = 90 * 60 + 10.0 - dip - refractionAt(90 * 60 + 10.0 - dip) + kSunSemidiameter;
  expectAt(21, 5,
           ui(UiString::SightInterceptLabel) + overflowed(observed - kSunHc) + ui(UiString::SightAzimuthLabel) +
               zn() + ui(UiString::SightToward));
  // Hs 0, or 0.001 (0°00.1'), is no sight: the design ends the reduction
  // at an Hs not above 0.001; 0.002 (0°00.2') is a sight.
  for (const char* none : {"0", "0.001", "0.0005"}) {
    screen::clear();
    sight("Sun", 0, std::string(none) + "<Enter><Enter>0<Enter>L<Enter>");
    EXPECT_EQ(row(19), std::string(80, ' ')) << none;
  }
  sight("Sun", 0, "0.002<Enter><Enter>0<Enter>L<Enter>");
  expectAt(17, 1, "    Hs =    0°00.2'" + ui(UiString::SightIndexErrorLabel) + " +0.0'");
}

TEST_F(SextantTest, enter_alone_keeps_what_the_prompt_shows) {
  // Enter to the index error question: none, and no on/off question. Enter
  // to the height: the observer's 20 m that the prompt shows.
  sight("Sun", 0, "23.30<Enter><Dump><Enter><Dump><Enter>L<Enter>");
  ASSERT_EQ(scriptedDumps().size(), 2u);
  EXPECT_EQ(scriptedDumps()[0].find(ui(UiString::SightOnOffArcQuestion)), std::string::npos);
  // The status row says how the questions are answered.
  EXPECT_EQ(dumpRow(scriptedDumps()[1], 25).substr(9), ui(UiString::SightStatus));
  const std::string prompt =
      ui(UiString::SightHeightOfEyeQuestion) + formatPicture("######", 20.0) + ui(UiString::SightHeightClose);
  EXPECT_EQ(dumpRow(scriptedDumps()[1], 19).substr(4), withoutTrailingBlanks(prompt));
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " +0.0'");
  expectAt(18, 1, "    Height of eye   20.0 m " + ui(UiString::SightDipLabel) + "-0°07.9'");
}

TEST_F(SextantTest, enter_alone_to_the_sextant_altitude_is_no_sight) {
  for (const char* typed : {"", "   "}) {
    compute(2, "Sun", 0);
    clearRows(17, 21);
    state.runningClock = false;
    typeKeys("<Enter>" + std::string(typed) + "<Enter>");  // nothing more may be asked
    EXPECT_NO_THROW(reduceSextantSight(sightTargetOfState(SightOf::SunOrPlanet), sightSession())) << typed;
    const std::string question = ui(UiString::SightSextantAltitudeQuestion) + typed;
    expectAt(17, 5, question + std::string(76 - question.size(), ' '));
    for (int r = 18; r <= 21; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << typed << " row " << r;
    EXPECT_EQ(driverResults.altitude, results.altitude);
  }
}

TEST_F(SextantTest, index_error_size_then_its_sign) {
  // 1.5' on the arc is subtracted, off the arc added: the size is typed,
  // and a sign typed with it is refused rather than doubled.
  sight("Sun", 0, "23.30<Enter>-1.5<Enter>1.5<Enter>N<Enter>9<Enter>L<Enter>");
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " -1.5'");
  sight("Sun", 0, "23.30<Enter>1.5<Enter>F<Enter>9<Enter>L<Enter>");
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " +1.5'");
}

TEST_F(SextantTest, a_negative_observed_altitude_shows_its_sign) {
  // Hs 0°00.2', no index error, 9 m, upper limb: Ho = 0.2' - 5.328' -
  // refraction at Ha -5.128' (35.6') - 16.259' + the parallax 0.137', below the horizon, shown
  // with its minus like Hc;
  // the intercept Hc - Ho, over a thousand miles, is away from the body.
  sight("Sun", 0, "0.002<Enter>0<Enter>9<Enter>U<Enter>");
  const double refraction = refractionAt(0.2 - 5.328);
  const double observed = 0.2 - 5.328 - 16.259 + kSunParallax - refraction;  // minutes of arc
  // The sign as the screen's other signed altitudes show it, blanks aside.
  std::string shown = row(19).substr(4 + cp437::fromUtf8(ui(UiString::SightObservedAltitudeLabel)).value().size(), 12);
  shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
  EXPECT_EQ(shown, "-0°" + cp437::toUtf8(formatPicture("##.#'", -observed))) << row(19);
  const double intercept = (results.altitude + results.altitudeParallax) / kMinuteOfArc - observed;  // Hc geocentric
  expectAt(21, 5,
           ui(UiString::SightInterceptLabel) + overflowed(intercept) + ui(UiString::SightAzimuthLabel) + zn() +
               ui(UiString::SightAway));
}


TEST_F(SextantTest, letters_for_the_index_error_and_the_height_are_asked_again) {
  sight("Sun", 0, "23.30<Enter>abc<Enter><Dump>2<Enter>F<Enter>x9<Enter><Dump>9<Enter>L<Enter>");
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 2u);
  // After the letters: still the index error question, no on/off question.
  const std::string afterIndexError = dumps[0];
  EXPECT_NE(afterIndexError.find(ui(UiString::SightIndexErrorQuestion)), std::string::npos);
  EXPECT_EQ(afterIndexError.find(ui(UiString::SightOnOffArcQuestion)), std::string::npos);
  // After "x9": still the height question, no limb question.
  const std::string afterHeight = dumps[1];
  EXPECT_NE(afterHeight.find(ui(UiString::SightHeightOfEyeQuestion)), std::string::npos);
  EXPECT_EQ(afterHeight.find(ui(UiString::SightLimbQuestion)), std::string::npos);
  // The answers typed after the refusals count: +2.0' and 9 m (Ho as off the arc above).
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " +2.0'");
  expectAt(18, 1, "    Height of eye    9.0 m ");
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°40.8'");
}

TEST_F(SextantTest, on_off_question_repeats_until_n_or_f) {
  sight("Sun", 0, "23.30<Enter>2<Enter>X<Enter><Dump>NO<Enter><Dump><Enter><Dump>n<Enter>9<Enter>L<Enter>");
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 3u);
  for (const std::string& d : dumps) {
    // The question stands on row 18 at column 50 with the letters it takes
    // after it, and the height question has not come.
    const std::string row18 = dumpRow(d, 18);
    EXPECT_EQ(row18.substr(49), ui(UiString::SightOnOffArcQuestion) + "? N or F") << row18;
    EXPECT_EQ(d.find(ui(UiString::SightHeightOfEyeQuestion)), std::string::npos);
  }
  expectAt(17, 1, "    Hs =   23°30.0'" + ui(UiString::SightIndexErrorLabel) + " -2.0'");
}

TEST_F(SextantTest, height_of_eye_default_and_zero) {
  // 0 typed is a height of 0: no dip.
  sight("Sun", 0, "23.30<Enter>0<Enter>0<Enter>L<Enter>");
  expectAt(18, 1, "    Height of eye    0.0 m " + ui(UiString::SightDipLabel) + "-0°00.0'");
  // An observer below sea level: the prompt offers 0, and Enter takes it.
  state.observerHeight = -5.0;
  sight("Sun", 0, "23.30<Enter>0<Enter><Dump><Enter>L<Enter>");
  EXPECT_EQ(dumpRow(scriptedDumps()[0], 19).substr(4), ui(UiString::SightHeightOfEyeQuestion) +
                                                           formatPicture("######", 0.0) +
                                                           withoutTrailingBlanks(ui(UiString::SightHeightClose)));
  expectAt(18, 1, "    Height of eye    0.0 m " + ui(UiString::SightDipLabel) + "-0°00.0'");
  // An observer at 12.6 m: the prompt shows 13, and Enter keeps 13 m.
  state.observerHeight = 12.6;
  sight("Sun", 0, "23.30<Enter>0<Enter><Enter>L<Enter>");
  expectAt(18, 1, "    Height of eye   13.0 m ");
  // A negative height of eye is refused with the range and asked again.
  sight("Sun", 0, "23.30<Enter>0<Enter>-9<Enter><Dump>9<Enter>L<Enter>");
  ASSERT_EQ(scriptedDumps().size(), 1u);
  EXPECT_EQ(scriptedDumps()[0].find(ui(UiString::SightLimbQuestion)), std::string::npos);
  EXPECT_NE(scriptedDumps()[0].find("? out of range 0..1000 m"), std::string::npos);
  expectAt(18, 1, "    Height of eye    9.0 m ");
}

TEST_F(SextantTest, height_pictures_by_size_and_unit) {
  struct Case {
    HeightUnit unit;
    const char* typed;  // in the unit
    UiString picture;
    double shown;       // in the unit
    const char* dip;
  };
  // 30 ft = 9.144 m: dip 5.4'; 150 m: dip 21.8'; 600 ft = 182.9 m: 24.0'.
  const Case cases[] = {
      {HeightUnit::Metres, "9", UiString::HeightOfEyeMetresSmallPicture, 9.0, "-0°05.3'"},
      {HeightUnit::Feet, "30", UiString::HeightOfEyeFeetSmallPicture, 30.0, "-0°05.4'"},
      {HeightUnit::Metres, "150", UiString::HeightOfEyeMetresLargePicture, 150.0, "-0°21.8'"},
      {HeightUnit::Feet, "600", UiString::HeightOfEyeFeetLargePicture, 600.0, "-0°24.0'"},
  };
  for (const Case& c : cases) {
    preferences.heightUnit = c.unit;
    sight("Sun", 0, std::string("23.30<Enter>0<Enter>") + c.typed + "<Enter>L<Enter>");
    const std::string height = cp437::toUtf8(formatPicture(uiText(c.picture), c.shown));
    expectAt(18, 1, height + ui(UiString::SightDipLabel) + c.dip);
  }
}

TEST_F(SextantTest, questions_in_french) {
  useLanguage(Language::French);
  compute(2, "Sun", 0);
  // The French limb question offers S (supérieur) and I (inférieur): U and
  // L are refused, I is the lower limb.
  state.runningClock = false;
  typeKeys("<Enter>23.30<Enter>2<Enter><Dump>N<Enter><Dump>9<Enter><Dump>L<Enter><Dump>U<Enter><Dump>I<Enter>" +
           kStandardAir);
  reduceSextantSight(sightTargetOfState(SightOf::SunOrPlanet), sightSession());
  const auto& dumps = scriptedDumps();
  ASSERT_EQ(dumps.size(), 5u);
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(dumpRow(dumps[i], 20).substr(4), ui(UiString::SightLimbQuestion) + "? S ou I") << dumpRow(dumps[i], 20);
  }
  auto line = dumpRow;
  EXPECT_EQ(line(dumps[0], 17).substr(4, ui(UiString::SightSextantAltitudeQuestion).size()),
            ui(UiString::SightSextantAltitudeQuestion));
  EXPECT_EQ(line(dumps[0], 18).substr(4, ui(UiString::SightIndexErrorQuestion).size()),
            ui(UiString::SightIndexErrorQuestion));
  EXPECT_NE(line(dumps[0], 18).find(withoutTrailingBlanks(ui(UiString::SightOnOffArcQuestion))), std::string::npos);
  EXPECT_NE(line(dumps[1], 19).find(ui(UiString::SightHeightOfEyeQuestion)), std::string::npos);
  EXPECT_NE(line(dumps[2], 20).find(withoutTrailingBlanks(ui(UiString::SightLimbQuestion))), std::string::npos);
  expectAt(19, 5, ui(UiString::SightObservedAltitudeLabel) + "  23°36.8'");
  expectAt(
      21, 5,
      ui(UiString::SightInterceptLabel) + " 10.9" + ui(UiString::SightAzimuthLabel) + zn() + ui(UiString::SightToward));
}

// The form of the questions driven key by key, without the loop: what the
// handler makes of each key and what the draw shows of the state.
class SightFormTest : public SextantTest {
 protected:
  // The form for the Sun (or another target) at the pinned instant, the
  // screen's instant taken for the sight's time.
  SightForm openForm(SightOf of = SightOf::SunOrPlanet, const std::string& starName = "") {
    compute(2, "Sun", 0);
    state.runningClock = false;
    SightTarget target = sightTargetOfState(of);
    target.starName = starName;
    return openSightForm(target, sightSession());
  }
  // Keys as a script writes them, one after the other into the form; what
  // the handler asked for at the last.
  static ModalAction press(SightForm& form, const std::string& keys) {
    ModalAction last = ModalAction::Stay;
    for (const ScriptStep& step : parseKeyScript(keys)) {
      if (!step.dump) last = applySightKey(form, step.key);
    }
    return last;
  }
  // What a draw may change is the screen alone: the form's stage, its open
  // question, its fields and answers as a text to compare.
  static std::string formState(const SightForm& form) {
    std::string text = std::to_string(static_cast<int>(form.stage)) + " " + std::to_string(static_cast<int>(form.open));
    for (const FieldEntry& f : form.fields) {
      text += "|" + f.line.text + "," + std::to_string(f.line.cursor) + "," + std::to_string(f.line.scroll) + "," +
              f.refusal + (f.keyTyped ? ",k" : ",-");
    }
    const SightAnswers& a = form.answers;
    char answers[200];
    std::snprintf(answers, sizeof answers, "|%.9f %.6f %.3f %d %.3f %d %.2f %.2f %.6f", a.instant.julianDayUT(),
                  static_cast<double>(a.sextantAltitude), static_cast<double>(a.indexErrorSize), a.onTheArc,
                  static_cast<double>(a.heightOfEyeMetres), a.upperLimb, a.temperatureC, a.pressureHpa,
                  form.reduced.interceptNm);
    return text + answers;
  }
};

// The body a sight is logged as, by the pick-list number the screen gives
// (0 the Sun): the log's English names, whatever the language of the menus.
TEST_F(SightFormTest, a_sight_is_logged_by_the_bodys_english_name) {
  struct Case {
    int item;
    SightBody::Kind kind;
    const char* name;
  };
  const Case cases[] = {
      {0, SightBody::Kind::Sun, "Sun"},         {1, SightBody::Kind::Planet, "Venus"},
      {3, SightBody::Kind::Planet, "Mars"},     {4, SightBody::Kind::Planet, "Jupiter"},
      {5, SightBody::Kind::Planet, "Saturn"},   {6, SightBody::Kind::Planet, "Mercury"},
      {7, SightBody::Kind::Planet, "Uranus"},   {8, SightBody::Kind::Planet, "Neptune"},
      {9, SightBody::Kind::Planet, "Pluto"},
  };
  useLanguage(Language::French);
  for (const Case& c : cases) {
    SightTarget target;
    target.planetIndex = c.item;
    const SightForm form = openSightForm(target, sightSession());
    ASSERT_TRUE(form.logBody.has_value()) << c.item;
    EXPECT_EQ(form.logBody->kind, c.kind) << c.item;
    EXPECT_EQ(form.logBody->name, c.name) << c.item;
  }
  SightTarget moon;
  moon.of = SightOf::Moon;
  EXPECT_EQ(openSightForm(moon, sightSession()).logBody->name, "Moon");
}

TEST_F(SightFormTest, a_refusal_stands_in_the_field_until_the_next_key) {
  SightForm form = openForm();
  EXPECT_EQ(press(form, "<Enter>95<Enter>"), ModalAction::Stay);
  EXPECT_EQ(form.open, SightQuestion::SextantAltitude);
  EXPECT_EQ(form.fields[1].refusal, "? out of range 0..90\xF8");
  EXPECT_EQ(form.fields[1].line.text, "");
  drawSightForm(form);
  const std::string prompt = ui(UiString::SightSextantAltitudeQuestion);
  expectAt(17, 5, prompt + "? out of range 0..90°" + std::string(76 - prompt.size() - 21, ' '));
  EXPECT_EQ(screen::cursorRow(), 17);
  EXPECT_EQ(screen::cursorColumn(), 5 + static_cast<int>(ui(UiString::SightSextantAltitudeQuestion).size()));
  EXPECT_TRUE(screen::cursorVisible());
  // The next key takes the refusal away and starts the text afresh.
  press(form, "4");
  EXPECT_EQ(form.fields[1].refusal, "");
  drawSightForm(form);
  expectAt(17, 5, prompt + "4" + std::string(76 - prompt.size() - 1, ' '));
  // The editing keys stand on row 24 while a question is open, the
  // sight's status on row 25.
  EXPECT_NE(row(24).find("Enter: accept"), std::string::npos) << row(24);
  EXPECT_EQ(row(25).substr(9, ui(UiString::SightStatus).size()), ui(UiString::SightStatus));
}

TEST_F(SightFormTest, enter_alone_after_a_refusal_clears_it_from_the_answered_question) {
  // "abc" for the index error is refused; Enter alone then takes none (0),
  // and the row of the index error shows its prompt and a blank answer, not
  // the refusal beside a question that was answered.
  SightForm form = openForm();
  press(form, "<Enter>41.30<Enter>abc<Enter>");
  EXPECT_EQ(form.open, SightQuestion::IndexError);
  EXPECT_FALSE(form.fields[2].refusal.empty());
  press(form, "<Enter>");
  EXPECT_EQ(form.open, SightQuestion::HeightOfEye);
  drawSightForm(form);
  const std::string prompt = ui(UiString::SightIndexErrorQuestion);
  expectAt(18, 5, prompt + std::string(76 - prompt.size(), ' '));
  // A refusal followed by a typed answer shows the answer, as before.
  SightForm typed = openForm();
  press(typed, "<Enter>41.30<Enter>abc<Enter>2<Enter>");
  drawSightForm(typed);
  EXPECT_EQ(row(18).substr(4, prompt.size() + 1), prompt + "2");
}

TEST_F(SightFormTest, esc_in_any_question_ends_without_a_sight) {
  // Esc in each question in turn: the time, Hs, the index error, the arc,
  // the height, the limb, the temperature and the pressure.
  const char* const answered[] = {"", "<Enter>", "<Enter>41.30<Enter>", "<Enter>41.30<Enter>1<Enter>",
                                  "<Enter>41.30<Enter>1<Enter>N<Enter>", "<Enter>41.30<Enter>1<Enter>N<Enter>3<Enter>",
                                  "<Enter>41.30<Enter>1<Enter>N<Enter>3<Enter>L<Enter>",
                                  "<Enter>41.30<Enter>1<Enter>N<Enter>3<Enter>L<Enter>5<Enter>"};
  for (std::size_t i = 0; i < std::size(answered); ++i) {
    SightForm form = openForm();
    markPendingSightSeen();
    ASSERT_EQ(press(form, answered[i]), ModalAction::Stay) << i;
    EXPECT_EQ(static_cast<std::size_t>(form.open), i);
    EXPECT_EQ(press(form, "12<Esc>"), ModalAction::Close) << i;
    EXPECT_EQ(form.stage, SightFormStage::Cancelled) << i;
    EXPECT_FALSE(freshPendingSight()) << i;
    drawSightForm(form);
    expectAt(17, 1, "    Esc: no sight reduced" + std::string(55, ' '));
    for (int r = 18; r <= 21; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << i << " row " << r;
    EXPECT_EQ(row(24), std::string(80, ' ')) << i;
    EXPECT_EQ(row(25).substr(9, ui(UiString::MenuBarStatus).size()), ui(UiString::MenuBarStatus)) << i;
    EXPECT_FALSE(screen::cursorVisible()) << i;
    // Keys after the end change nothing.
    EXPECT_EQ(press(form, "<Enter>"), ModalAction::Close);
    EXPECT_EQ(form.stage, SightFormStage::Cancelled);
  }
}

TEST_F(SightFormTest, the_questions_that_do_not_apply_are_not_asked) {
  // No index error: no side of the arc; a star: no limb.
  struct Case {
    SightOf of;
    const char* keys;
    SightQuestion next;
  };
  const Case cases[] = {
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter><Enter>", SightQuestion::HeightOfEye},
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter>0<Enter>", SightQuestion::HeightOfEye},
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter>0.0<Enter>", SightQuestion::HeightOfEye},
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter>0.1<Enter>", SightQuestion::OnOffArc},
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter>0.1<Enter>F<Enter>", SightQuestion::HeightOfEye},
      {SightOf::SunOrPlanet, "<Enter>41.30<Enter><Enter>3<Enter>", SightQuestion::Limb},
      {SightOf::Moon, "<Enter>41.30<Enter><Enter>3<Enter>", SightQuestion::Limb},
      {SightOf::Star, "<Enter>41.30<Enter><Enter>3<Enter>", SightQuestion::AirTemperature},
  };
  for (const Case& c : cases) {
    SightForm form = openForm(c.of, c.of == SightOf::Star ? "Sirius" : "");
    press(form, c.keys);
    EXPECT_EQ(form.open, c.next) << c.keys;
    EXPECT_EQ(form.stage, SightFormStage::Asking) << c.keys;
  }
  // The skipped side of the arc leaves the rest of the index error's row
  // blank while the height is asked.
  SightForm form = openForm();
  press(form, "<Enter>41.30<Enter><Enter>");
  drawSightForm(form);
  const std::string question = ui(UiString::SightIndexErrorQuestion);
  expectAt(18, 5, question + std::string(76 - question.size(), ' '));
}

TEST_F(SightFormTest, the_screens_time_only_for_a_star_outside_the_list) {
  // A star the navigational list does not hold has its place at the
  // screen's instant alone: another typed time is refused, Enter takes the
  // screen's, and so does the screen's own time typed (12 h UT).
  SightForm form = openForm(SightOf::Star, "HR 1234 Nonesuch");
  ASSERT_FALSE(form.logBody.has_value());
  press(form, "13.0000<Enter>");
  EXPECT_EQ(form.open, SightQuestion::Time);
  EXPECT_EQ(form.fields[0].refusal, "? the screen's time only");
  press(form, "12.0000<Enter>");
  EXPECT_EQ(form.open, SightQuestion::SextantAltitude);
  EXPECT_NEAR(form.answers.instant.julianDayUT(), sessionOfState().instant.at.julianDayUT(), 0.5 / 86400.0);
  // A listed star takes another time.
  SightForm listed = openForm(SightOf::Star, "Sirius");
  ASSERT_TRUE(listed.logBody.has_value());
  press(listed, "13.0000<Enter>");
  EXPECT_EQ(listed.open, SightQuestion::SextantAltitude);
  EXPECT_NEAR((listed.answers.instant.julianDayUT() - sessionOfState().instant.at.julianDayUT()) * 24.0, 1.0, 1e-6);
}

TEST_F(SightFormTest, the_last_answer_reduces_the_sight_in_the_handler) {
  SightForm form = openForm();
  markPendingSightSeen();
  EXPECT_EQ(press(form, "<Enter>23.30<Enter><Enter>9<Enter>L<Enter><Enter>"), ModalAction::Stay);
  EXPECT_FALSE(freshPendingSight());
  EXPECT_EQ(press(form, "<Enter>"), ModalAction::Close);
  EXPECT_EQ(form.stage, SightFormStage::Reduced);
  ASSERT_TRUE(freshPendingSight());
  EXPECT_EQ(pendingSight()->body, "Sun");
  EXPECT_EQ(pendingSight()->line.interceptNm, form.reduced.interceptNm);
  drawSightForm(form);
  EXPECT_EQ(row(17).find("Hs =   23°30.0'"), 4u) << row(17);
  EXPECT_EQ(row(25).substr(9, ui(UiString::KeepSightStatus).size()), ui(UiString::KeepSightStatus));
  EXPECT_FALSE(screen::cursorVisible());
}

TEST_F(SightFormTest, a_draw_changes_nothing_but_the_screen_and_repeats_itself) {
  // At each step of a sight with a refusal and an edit in it, and at each
  // end: two draws give the same cells and cursor, and the form is as it
  // was before them.
  const char* const steps[] = {"", "<Enter>", "<Enter>95<Enter>", "<Enter>41.30<Enter>2<Enter>X<Enter>",
                               "<Enter>41.30<Enter>2<Enter>F<Enter>12345<Left><Left><Home>",
                               "<Enter>41.30<Enter>2<Enter>F<Enter>3<Enter>U<Enter>-80<Enter>",
                               "<Enter>41.30<Enter>2<Enter>F<Enter>3<Enter>U<Enter><Enter><Enter>",
                               "<Enter><Enter>", "<Enter>41<Esc>"};
  for (const char* keys : steps) {
    SightForm form = openForm();
    markPendingSightSeen();
    press(form, keys);
    const bool reduced = form.stage == SightFormStage::Reduced;
    if (reduced) markPendingSightSeen();
    const std::string before = formState(form);
    screen::reset();
    drawSightForm(form);
    const ScreenCells first = screen::cells();
    const int cursorRow = screen::cursorRow();
    const int cursorColumn = screen::cursorColumn();
    const bool cursorShown = screen::cursorVisible();
    drawSightForm(form);
    EXPECT_TRUE(screen::cells() == first) << keys;
    EXPECT_EQ(screen::cursorRow(), cursorRow) << keys;
    EXPECT_EQ(screen::cursorColumn(), cursorColumn) << keys;
    EXPECT_EQ(screen::cursorVisible(), cursorShown) << keys;
    EXPECT_EQ(formState(form), before) << keys;
    EXPECT_FALSE(freshPendingSight()) << keys;
  }
}

TEST_F(SightFormTest, the_loop_and_the_form_show_the_same_screen) {
  // reduceSextantSight runs the form under the loop: its screen after the
  // keys is the form's drawn after the same keys.
  const std::string keys = "<Enter>41.30<Enter>2<Enter>X<Enter>F<Enter>3<Enter>U<Enter><Enter>";
  SightForm form = openForm();
  press(form, keys);
  screen::reset();
  drawSightForm(form);
  const ScreenCells drawn = screen::cells();
  screen::reset();
  typeKeys(keys);
  EXPECT_THROW(reduceSextantSight(form.target, sightSession()), ProgramEnd);
  EXPECT_TRUE(screen::cells() == drawn);
}

TEST_F(SightFormTest, the_height_of_eye_in_feet_is_kept_in_metres) {
  // The observer's 20 m shown as the 66 ft Enter keeps (65.6 ft rounded);
  // 10 ft typed is 3.048 m.
  preferences.heightUnit = HeightUnit::Feet;
  SightForm kept = openForm();
  press(kept, "<Enter>23.30<Enter><Enter>");
  ASSERT_EQ(kept.open, SightQuestion::HeightOfEye);
  const std::string prompt = sightQuestion(kept, SightQuestion::HeightOfEye).prompt;
  EXPECT_NE(prompt.find("    66"), std::string::npos) << prompt;
  press(kept, "<Enter>");
  EXPECT_NEAR(kept.answers.heightOfEyeMetres, 66.0 * 0.3048, 1e-4);
  SightForm typed = openForm();
  press(typed, "<Enter>23.30<Enter><Enter>10<Enter>");
  EXPECT_NEAR(typed.answers.heightOfEyeMetres, 3.048, 1e-4);
  EXPECT_EQ(typed.open, SightQuestion::Limb);
}

}  // namespace
