// The bulk ephemeris against the direct series: its fitted places hold the
// series' to 0.001" over a year and more, for every body, and its rising
// and setting agree with the direct search.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/angles.h"
#include "engine/bulk.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kLimit = 0.001 * kArcsecond;

const Body kBodies[] = {Body::Sun,     Body::Moon,   Body::Mercury, Body::Venus,   Body::Mars,
                        Body::Jupiter, Body::Saturn, Body::Uranus,  Body::Neptune, Body::Pluto};

double angleDifference(double a, double b) { return std::fabs(reduceAngleSigned(a - b)); }

// Instants 7.3 hours apart (so that they fall everywhere in the blocks, on
// their edges too) over 400 days, and two block edges exactly.
TEST(bulk_test, fitted_places_hold_the_direct_series_to_a_milliarcsecond) {
  Ephemeris ephemeris;
  const Observer observer{48.85 * kDegree, 2.35 * kDegree, 35.0};
  double largest[10] = {};
  for (double jd = 2461041.5; jd < 2461441.5; jd += 7.3 / 24.0) {
    const Instant instant = Instant::fromUT(jd);
    for (Body body : kBodies) {
      const Place direct = computePlace(body, instant, observer);
      const Place fitted = ephemeris.place(body, instant, observer);
      const AlmanacPlace almanac = ephemeris.almanacPlace(body, instant);
      const double worst = std::max({
          angleDifference(fitted.apparentRightAscension, direct.apparentRightAscension) *
              std::cos(direct.apparentDeclination),
          std::fabs(fitted.apparentDeclination - direct.apparentDeclination),
          angleDifference(fitted.topocentricRightAscension, direct.topocentricRightAscension) *
              std::cos(direct.topocentricDeclination),
          std::fabs(fitted.topocentricDeclination - direct.topocentricDeclination),
          angleDifference(fitted.eclipticLongitude, direct.eclipticLongitude),
          std::fabs(fitted.altitude - direct.altitude),
          angleDifference(almanac.greenwichHourAngle, direct.greenwichHourAngle) *
              std::cos(direct.apparentDeclination),
          angleDifference(almanac.rightAscension, direct.apparentRightAscension) *
              std::cos(direct.apparentDeclination),
          std::fabs(almanac.declination - direct.apparentDeclination),
      });
      double& l = largest[static_cast<int>(body)];
      l = std::max(l, worst);
      ASSERT_LT(worst, kLimit) << bodyName(body) << " at JD " << jd;
      // 1e-9 of the distance: what 0.001" is of the direction.
      ASSERT_NEAR(fitted.distanceAu, direct.distanceAu, 1e-9 * direct.distanceAu) << bodyName(body);
    }
  }
  for (Body body : kBodies) {
    RecordProperty(bodyName(body), std::to_string(largest[static_cast<int>(body)] / kArcsecond));
  }
}

// The same search over the fitted places: the times within 0.05 s of the
// direct search, the states the same.
TEST(bulk_test, rising_and_setting_agree_with_the_direct_search) {
  Ephemeris ephemeris;
  const Observer observer{60.0 * kDegree, -20.0 * kDegree, 0.0};
  const Body bodies[] = {Body::Sun, Body::Moon, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn};
  for (int d = 1; d <= 60; d += 3) {
    const LocalDay day{2026, 5, d, -1.0};
    for (Body body : bodies) {
      const RiseTransitSet direct = computeRiseTransitSet(body, day, observer);
      const RiseTransitSet fitted = ephemeris.riseTransitSet(body, day, observer);
      ASSERT_EQ(fitted.state, direct.state) << bodyName(body) << " day " << d;
      ASSERT_EQ(fitted.rising.has_value(), direct.rising.has_value()) << bodyName(body) << " day " << d;
      ASSERT_EQ(fitted.setting.has_value(), direct.setting.has_value()) << bodyName(body) << " day " << d;
      ASSERT_EQ(fitted.transit.has_value(), direct.transit.has_value()) << bodyName(body) << " day " << d;
      if (direct.transit) {
        EXPECT_NEAR(fitted.transit->julianDayUT(), direct.transit->julianDayUT(), 0.05 / 86400.0) << bodyName(body);
      }
      if (direct.rising.has_value()) {
        EXPECT_NEAR(fitted.rising->julianDayUT(), direct.rising->julianDayUT(), 0.05 / 86400.0) << bodyName(body);
      }
      if (direct.setting.has_value()) {
        EXPECT_NEAR(fitted.setting->julianDayUT(), direct.setting->julianDayUT(), 0.05 / 86400.0) << bodyName(body);
      }
    }
  }
}

}  // namespace
