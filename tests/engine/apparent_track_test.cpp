// Twilight and the crossings of any altitude, searched over the body's
// places tabulated once for the day (engine/apparent_track.h), against the
// same search over the full chain at every instant it asks for: the same
// crossings within a tenth of a second, the same states.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bodies/altitude_crossings.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/twilight.h"
#include "support/units.h"

namespace {

using namespace test_units;

// A fraction of a day, as the instants compared are Julian days: 0.1 / 86400 is about 1.16e-6.
constexpr double kTenthOfSecond = 0.1 * kSecond;

struct Case {
  const char* where;
  double latitude, eastLongitude;  // degrees
  int year, month, day;
};

// The high latitudes cover days without a crossing. The Sun's lowest altitude is latitude +
// declination - 90: in Tromso in late May 69.65 + 21 - 90, about 0.6 degrees, so none of the three
// twilights is reached; in Reykjavik on May 1 64.15 + 15 - 90, about -10.9, so -6 is crossed but
// -12 is not.
const Case kCases[] = {
    {"Brest, equinox", 48.38, -4.49, 2026, 3, 20},
    {"Tromso, late May (nautical all night)", 69.65, 18.96, 2026, 5, 25},
    {"Singapore, solstice", 1.35, 103.82, 2027, 12, 21},
    {"Hobart, winter", -42.88, 147.33, 1650, 6, 10},
    {"Reykjavik, edge of the white nights", 64.15, -21.94, 2450, 5, 1},
};

TEST(apparent_track_test, twilight_from_the_tabulated_sun_is_the_search_over_every_instant) {
  for (const Case& c : kCases) {
    for (double altitude : {-6.0, -12.0, -18.0}) {
      SCOPED_TRACE(std::string(c.where) + " at " + std::to_string(altitude));
      const Observer observer{c.latitude * kDegree, c.eastLongitude * kDegree, 0.0};
      // Zone 0 makes every day run from 0 h to 24 h UT, whatever the longitude, and the direct
      // search covers the same span.
      const LocalDay day{c.year, c.month, c.day, 0.0};
      const Instant midnight = localDayStart(day);
      const Twilight t = computeTwilight(midnight, observer, altitude * kDegree);
      const double start = midnight.julianDayUT();
      const AltitudeCrossings direct = findAltitudeCrossings(
          [&](double jd) { return sunAltitudeAt(Instant::fromUT(jd), observer); }, start, start + 1.0,
          altitude * kDegree);
      std::optional<double> begins, ends;
      // Keeps the first rising and the last setting, which relies on the crossings being in order
      // of time. With settings at 0h10m and 23h50m, ends is 23h50m.
      for (const AltitudeCrossing& x : direct.crossings) {
        if (x.direction == CrossingDirection::Rising && !begins) begins = x.instant;
        if (x.direction == CrossingDirection::Setting) ends = x.instant;
      }
      // Stops the test on a mismatch, so the optionals are read below only when both sides have a
      // value.
      ASSERT_EQ(t.begins.has_value(), begins.has_value());
      ASSERT_EQ(t.ends.has_value(), ends.has_value());
      if (begins) {
        EXPECT_NEAR(t.begins->julianDayUT(), *begins, kTenthOfSecond);
      }
      if (ends) {
        EXPECT_NEAR(t.ends->julianDayUT(), *ends, kTenthOfSecond);
      }
    }
  }
}

TEST(apparent_track_test, crossings_of_the_sun_and_the_moon_are_the_search_over_every_instant) {
  for (const Case& c : kCases) {
    for (Body body : {Body::Sun, Body::Moon, Body::Mercury}) {
      for (double altitude : {-0.8333, 10.0, -6.0}) {
        SCOPED_TRACE(std::string(c.where) + " body " + std::to_string(static_cast<int>(body)) + " at " +
                     std::to_string(altitude));
        const Observer observer{c.latitude * kDegree, c.eastLongitude * kDegree, 0.0};
        const LocalDay day{c.year, c.month, c.day, 0.0};
        const DayAltitudeCrossings t = computeAltitudeCrossings(body, day, observer, altitude * kDegree);
        const double start = localDayStart(day).julianDayUT();
        const AltitudeCrossings direct = findAltitudeCrossings(
            [&](double jd) {
              const Place p = computePlace(body, Instant::fromUT(jd), observer);
              // The parallax term matters most for the Moon, where it nears one degree. The sky
              // turns 15 degrees an hour, so leaving it out would shift a crossing by minutes,
              // against a tolerance of 0.1 s.
              return p.altitude + p.altitudeParallax;
            },
            start, start + 1.0, altitude * kDegree);
        std::vector<double> up, down;
        for (const AltitudeCrossing& x : direct.crossings) {
          (x.direction == CrossingDirection::Rising ? up : down).push_back(x.instant);
        }
        // The counts must agree before the lists are paired by index. Either may be empty: the
        // Moon crosses about 50 minutes later each day and can miss a day altogether.
        ASSERT_EQ(t.upward.size(), up.size());
        ASSERT_EQ(t.downward.size(), down.size());
        for (std::size_t i = 0; i < up.size(); ++i) EXPECT_NEAR(t.upward[i].julianDayUT(), up[i], kTenthOfSecond);
        for (std::size_t i = 0; i < down.size(); ++i) EXPECT_NEAR(t.downward[i].julianDayUT(), down[i], kTenthOfSecond);
      }
    }
  }
}

}  // namespace
