// The engine library alone (no screens, no shell: this program links only
// tolmera_engine) asked through each function the README names, with
// longitudes east positive, against PyEphem 4.1 (bench/peers/
// engine_api_pyephem.py writes the rows below; its settings follow the
// engine's definitions: no refraction, the Sun's centre at -50', a
// planet's or a star's at -34', the Moon's upper limb at -34', twilight by
// the Sun's centre at -6 and -12 degrees). Sydney and Tokyo lie east of
// Greenwich and Reykjavik west of it, so that a longitude taken with the
// wrong sign moves every hour angle, altitude and time by far more than the
// tolerances.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/body.h"
#include "engine/bulk.h"
#include "engine/day_summary.h"
#include "engine/instant.h"
#include "engine/moon_phases.h"
#include "engine/moon_physical.h"
#include "engine/observer.h"
#include "engine/place.h"
#include "engine/rise_set.h"
#include "engine/sight_observation.h"
#include "engine/sight_reduction.h"
#include "engine/star_reduction.h"
#include "engine/twilight.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kMinuteOfArc = kDegree / 60.0;
constexpr double kArcsecond = kDegree / 3600.0;
constexpr double kSecondOfTime = 1.0 / 86400.0;  // days
constexpr double kTwoPi = 6.283185307179586;

struct PeerObserver {
  const char* name;
  double latitudeDegrees, longitudeEastDegrees, heightMetres, zoneHours;
  Observer observer() const {
    return Observer{latitudeDegrees * kDegree, longitudeEastDegrees * kDegree, heightMetres};
  }
  LocalDay day() const { return LocalDay{2026, 3, 20, zoneHours}; }
};

const PeerObserver kObservers[] = {
    {"Sydney", -33.8688, 151.2093, 40.0, 10.0},
    {"Tokyo", 35.6762, 139.6503, 10.0, 9.0},
    {"Reykjavik", 64.1466, -21.9426, 20.0, 0.0},
};

// The difference of two angles, radians, in (-pi, pi].
double angleDifference(double a, double b) { return std::remainder(a - b, kTwoPi); }

struct PeerPlace {
  const char* body;  // a body name, or "Sirius"
  int observer;      // into kObservers
  double julianDayUT;
  double ghaDegrees, declinationDegrees;      // apparent geocentric
  double altitudeDegrees, azimuthDegrees;     // topocentric, airless, azimuth from the north
};

