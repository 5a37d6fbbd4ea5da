// Mercury, Uranus and Neptune from the shipped series and Pluto from its
// periodic terms, through computePlace, against peers: the topocentric
// apparent right ascension and declination of the true equator and equinox
// of date, for an observer at latitude 0, longitude 0, height 0, at
// instants from 1900 to 2099. Mercury, Uranus and Neptune against PyEphem
// 4.1.4 (bench/peers/planet_places.py; agreement within 0.04'); Pluto
// against astronomy-engine 2.1.19 (npm, bench/peers/planet_places.js,
// Astronomy.Equator of date with aberration; its Pluto is integrated
// numerically, and agrees within 0.17' over 1900 to 2090, where PyEphem's
// truncated Pluto drifts to 0.3' from both). astronomy-engine's truncated
// series for Uranus and Neptune lie up to 0.3' from PyEphem and from ours.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "bodies/pluto.h"
#include "core/angles.h"
#include "engine/body.h"
#include "engine/place.h"
#include "support/units.h"

namespace {

using namespace test_units;

constexpr double kTolerance = 0.2 * kMinuteOfArc;

struct PeerPlace {
  const char* body;
  double julianDayUT;
  double rightAscensionHours;
  double declinationDegrees;
  double distanceAu;
};

const PeerPlace kPeerPlaces[] = {
    // PyEphem 4.1.4 (bench/peers/planet_places.py)
    {"Mercury", 2415020.50, 17.2090366, -21.872239, 1.142258},
    {"Mercury", 2433282.50, 20.1253693, -21.470427, 1.002838},
    {"Mercury", 2451545.00, 18.1383001, -24.419614, 1.415490},
    {"Mercury", 2461120.00, 22.6482263, -7.398171, 0.686100},
    {"Mercury", 2469807.50, 18.0042459, -20.294277, 0.701600},
    {"Mercury", 2480000.25, 16.7116951, -22.038804, 0.686040},
    {"Mercury", 2487000.75, 19.8194577, -22.527258, 1.367853},
    {"Uranus", 2415020.50, 16.5678868, -21.918535, 19.837891},
    {"Uranus", 2433282.50, 6.1953064, 23.689771, 17.969797},
    {"Uranus", 2451545.00, 21.1650019, -17.020300, 20.727160},
    {"Uranus", 2461120.00, 3.7396719, 19.611297, 19.979361},
    {"Uranus", 2469807.50, 11.4530235, 4.394996, 17.923922},
    {"Uranus", 2480000.25, 19.5094173, -22.270688, 20.316721},
    {"Uranus", 2487000.75, 0.4220573, 1.988299, 20.547701},
    {"Neptune", 2415020.50, 5.6560578, 22.066409, 28.920168},
    {"Neptune", 2433282.50, 13.1018093, -5.311881, 30.403723},
    {"Neptune", 2451545.00, 20.3622112, -19.213190, 31.024391},
    {"Neptune", 2461120.00, 0.1428600, -0.494608, 30.877792},
    {"Neptune", 2469807.50, 3.4453391, 16.960098, 29.139576},
    {"Neptune", 2480000.25, 8.0411883, 19.960426, 29.371773},
    {"Neptune", 2487000.75, 10.8000895, 8.494288, 29.341755},
    // astronomy-engine 2.1.19 (bench/peers/planet_places.js)
    {"Pluto", 2415020.50, 5.0057097, 12.914342, 46.077770},
    {"Pluto", 2433282.50, 9.5310724, 23.293203, 35.553003},
    {"Pluto", 2451545.00, 16.7612731, -11.394327, 31.065865},
    {"Pluto", 2461120.00, 20.5584258, -22.809012, 36.041313},
    {"Pluto", 2469807.50, 22.9481319, -20.477131, 41.949180},
    {"Pluto", 2480000.25, 1.0733405, -11.686205, 46.205847},
    {"Pluto", 2487000.75, 2.2209758, -4.552457, 48.887104},
};

Body bodyNamed(const std::string& body) {
  if (body == "Mercury") return Body::Mercury;
  if (body == "Uranus") return Body::Uranus;
  if (body == "Neptune") return Body::Neptune;
  return Body::Pluto;
}

TEST(every_planet_peer_test, places_within_a_fifth_of_a_minute_of_astronomy_engine) {
  for (const PeerPlace& peer : kPeerPlaces) {
    SCOPED_TRACE(std::string(peer.body) + " at JD " + std::to_string(peer.julianDayUT));
    const Place place = computePlace(bodyNamed(peer.body), Instant::fromUT(peer.julianDayUT), Observer{0.0, 0.0, 0.0});
    const double peerAlpha = peer.rightAscensionHours * 15.0 * kRadiansPerDegree;
    const double peerDelta = peer.declinationDegrees * kRadiansPerDegree;
    // Right ascension compared as an arc on the sky.
    EXPECT_NEAR(reduceAngleSigned(place.topocentricRightAscension - peerAlpha) * std::cos(peerDelta), 0.0, kTolerance);
    EXPECT_NEAR(place.topocentricDeclination, peerDelta, kTolerance);
    EXPECT_NEAR(place.distanceAu, peer.distanceAu, 2e-4 * peer.distanceAu);
  }
}

// Meeus, Astronomical Algorithms (2nd ed.), example 37.a: 1992 October 13.0
// TD, l = 232.74071 deg, b = 14.58782 deg, r = 29.711111 AU (J2000.0).
TEST(every_planet_peer_test, pluto_series_published_example) {
  const double T = (2448908.5 - 2451545.0) / 36525.0;
  const SphericalPosition p = computePlutoHeliocentricJ2000(T);
  EXPECT_NEAR(p.longitude / kRadiansPerDegree, 232.74071, 0.000005);
  EXPECT_NEAR(p.latitude / kRadiansPerDegree, 14.58782, 0.000005);
  EXPECT_NEAR(p.distance, 29.711111, 0.0000005);
}

// The series holds from 1885 January 1.0 to 2100 January 1.0 TD (Julian
// days 2409542.5 and 2488069.5, PyEphem's ephem.julian_date of the two
// dates; 2409177.5, a year earlier, is 1884 January 2).
TEST(every_planet_peer_test, pluto_years_of_the_series) {
  const auto centuries = [](double jd) { return (jd - 2451545.0) / 36525.0; };
  EXPECT_FALSE(plutoSeriesCovers(centuries(2409177.5)));
  EXPECT_FALSE(plutoSeriesCovers(centuries(2409542.5 - 0.001)));
  EXPECT_TRUE(plutoSeriesCovers(centuries(2409542.5)));
  EXPECT_TRUE(plutoSeriesCovers(centuries(2488069.5 - 0.001)));
  EXPECT_FALSE(plutoSeriesCovers(centuries(2488069.5)));
}

}  // namespace
