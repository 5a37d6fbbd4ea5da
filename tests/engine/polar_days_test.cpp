// The days on which the engine's rising and setting search is hardest: polar
// days and nights, the days the midnight sun begins and ends, the Moon and
// the planets circumpolar or never up, days with only a rising or only a
// setting, and days with two. Each day's state, risings, settings and upper
// transit are the peer's, so that a wrong time fails, not only a time out of
// range.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bodies/rise_set.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "support/state_driver.h"
#include "engine/rise_set.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/units.h"
#include "support/ephemeris_words.h"
#include "support/driver_results.h"

namespace {

using namespace test_units;

// The engine and the peer agree within 0.5 minute on every day of 2026 at
// Longyearbyen and Tromso for the Sun, the Moon and the four planets (the
// engine's own series against the peer's); a minute leaves room for that.
constexpr double kTolerance = 1.0 * kMinute;

struct Site {
  const char* name;
  double latitude;   // degrees, north positive
  double longitude;  // degrees, EAST positive
  double zoneHours;  // east positive
};

const Site kSites[] = {
    {"Longyearbyen", 78.22, 15.65, 1.0},
    {"Tromso", 69.65, 18.96, 1.0},
    {"McMurdo", -77.85, 166.67, 13.0},
    {"Greenwich", 51.48, 0.0, 0.0},
};

const Site& siteNamed(const std::string& name) {
  for (const Site& s : kSites) {
    if (name == s.name) return s;
  }
  throw std::invalid_argument(name);
}

struct PeerDay {
  const char* site;
  Body body;
  int year, month, day;  // the local day
  DayState state;
  std::vector<double> risings;  // UT Julian days within the local day
  std::vector<double> settings;
  double transit;  // the first upper transit within the day (0: none)
};

// Standard altitudes of the engine, no refraction (see the peer script).
const PeerDay kPeerDays[] = {
    {"Longyearbyen", Body::Sun, 2026, 6, 21, DayState::AboveAllDay,
     {}, {}, 2461212.957783},
    {"Longyearbyen", Body::Sun, 2026, 12, 21, DayState::BelowAllDay,
     {}, {}, 2461395.955169},
    {"Longyearbyen", Body::Sun, 2026, 4, 18, DayState::RisesAndSets,
     {2461148.485834}, {}, 2461148.956060},
    {"Longyearbyen", Body::Sun, 2026, 8, 24, DayState::RisesAndSets,
     {}, {2461277.436474}, 2461276.958191},
    {"Tromso", Body::Sun, 2026, 6, 21, DayState::AboveAllDay,
     {}, {}, 2461212.948587},
    {"Tromso", Body::Sun, 2026, 12, 21, DayState::BelowAllDay,
     {}, {}, 2461395.945971},
    {"Tromso", Body::Sun, 2026, 5, 17, DayState::RisesAndSets,
     {2461177.470428, 2461178.452729}, {2461178.436342}, 2461177.944823},
    {"Tromso", Body::Sun, 2026, 7, 25, DayState::RisesAndSets,
     {}, {2461247.442502}, 2461246.951891},
    {"McMurdo", Body::Sun, 2026, 12, 21, DayState::AboveAllDay,
     {}, {}, 2461395.535525},
    {"McMurdo", Body::Sun, 2026, 6, 21, DayState::BelowAllDay,
     {}, {}, 2461212.538220},
    {"McMurdo", Body::Sun, 2026, 2, 20, DayState::RisesAndSets,
     {2461091.073817}, {2461091.020906}, 2461091.546559},
    {"McMurdo", Body::Sun, 2026, 10, 22, DayState::RisesAndSets,
     {2461335.072387}, {2461334.978782}, 2461335.526298},
    {"Longyearbyen", Body::Moon, 2026, 1, 2, DayState::AboveAllDay,
     {}, {}, 2461043.440046},
    {"Longyearbyen", Body::Moon, 2026, 1, 12, DayState::BelowAllDay,
     {}, {}, 2461052.744855},
    {"Longyearbyen", Body::Moon, 2026, 1, 9, DayState::RisesAndSets,
     {}, {2461049.861253}, 2461049.657395},
    {"Longyearbyen", Body::Moon, 2026, 1, 24, DayState::RisesAndSets,
     {2461064.797664}, {}, 2461065.146551},
    {"Longyearbyen", Body::Moon, 2026, 4, 29, DayState::RisesAndSets,
     {2461160.308700}, {2461159.540844, 2461160.457712}, 2461160.396393},
    {"Longyearbyen", Body::Moon, 2026, 6, 9, DayState::RisesAndSets,
     {2461200.481589, 2461201.428029}, {2461201.035352}, 2461200.734389},
    {"Tromso", Body::Moon, 2026, 2, 7, DayState::RisesAndSets,
     {}, {2461078.768805}, 2461078.617888},
    {"Tromso", Body::Moon, 2026, 2, 21, DayState::RisesAndSets,
     {2461092.738826}, {}, 2461093.085501},
    {"Tromso", Body::Moon, 2026, 5, 15, DayState::RisesAndSets,
     {2461175.497508, 2461176.443698}, {2461176.348533}, 2461175.884139},
    {"Longyearbyen", Body::Venus, 2026, 1, 5, DayState::BelowAllDay,
     {}, {}, 2461045.959600},
    {"Longyearbyen", Body::Venus, 2026, 3, 29, DayState::RisesAndSets,
     {2461128.576933}, {}, 2461129.011615},
    {"Longyearbyen", Body::Venus, 2026, 7, 20, DayState::RisesAndSets,
     {2461241.702948}, {2461241.464027, 2461242.454882}, 2461242.082362},
    {"Tromso", Body::Venus, 2026, 4, 17, DayState::RisesAndSets,
     {2461147.575252}, {}, 2461148.013295},
    {"Longyearbyen", Body::Mars, 2026, 1, 10, DayState::BelowAllDay,
     {}, {}, 2461050.961436},
    {"Longyearbyen", Body::Mars, 2026, 5, 15, DayState::RisesAndSets,
     {2461175.463644, 2461176.454935}, {2461176.303477}, 2461175.880215},
    {"Longyearbyen", Body::Jupiter, 2026, 3, 1, DayState::AboveAllDay,
     {}, {}, 2461101.309185},
    {"Tromso", Body::Jupiter, 2026, 7, 18, DayState::RisesAndSets,
     {2461239.488295}, {2461239.464804, 2461240.457880}, 2461239.975432},
    {"Tromso", Body::Saturn, 2026, 6, 20, DayState::RisesAndSets,
     {2461211.460864, 2461212.458145}, {2461212.017202}, 2461211.738993},
    {"Greenwich", Body::Venus, 2026, 9, 1, DayState::RisesAndSets,
     {2461284.902306}, {2461285.318209}, 2461285.110583},
    {"Greenwich", Body::Mars, 2026, 9, 1, DayState::RisesAndSets,
     {2461284.501393}, {2461285.189152}, 2461284.845358},
    {"Greenwich", Body::Jupiter, 2026, 9, 1, DayState::RisesAndSets,
     {2461284.616994}, {2461285.248484}, 2461284.932817},
    {"Greenwich", Body::Saturn, 2026, 9, 1, DayState::RisesAndSets,
     {2461285.327729}, {2461284.854710}, 2461284.592634},
};

const char* stateName(DayState s) {
  switch (s) {
    case DayState::RisesAndSets:
      return "rises and sets";
    case DayState::AboveAllDay:
      return "above all day";
    case DayState::BelowAllDay:
      return "below all day";
  }
  return "?";
}

void expectSameTimes(const std::vector<Instant>& got, const std::vector<double>& peer, const char* what,
                     const std::string& where) {
  ASSERT_EQ(got.size(), peer.size()) << where << ": " << what;
  for (std::size_t k = 0; k < peer.size(); ++k) {
    EXPECT_NEAR(got[k].julianDayUT(), peer[k], kTolerance)
        << where << ": " << what << " " << k + 1 << " off by " << (got[k].julianDayUT() - peer[k]) / kMinute
        << " min";
  }
}

TEST(polar_days_test, events_and_day_states_are_the_peers) {
  for (const PeerDay& d : kPeerDays) {
    const Site& site = siteNamed(d.site);
    const std::string where = std::string(d.site) + " " + bodyName(d.body) + " " + std::to_string(d.year) + "-" +
                              std::to_string(d.month) + "-" + std::to_string(d.day);
    const Observer observer{site.latitude * kDegree, site.longitude * kDegree, 0.0};
    const RiseTransitSet r =
        computeRiseTransitSet(d.body, LocalDay{d.year, d.month, d.day, site.zoneHours}, observer);
    EXPECT_EQ(stateName(r.state), std::string(stateName(d.state))) << where;
    expectSameTimes(r.risings, d.risings, "rising", where);
    expectSameTimes(r.settings, d.settings, "setting", where);
    if (d.transit != 0.0) {
      ASSERT_TRUE(r.transit.has_value()) << where;
      EXPECT_NEAR(r.transit->julianDayUT(), d.transit, kTolerance)
          << where << ": transit off by " << (r.transit->julianDayUT() - d.transit) / kMinute << " min";
    }
  }
}

// The poles themselves and dates far from the present (where the series are
// extrapolated), through the driver the screens call: every call returns with
// a status of 0, 1 or 2 and times within the day.
TEST(polar_days_test, poles_and_distant_dates_give_a_day_state) {
  resetState();
  resetUiSettings();
  struct DriverBody {
    int16 index;
    const char* word;
  };
  const DriverBody bodies[] = {{0, "Sun"}, {0, "Moon"}, {3, "Alm"}, {5, "Alm"}};
  const int years[] = {-3000, -500, 0, 1000, 1582, 1900, 2100, 3000, 6000};
  const double latitudes[] = {-90.0, -66.56, 0.0, 66.56, 90.0};
  const float day = static_cast<float>(kTwoPi);
  for (int year : years) {
    for (int month = 1; month <= 12; month += 3) {
      for (double latitude : latitudes) {
        for (const DriverBody& body : bodies) {
          const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month), 15.25};
          state.observerLatitude = latitude * kDegree;
          state.observerLongitude = -1.0;
          state.timeZone = -3.0;
          state.instantDate = date;
          state.instantDate0 = date;
          state.instantDate0.day = 15.0;
          state.julianDay = calendarToJulianDay(date);
          state.bodyIndex = body.index;
          computeEphemeris(ephemerisRequestOf(body.word));
          const std::string where = std::to_string(year) + "-" + std::to_string(month) + " lat " +
                                    std::to_string(latitude) + " " + body.word;
          const bool moon = std::string(body.word) == "Moon";
          const int16 status = moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus;
          const float rise = moon ? driverResults.moonRiseTime : driverResults.riseTime;
          const float transit = moon ? driverResults.moonTransitTime : driverResults.transitTime;
          const float set = moon ? driverResults.moonSetTime : driverResults.setTime;
          ASSERT_TRUE(status == kRisesAndSets || status == kAboveHorizonAllDay || status == kBelowHorizonAllDay)
              << where << " status " << status;
          ASSERT_TRUE(std::isfinite(transit)) << where;
          // A corrected transit may end a little outside the day; never far.
          ASSERT_GT(transit, -0.1f * day) << where;
          ASSERT_LT(transit, 1.1f * day) << where;
          if (status == kRisesAndSets) {
            ASSERT_TRUE(rise >= 0.0f && rise <= day) << where << " rise " << rise;
            ASSERT_TRUE(set >= 0.0f && set <= day) << where << " set " << set;
          }
        }
      }
    }
  }
}

}  // namespace