// PyEphem 4.1.4 (bench/peers/engine_api_pyephem.py).
const PeerPlace kPeerPlaces[] = {
    {"Sun", 0, 2461120.0000000, 358.140828, -0.045442, -45.552984, 226.718171},
    {"Moon", 0, 2461120.0000000, 341.929646, 10.504303, -42.021291, 252.708257},
    {"Venus", 0, 2461120.0000000, 341.619026, 6.038838, -38.313560, 248.356770},
    {"Mars", 0, 2461120.0000000, 12.266435, -7.249663, -46.000177, 203.964052},
    {"Jupiter", 0, 2461120.0000000, 251.464318, 22.929279, 20.188448, 318.307716},
    {"Saturn", 0, 2461120.0000000, 353.418246, -0.314491, -42.374821, 231.590541},
    {"Sirius", 0, 2461120.0000000, 256.457357, -16.755222, 44.114071, 279.622071},
    {"Sun", 0, 2461409.6354167, 227.583387, -22.751495, 70.120491, 299.110103},
    {"Moon", 0, 2461409.6354167, 272.218038, -25.746734, 34.467354, 260.404568},
    {"Venus", 0, 2461409.6354167, 277.089961, -16.112172, 26.715850, 267.917476},
    {"Mars", 0, 2461409.6354167, 349.268950, 10.882796, -47.240669, 246.990241},
    {"Jupiter", 0, 2461409.6354167, 3.459283, 13.657249, -59.411779, 234.787671},
    {"Saturn", 0, 2461409.6354167, 143.532426, 1.108509, 19.673547, 74.649951},
    {"Sirius", 0, 2461409.6354167, 50.672483, -16.754039, -35.249739, 154.087469},
    {"Sun", 1, 2461120.0000000, 358.140828, -0.045442, -37.026175, 302.701498},
    {"Moon", 1, 2461120.0000000, 341.929646, 10.504303, -19.111187, 298.163466},
    {"Venus", 1, 2461120.0000000, 341.619026, 6.038838, -20.975941, 294.451613},
    {"Mars", 1, 2461120.0000000, 12.266435, -7.249663, -51.680015, 311.137219},
    {"Jupiter", 1, 2461120.0000000, 251.464318, 22.929279, 60.194867, 253.235001},
    {"Saturn", 1, 2461120.0000000, 353.418246, -0.314491, -33.911438, 298.326844},
    {"Sirius", 1, 2461120.0000000, 256.457357, -16.755222, 27.406236, 219.466327},
    {"Sun", 1, 2461409.6354167, 227.583387, -22.751495, 31.170070, 187.799917},
    {"Moon", 1, 2461409.6354167, 272.218038, -25.746734, 10.556373, 226.294959},
    {"Venus", 1, 2461409.6354167, 277.089961, -16.112172, 15.432346, 236.450576},
    {"Mars", 1, 2461409.6354167, 349.268950, 10.882796, -23.021491, 303.887001},
    {"Jupiter", 1, 2461409.6354167, 3.459283, 13.657249, -29.578892, 317.877223},
    {"Saturn", 1, 2461409.6354167, 143.532426, 1.108509, 11.332391, 96.868762},
    {"Sirius", 1, 2461409.6354167, 50.672483, -16.754039, -68.966339, 28.559374},
    {"Sun", 2, 2461120.0000000, 358.140828, -0.045442, 23.467654, 153.897863},
    {"Moon", 2, 2461120.0000000, 341.929646, 10.504303, 28.635770, 133.415219},
    {"Venus", 2, 2461120.0000000, 341.619026, 6.038838, 25.167584, 134.682164},
    {"Mars", 2, 2461120.0000000, 12.266435, -7.249663, 18.231093, 169.889413},
    {"Jupiter", 2, 2461120.0000000, 251.464318, 22.929279, 5.156734, 44.700245},
    {"Saturn", 2, 2461120.0000000, 353.418246, -0.314491, 22.221524, 148.946523},
    {"Sirius", 2, 2461120.0000000, 256.457357, -16.755222, -30.120410, 64.344098},
    {"Sun", 2, 2461409.6354167, 227.583387, -22.751495, -45.282785, 34.551110},
    {"Moon", 2, 2461409.6354167, 272.218038, -25.746734, -32.329871, 84.329873},
    {"Venus", 2, 2461409.6354167, 277.089961, -16.112172, -20.927496, 83.817124},
    {"Mars", 2, 2461409.6354167, 349.268950, 10.882796, 32.028034, 141.292722},
    {"Jupiter", 2, 2461409.6354167, 3.459283, 13.657249, 37.905258, 157.018235},
    {"Saturn", 2, 2461409.6354167, 143.532426, 1.108509, -12.179818, 299.393228},
    {"Sirius", 2, 2461409.6354167, 50.672483, -16.754039, 6.127635, 207.575774},
};

std::optional<Body> bodyNamed(const std::string& name) {
  for (Body b : {Body::Sun, Body::Moon, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn}) {
    if (name == bodyName(b)) return b;
  }
  return std::nullopt;
}

StarRecord sirius() {
  const std::optional<SightBody> star = findSightBody("Sirius");
  EXPECT_TRUE(star.has_value());
  return star ? star->star : StarRecord{};
}

// Tolerances: the series against PyEphem's (VSOP87 and ELP) and the two
// programs' Delta T and nutation; the Moon's topocentric place also carries
// the parallax's model. Measured at these rows: the Sun, the planets and
// Sirius within 0.6", the Moon within 7.2".
double placeTolerance(const std::string& body) { return (body == "Moon" ? 20.0 : 3.0) * kArcsecond; }

