// Saturn and the planets beyond it are held at their topocentric apparent
// place of the frame instant over the whole day, where the Sun, the Moon,
// Mercury and the nearer planets are tabulated over three days: their rising, transit and
// setting are those of a fixed point of the sky at that place. The times here
// are worked from the place alone, with the mean sidereal time of Meeus,
// Astronomical Algorithms, (12.4).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/instant.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kStandardAltitude = -34.0 * kMinuteOfArc;
constexpr double kSiderealTurnsPerDay = 1.00273790935;

double meanSiderealTimeDegrees(double julianDayUT) {
  const double d = julianDayUT - 2451545.0;
  const double t = d / 36525.0;
  return 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000.0;
}

// The UT Julian day near `guess` at which a fixed point (right ascension,
// declination) has the local hour angle `hourAngle` (radians) for an observer
// at east longitude `longitude`.
double whenHourAngle(double rightAscension, double longitude, double hourAngle, double guess) {
  double t = guess;
  for (int k = 0; k < 3; ++k) {
    const double h = meanSiderealTimeDegrees(t) * kDegree + longitude - rightAscension;
    const double miss = std::remainder(h - hourAngle, 2.0 * M_PI);
    t -= miss / (2.0 * M_PI * kSiderealTurnsPerDay);
  }
  return t;
}

struct HeldCase {
  Body body;
  int year, month, day;
  double latitude, longitude, zoneHours;  // degrees (east positive), hours
  double frameHourUT;                     // the frame instant: this hour (UT) of the date
};

TEST(held_place_rise_set_test, saturn_and_beyond_rise_and_set_at_the_frame_instants_place) {
  // Saturn near its conjunction with the Sun, where it moves fastest (some
  // 0.12 degree a day): over the hours between the frame instant and its
  // rising, a tabulated Saturn lands 1.5 to 10 seconds from the held one;
  // the held times come out within 0.02 second of the worked ones.
  const HeldCase cases[] = {
      {Body::Saturn, 2026, 3, 5, 51.48, 0.0, 0.0, 23.0},
      {Body::Saturn, 2026, 3, 5, -33.87, 151.21, 10.0, 0.5},
      {Body::Saturn, 2026, 9, 1, 60.0, -20.0, -1.0, 2.0},
      {Body::Uranus, 2026, 3, 5, 40.0, -74.0, -5.0, 12.0},
  };
  for (const HeldCase& c : cases) {
    const std::string where = std::string(bodyName(c.body)) + " " + std::to_string(c.year) + "-" +
                              std::to_string(c.month) + "-" + std::to_string(c.day) + " lat " +
                              std::to_string(c.latitude);
    const Observer observer{c.latitude * kDegree, c.longitude * kDegree, 0.0};
    const Instant frame = Instant::fromCalendarUT(c.year, c.month, c.day, static_cast<int>(c.frameHourUT),
                                                  static_cast<int>(std::fmod(c.frameHourUT, 1.0) * 60.0), 0.0);
    const Place p = computePlace(c.body, frame, observer);
    const double alpha = p.topocentricRightAscension;
    const double delta = p.topocentricDeclination;
    const double cosH0 = (std::sin(kStandardAltitude) - std::sin(observer.latitude) * std::sin(delta)) /
                         (std::cos(observer.latitude) * std::cos(delta));
    ASSERT_LT(std::fabs(cosH0), 1.0) << where;
    const double h0 = std::acos(cosH0);

    const RiseTransitSet r =
        computeRiseTransitSet(c.body, LocalDay{c.year, c.month, c.day, c.zoneHours}, observer, frame);
    ASSERT_EQ(r.risings.size(), 1u) << where;
    ASSERT_EQ(r.settings.size(), 1u) << where;
    ASSERT_TRUE(r.transit.has_value()) << where;
    const double risingUT = r.risings[0].julianDayUT();
    const double settingUT = r.settings[0].julianDayUT();
    const double transitUT = r.transit->julianDayUT();
    const double rise = whenHourAngle(alpha, observer.longitude, -h0, risingUT);
    const double set = whenHourAngle(alpha, observer.longitude, h0, settingUT);
    const double transit = whenHourAngle(alpha, observer.longitude, 0.0, transitUT);
    EXPECT_NEAR(risingUT, rise, 0.2 * kSecond) << where << " off by " << (risingUT - rise) / kSecond << " s";
    EXPECT_NEAR(settingUT, set, 0.2 * kSecond) << where << " off by " << (settingUT - set) / kSecond << " s";
    EXPECT_NEAR(transitUT, transit, 0.2 * kSecond) << where << " off by " << (transitUT - transit) / kSecond << " s";
  }
}

// Mercury, which moves up to two degrees a day, is tabulated, not held: at
// 40 N 74 W on 2026 March 5 (zone -5 h) its rising and setting agree with
// astronomy-engine 2.1.19 (SearchAltitude at -0.5667 degrees, no refraction:
// JD 2461104.969972 and 2461105.466261 UT) within 2 s, where the place of
// noon held over the day sets 132 s early.
TEST(held_place_rise_set_test, mercury_is_tabulated_over_the_day) {
  const Observer observer{40.0 * kDegree, -74.0 * kDegree, 0.0};
  const Instant frame = Instant::fromCalendarUT(2026, 3, 5, 12, 0, 0.0);
  const RiseTransitSet r = computeRiseTransitSet(Body::Mercury, LocalDay{2026, 3, 5, -5.0}, observer, frame);
  ASSERT_EQ(r.risings.size(), 1u);
  ASSERT_EQ(r.settings.size(), 1u);
  EXPECT_NEAR(r.risings[0].julianDayUT(), 2461104.969972, 3.0 * kSecond);
  EXPECT_NEAR(r.settings[0].julianDayUT(), 2461105.466261, 3.0 * kSecond);
}

}  // namespace
