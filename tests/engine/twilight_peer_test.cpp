// Civil and nautical twilight against astronomy-engine 2.1.19 (npm):
// SearchAltitude for the Sun's centre at -6 and -12 degrees, upward and
// downward, within the local day (bench/peers/twilight_times.js, which
// prints this table), at latitudes from 70 S to 70 N and one day at 78 N
// without civil twilight. A peer time of 0 means that it found no crossing
// that day: the Sun stays above the altitude (the twilight lasts all night)
// or below it (no such twilight), which the test tells apart by the Sun's
// altitude at local noon.
#include "engine/twilight.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"

namespace {

constexpr double kMinuteOfTime = 1.0 / 1440.0;  // days

struct PeerTwilight {
  double latitudeDegrees;
  double longitudeEastDegrees;
  double midnightJulianDayUT;
  double civilBegins, civilEnds, nauticalBegins, nauticalEnds;  // Julian days UT; 0: none that day
};

const PeerTwilight kPeerTwilight[] = {
    {0, 0, 2461119.500000, 2461119.738558, 2461120.271769, 2461119.721895, 2461120.288432},
    {0, -150, 2461395.916667, 2461396.147209, 2461396.683722, 2461396.128992, 2461396.701938},
    {30, 31.2, 2461212.416667, 2461212.602187, 2461213.226975, 2461212.579000, 2461213.250162},
    {-33.9, 151.2, 2461212.083333, 2461212.355787, 2461212.806606, 2461212.334078, 2461212.828314},
    {48.4, -4.5, 2461119.458333, 2461119.743031, 2461120.292980, 2461119.717557, 2461120.318548},
    {48.4, -4.5, 2461212.458333, 2461212.649024, 2461213.378498, 2461212.608003, 2461213.419516},
    {48.4, -4.5, 2461395.458333, 2461395.812384, 2461396.209932, 2461395.784564, 2461396.237751},
    {55, 12, 2461175.458333, 2461175.595149, 2461176.334191, 2461175.546206, 2461176.383974},
    {60, 25, 2461212.416667, 2461212.464691, 2461213.398906, 0.000000, 0.000000},
    {60, 25, 2461395.416667, 2461395.766736, 2461396.091630, 2461395.727227, 2461396.131140},
    {-60, -65, 2461284.666667, 2461284.936645, 2461285.425252, 2461284.903328, 2461285.458684},
    {65, -18, 2461140.500000, 2461140.708439, 2461141.395190, 2461140.654622, 2461141.450204},
    {65, -18, 2461192.500000, 0.000000, 0.000000, 0.000000, 0.000000},
    {70, 19, 2461055.458333, 2461055.834565, 2461056.073452, 2461055.770795, 2461056.137274},
    {70, 19, 2461100.458333, 2461100.714971, 2461101.197965, 2461100.666171, 2461101.247079},
    {70, 19, 2461212.458333, 0.000000, 0.000000, 0.000000, 0.000000},
    {70, 19, 2461395.458333, 2461395.859994, 2461396.031715, 2461395.784442, 2461396.107265},
    {-70, 0, 2461395.500000, 0.000000, 0.000000, 0.000000, 0.000000},
    {-70, 0, 2461212.500000, 2461212.915435, 2461213.087090, 2461212.839891, 2461213.162634},
    {52, 0, 2433508.500000, 2433508.669775, 2433509.335539, 2433508.635491, 2433509.369515},
    {40, -74, 2480823.708333, 2480823.959819, 2480824.468722, 2480823.938059, 2480824.490516},
    {78, 15, 2461395.458333, 0.000000, 0.000000, 2461395.906292, 2461396.007642},
};

void expectTwilight(const Twilight& twilight, double begins, double ends, double altitude, double noonAltitude,
                    const char* kind) {
  SCOPED_TRACE(kind);
  if (begins == 0.0 && ends == 0.0) {
    EXPECT_EQ(twilight.state, noonAltitude > altitude ? TwilightState::AllNight : TwilightState::None);
    EXPECT_FALSE(twilight.begins.has_value());
    EXPECT_FALSE(twilight.ends.has_value());
    return;
  }
  EXPECT_EQ(twilight.state, TwilightState::BeginsOrEnds);
  ASSERT_TRUE(twilight.begins.has_value());
  ASSERT_TRUE(twilight.ends.has_value());
  EXPECT_NEAR(twilight.begins->julianDayUT(), begins, kMinuteOfTime);
  EXPECT_NEAR(twilight.ends->julianDayUT(), ends, kMinuteOfTime);
}

TEST(twilight_peer_test, civil_and_nautical_within_a_minute_of_astronomy_engine) {
  resetState();
  resetUiSettings();
  for (const PeerTwilight& peer : kPeerTwilight) {
    SCOPED_TRACE("latitude " + std::to_string(peer.latitudeDegrees) + ", longitude " +
                 std::to_string(peer.longitudeEastDegrees) + ", local day from JD " +
                 std::to_string(peer.midnightJulianDayUT));
    const Observer observer{peer.latitudeDegrees * kRadiansPerDegree, peer.longitudeEastDegrees * kRadiansPerDegree,
                            0.0};
    const Instant midnight = Instant::fromUT(peer.midnightJulianDayUT);
    const DayTwilight day = computeDayTwilight(midnight, observer);
    // Local noon, near the Sun's highest.
    const double noon = sunAltitudeAt(midnight.plusDays(0.5), observer);
    expectTwilight(day.civil, peer.civilBegins, peer.civilEnds, kCivilTwilightAltitude, noon, "civil");
    expectTwilight(day.nautical, peer.nauticalBegins, peer.nauticalEnds, kNauticalTwilightAltitude, noon,
                   "nautical");
  }
}

// The two states without a crossing, told by name: midsummer at 70 N has
// twilight all night at both depressions, midwinter at 78 N no civil
// twilight but a nautical one around noon.
TEST(twilight_peer_test, all_night_and_none) {
  resetState();
  resetUiSettings();
  const DayTwilight summer = computeDayTwilight(Instant::fromUT(2461212.458333),
                                                Observer{70.0 * kRadiansPerDegree, 19.0 * kRadiansPerDegree, 0.0});
  EXPECT_EQ(summer.civil.state, TwilightState::AllNight);
  EXPECT_EQ(summer.nautical.state, TwilightState::AllNight);
  const DayTwilight winter = computeDayTwilight(Instant::fromUT(2461395.458333),
                                                Observer{78.0 * kRadiansPerDegree, 15.0 * kRadiansPerDegree, 0.0});
  EXPECT_EQ(winter.civil.state, TwilightState::None);
  EXPECT_EQ(winter.nautical.state, TwilightState::BeginsOrEnds);
}

}  // namespace