TEST(engine_library_peer_test, places_hour_angles_and_horizon_of_every_body_east_and_west) {
  const StarRecord star = sirius();
  for (const PeerPlace& peer : kPeerPlaces) {
    const PeerObserver& o = kObservers[peer.observer];
    SCOPED_TRACE(std::string(peer.body) + " from " + o.name + " at JD " + std::to_string(peer.julianDayUT));
    const Instant instant = Instant::fromUT(peer.julianDayUT);
    const double tolerance = placeTolerance(peer.body);
    double gha = 0.0, declination = 0.0, altitude = 0.0, azimuth = 0.0;
    if (const std::optional<Body> body = bodyNamed(peer.body)) {
      const Place p = computePlace(*body, instant, o.observer());
      gha = p.greenwichHourAngle;
      declination = p.apparentDeclination;
      altitude = p.altitude;
      azimuth = p.azimuth;
      EXPECT_NEAR(angleDifference(greenwichHourAngle(instant, p.apparentRightAscension), gha), 0.0, 1e-12);
      // The cached fits give the same place and the same almanac values.
      Ephemeris ephemeris;
      const Place cached = ephemeris.place(*body, instant, o.observer());
      EXPECT_NEAR(angleDifference(cached.greenwichHourAngle, gha), 0.0, 0.01 * kMinuteOfArc);
      EXPECT_NEAR(cached.altitude, altitude, 0.01 * kMinuteOfArc);
      const AlmanacPlace almanac = ephemeris.almanacPlace(*body, instant);
      EXPECT_NEAR(angleDifference(almanac.greenwichHourAngle, peer.ghaDegrees * kDegree), 0.0, tolerance);
      EXPECT_NEAR(almanac.declination, peer.declinationDegrees * kDegree, tolerance);
    } else {
      const StarReductionSteps s = reduceStar(star, instant, o.observer());
      gha = s.greenwichHourAngle;
      declination = s.apparentDeclination;
      altitude = s.altitude;
      azimuth = s.azimuth;
    }
    EXPECT_NEAR(angleDifference(gha, peer.ghaDegrees * kDegree), 0.0, tolerance);
    EXPECT_NEAR(declination, peer.declinationDegrees * kDegree, tolerance);
    EXPECT_NEAR(altitude, peer.altitudeDegrees * kDegree, tolerance);
    // The azimuth is sharp only away from the zenith.
    EXPECT_NEAR(angleDifference(azimuth, peer.azimuthDegrees * kDegree), 0.0,
                tolerance / std::cos(peer.altitudeDegrees * kDegree));
  }
}

// The one sight reduction for a body above the horizon: Hc is the body's
// geocentric altitude at the assumed position (the peer's topocentric one
// plus the parallax in altitude, which Ho takes as a correction), Zn its
// azimuth from there, and a sextant altitude equal to the corrected Hc
// gives an intercept near zero.
TEST(engine_library_peer_test, sight_reduction_hc_and_zn_from_an_assumed_position) {
  const StarRecord star = sirius();
  for (const PeerPlace& peer : kPeerPlaces) {
    if (peer.altitudeDegrees < 10.0 || std::string(peer.body) == "Moon") continue;
    const PeerObserver& o = kObservers[peer.observer];
    SCOPED_TRACE(std::string(peer.body) + " from " + o.name + " at JD " + std::to_string(peer.julianDayUT));
    const std::optional<Body> body = bodyNamed(peer.body);
    SightInput input;
    input.sextantAltitude = peer.altitudeDegrees * kDegree;
    input.limb = body ? SightInput::Lower : SightInput::Centre;
    const SightResult r = reduceSight(body.value_or(Body::Sun), Instant::fromUT(peer.julianDayUT), o.observer(),
                                      input, body ? std::nullopt : std::optional<StarRecord>(star));
    EXPECT_NEAR(r.computedAltitude - r.parallax, peer.altitudeDegrees * kDegree, placeTolerance(peer.body));
    if (!body) {
      EXPECT_EQ(r.parallax, 0.0);
    }
    EXPECT_NEAR(angleDifference(r.azimuth, peer.azimuthDegrees * kDegree), 0.0,
                placeTolerance(peer.body) / std::cos(peer.altitudeDegrees * kDegree));
    // Ho = Hs - refraction (+ the lower limb's semidiameter): the intercept
    // is that correction alone, under 40' at 10 degrees and above.
    EXPECT_LT(std::fabs(r.interceptNm - (r.observedAltitude - r.computedAltitude) / kMinuteOfArc), 1e-6);
    EXPECT_LT(std::fabs(r.interceptNm), 40.0);
  }
}

