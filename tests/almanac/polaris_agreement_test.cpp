// The latitude by Polaris two ways agree: the spherical triangle of
// engine/polaris_latitude.h and the printed almanac's method, Ho - 1 deg +
// a0 + a1 + a2 read from the year's Polaris tables (almanac/polaris_table.h)
// as a navigator reads them (a0 between whole degrees of LHA Aries, a1
// between the latitudes of the table, a2 by the month). Within 0.3'.
//
// The sights are PyEphem's Polaris seen from 5, 30 and 60 N
// (bench/peers/pyephem_days_work.py; tests/engine/days_work_peer_test.cpp).
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "almanac/polaris_table.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/instant.h"
#include "engine/observer.h"
#include "engine/polaris_latitude.h"
#include "engine/star_reduction.h"
#include "support/units.h"

namespace {

using namespace test_units;

double tableLatitude(const PolarisTables& t, double hoDegrees, double lhaAriesDegrees, double latitudeDegrees,
                     int month) {
  const double lha = std::fmod(std::fmod(lhaAriesDegrees, 360.0) + 360.0, 360.0);
  const int whole = static_cast<int>(std::floor(lha));
  const double f = lha - whole;
  const double a0 = t.a0[static_cast<std::size_t>(whole)] * (1.0 - f) + t.a0[static_cast<std::size_t>((whole + 1) % 360)] * f;
  const std::size_t column = static_cast<std::size_t>(whole / 10);
  // a1 between the two latitudes of the table about the latitude.
  std::size_t k = 0;
  while (k + 2 < kPolarisA1Latitudes.size() && kPolarisA1Latitudes[k + 1] < latitudeDegrees) ++k;
  const double g = (latitudeDegrees - kPolarisA1Latitudes[k]) / (kPolarisA1Latitudes[k + 1] - kPolarisA1Latitudes[k]);
  const double a1 = t.a1[column][k] * (1.0 - g) + t.a1[column][k + 1] * g;
  const double a2 = t.a2[column][static_cast<std::size_t>(month - 1)];
  return hoDegrees - 1.0 + a0 + a1 + a2;
}

TEST(polaris_agreement_test, the_spherical_triangle_and_the_almanac_tables_agree) {
  struct Case {
    double julianDayUT, latitude, longitude, hs;
  };
  const Case cases[] = {
      {2461447.41666667, 5.0, -30.0, 5.6605807},
      {2461590.97916667, 30.0, 140.0, 29.4100730},
      {2461710.59375000, 60.0, -70.0, 60.4541192},
      {2461510.62500000, 30.0, 0.0, 29.4529432},
  };
  const PolarisTables tables = computePolarisTables(2027);
  const std::optional<SightBody> polaris = findSightBody("Polaris");
  ASSERT_TRUE(polaris.has_value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    Sight sight;
    sight.body = *polaris;
    sight.instant = Instant::fromUT(c.julianDayUT);
    sight.sextantAltitude = c.hs * kDegree;
    sight.limb = Limb::Centre;
    const PolarisLatitude rigorous = latitudeByPolaris(sight, c.longitude * kDegree);
    ASSERT_TRUE(rigorous.found);
    // LHA Aries: the local apparent sidereal time.
    const StarReductionSteps star =
        reduceStar(polaris->star, sight.instant, Observer{c.latitude * kDegree, c.longitude * kDegree, 0.0});
    const double lhaAries = reduceAngle(star.localApparentSiderealTime) * kDegreesPerRadian;
    const int month = julianDayToCalendar(c.julianDayUT).month;
    const double printed =
        tableLatitude(tables, rigorous.observedAltitude * kDegreesPerRadian, lhaAries, c.latitude, month);
    EXPECT_NEAR(printed * kDegree, rigorous.latitude, 0.3 * kMinuteOfArc);
  }
}

}  // namespace