struct PeerEvents {
  int observer;
  const char* body;
  double localMidnightUT;
  double rising, transit, setting;  // Julian days UT; 0: none that day
};

// PyEphem 4.1.4 (bench/peers/engine_api_pyephem.py): the local day of
// 2026 March 20 in each observer's zone; the first rising and the first
// setting of the day (Sirius sets before it rises at Sydney that day).
const PeerEvents kPeerEvents[] = {
    {0, "Sun", 2461119.083333, 2461119.331917, 2461119.585223, 2461119.838155},
    {0, "Moon", 2461119.083333, 2461119.372007, 2461119.617494, 2461119.856800},
    {0, "Venus", 2461119.083333, 2461119.389600, 2461119.630877, 2461119.871695},
    {1, "Sun", 2461119.125000, 2461119.365126, 2461119.617325, 2461119.869921},
    {1, "Moon", 2461119.125000, 2461119.379397, 2461119.650693, 2461119.929710},
    {1, "Venus", 2461119.125000, 2461119.399452, 2461119.662999, 2461119.927085},
    {2, "Sun", 2461119.500000, 2461119.811549, 2461120.066103, 2461120.321813},
    {2, "Moon", 2461119.500000, 2461119.801164, 2461120.115011, 2461120.457139},
    {2, "Venus", 2461119.500000, 2461119.823718, 2461120.112057, 2461120.402139},
    {0, "Sirius", 2461119.083333, 2461119.584323, 2461119.867954, 2461119.154315},
    {1, "Sirius", 2461119.125000, 2461119.683173, 2461119.899975, 2461120.116776},
    {2, "Sirius", 2461119.500000, 2461120.199966, 2461120.347618, 2461120.495271},
};

// The searches against PyEphem's: within 6.2 s at these rows.
constexpr double kEventTolerance = 30.0 * kSecondOfTime;

void expectEvent(const DayEvent& event, double peer, double tolerance, const char* what) {
  SCOPED_TRACE(what);
  if (peer == 0.0) {
    EXPECT_FALSE(event.has_value());
    return;
  }
  ASSERT_TRUE(event.has_value());
  EXPECT_NEAR(event->julianDayUT(), peer, tolerance);
}

TEST(engine_library_peer_test, rising_transit_and_setting_of_the_local_day) {
  for (const PeerEvents& peer : kPeerEvents) {
    const PeerObserver& o = kObservers[peer.observer];
    SCOPED_TRACE(std::string(peer.body) + " from " + o.name);
    EXPECT_NEAR(localDayStart(o.day()).julianDayUT(), peer.localMidnightUT, 1e-6);
    const std::optional<Body> named = bodyNamed(peer.body);
    if (!named) {
      // Sirius: the star's own rising and setting.
      const RiseTransitSet events = computeStarRiseTransitSet(sirius(), o.day(), o.observer());
      expectEvent(events.rising, peer.rising, kEventTolerance, "rising");
      expectEvent(events.transit, peer.transit, kEventTolerance, "transit");
      expectEvent(events.setting, peer.setting, kEventTolerance, "setting");
      continue;
    }
    const Body body = *named;
    const RiseTransitSet events = computeRiseTransitSet(body, o.day(), o.observer());
    const double tolerance = kEventTolerance;
    expectEvent(events.rising, peer.rising, tolerance, "rising");
    expectEvent(events.transit, peer.transit, tolerance, "transit");
    expectEvent(events.setting, peer.setting, tolerance, "setting");
    if (body == Body::Sun) {
      // The same crossings asked as altitude crossings of the Sun's -50'.
      const DayAltitudeCrossings crossings =
          computeAltitudeCrossings(body, o.day(), o.observer(), -50.0 * kMinuteOfArc);
      ASSERT_FALSE(crossings.upward.empty());
      ASSERT_FALSE(crossings.downward.empty());
      EXPECT_NEAR(crossings.upward.front().julianDayUT(), peer.rising, tolerance);
      EXPECT_NEAR(crossings.downward.front().julianDayUT(), peer.setting, tolerance);
      // And the day's summary holds the same Sun.
      const DaySummary summary = computeDaySummary(o.day(), o.observer(), Instant::fromUT(peer.localMidnightUT));
      expectEvent(summary.sunEvents.rising, peer.rising, tolerance, "summary rising");
      expectEvent(summary.sunEvents.setting, peer.setting, tolerance, "summary setting");
    }
  }
}

struct PeerTwilight {
  int observer;
  double localMidnightUT;
  double civilBegins, civilEnds, nauticalBegins, nauticalEnds;  // Julian days UT
};

// PyEphem 4.1.4 (bench/peers/engine_api_pyephem.py).
const PeerTwilight kPeerTwilight[] = {
    {0, 2461119.083333, 2461119.314602, 2461119.855441, 2461119.294383, 2461119.875619},
    {1, 2461119.125000, 2461119.347461, 2461119.887617, 2461119.326841, 2461119.908282},
    {2, 2461119.500000, 2461119.778437, 2461120.355114, 2461119.738057, 2461120.395842},
};

void expectTwilight(const Twilight& t, double begins, double ends) {
  EXPECT_EQ(t.state, TwilightState::BeginsOrEnds);
  ASSERT_TRUE(t.begins.has_value());
  ASSERT_TRUE(t.ends.has_value());
  // Within 0.1 s at these rows.
  EXPECT_NEAR(t.begins->julianDayUT(), begins, 10.0 * kSecondOfTime);
  EXPECT_NEAR(t.ends->julianDayUT(), ends, 10.0 * kSecondOfTime);
}

// Twilight with the longitude east positive, as every other function: a
// longitude taken west positive puts the observer as far on the other side
// of Greenwich, hours away from these times.
TEST(engine_library_peer_test, civil_and_nautical_twilight_east_and_west) {
  for (const PeerTwilight& peer : kPeerTwilight) {
    const PeerObserver& o = kObservers[peer.observer];
    SCOPED_TRACE(o.name);
    const DayTwilight day = computeDayTwilight(Instant::fromUT(peer.localMidnightUT), o.observer());
    {
      SCOPED_TRACE("civil");
      expectTwilight(day.civil, peer.civilBegins, peer.civilEnds);
    }
    {
      SCOPED_TRACE("nautical");
      expectTwilight(day.nautical, peer.nauticalBegins, peer.nauticalEnds);
    }
    const DaySummary summary = computeDaySummary(o.day(), o.observer(), Instant::fromUT(peer.localMidnightUT));
    expectTwilight(summary.twilight.civil, peer.civilBegins, peer.civilEnds);
    // The Sun's altitude at the civil twilight's beginning is -6 degrees.
    EXPECT_NEAR(sunAltitudeAt(*day.civil.begins, o.observer()), -6.0 * kDegree, 0.01 * kMinuteOfArc);
  }
}

struct PeerPhase {
  MoonPhase phase;
  double julianDayUT;
};

// PyEphem 4.1.4 (bench/peers/engine_api_pyephem.py): the four phases after
// 2026 March 20, 12 h UT, and the Moon's illuminated fraction then.
const PeerPhase kPeerPhases[] = {
    {MoonPhase::FirstQuarter, 2461125.303912},
    {MoonPhase::Full, 2461132.591598},
    {MoonPhase::LastQuarter, 2461140.702473},
    {MoonPhase::New, 2461147.994261},
};
constexpr double kPeerIlluminatedFraction = 0.02846;

TEST(engine_library_peer_test, moon_phases_and_illuminated_fraction) {
  const Instant instant = Instant::fromCalendarUT(2026, 3, 20, 12, 0, 0.0);
  const std::vector<PhaseEvent> phases = moonPhasesAfter(instant, 4);
  ASSERT_EQ(phases.size(), 4u);
  for (std::size_t i = 0; i < phases.size(); ++i) {
    SCOPED_TRACE(moonPhaseName(kPeerPhases[i].phase));
    EXPECT_EQ(phases[i].phase, kPeerPhases[i].phase);
    // The closed form of the phases: within 10.6 s here.
    EXPECT_NEAR(phases[i].instant.julianDayUT(), kPeerPhases[i].julianDayUT, 30.0 * kSecondOfTime);
  }
  EXPECT_NEAR(computeMoonPhysical(instant).fractionIlluminated, kPeerIlluminatedFraction, 0.0005);
}

}  // namespace
