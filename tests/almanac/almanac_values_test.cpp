// The almanac's numbers against independent values: the places and events
// computed by PyEphem 4.1.4 (Debian's python3-ephem) with
// bench/peers/almanac_reference.py, geocentric apparent places of date and
// events at the Greenwich meridian with the almanac's standard altitudes and
// no refraction; and against the program's own driver, whose numbers the
// screens show.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_compute.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "support/state_driver.h"
#include "support/driver_results.h"

namespace {

constexpr double kMinuteOfArc = 1.0 / 60.0;  // in degrees
constexpr double kSecondOfTime = 1.0 / 3600.0;  // in hours

double hourAngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

struct PlaceCase {
  const char* what;
  AlmanacDate date;
  int hour;
  const char* body;  // "Sun", "Moon", "Venus", "Jupiter"
  double gha, dec;   // degrees, PyEphem
};

// Tolerance 0.05': half the last digit the page prints.
const PlaceCase kPlaces[] = {
    {"Sun at the year's start", {2027, 1, 1}, 0, "Sun", 179.19886, -23.03649},
    {"Sun at the solstice", {2027, 6, 21}, 12, "Sun", 359.55832, 23.43720},
    {"Venus in the morning sky", {2027, 3, 15}, 6, "Venus", 303.46470, -15.93511},
    {"Jupiter", {2027, 9, 10}, 18, "Jupiter", 97.69846, 8.69573},
    {"Moon", {2027, 1, 1}, 0, "Moon", 259.36680, -13.82521},
};

HourAngleAndDeclination placeOf(const AlmanacHour& hour, const std::string& body) {
  if (body == "Sun") return hour.sun;
  if (body == "Moon") return hour.moon;
  if (body == "Venus") return hour.planets[static_cast<int>(AlmanacPlanet::Venus)];
  return hour.planets[static_cast<int>(AlmanacPlanet::Jupiter)];
}

TEST(almanac_values, places_agree_with_pyephem) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.what);
    resetState();
    resetUiSettings();
    const std::vector<AlmanacDay> days = computeAlmanacDays(c.date, 1, AlmanacContents{false});
    const HourAngleAndDeclination p = placeOf(days[0].hours[static_cast<std::size_t>(c.hour)], c.body);
    EXPECT_NEAR(hourAngleDifference(p.gha, c.gha), 0.0, 0.05 * kMinuteOfArc);
    EXPECT_NEAR(p.dec, c.dec, 0.05 * kMinuteOfArc);
  }
}

// The planets of the CSV table that the pages leave out, at 0h and 12h,
// within 0.2': Mercury, Uranus and Neptune against PyEphem (same script),
// Mercury also near its inferior conjunction of 2027 April 29, when its
// place moves fastest; Pluto against astronomy-engine 2.1.19
// (bench/peers/almanac_pluto.js), whose Pluto is integrated: PyEphem's lies
// 0.13' from it in 2027 and 0.2' in 2045 (2027 January 3: PyEphem GHA
// 154.55156, Dec -23.28907).
struct OtherPlanetCase {
  AlmanacDate date;
  int hour;
  AlmanacPlanet planet;
  double gha, dec;  // degrees, the peer's
};
const OtherPlanetCase kOtherPlanets[] = {
    {{2027, 1, 1}, 0, AlmanacPlanet::Mercury, 179.51148, -24.78181},
    {{2027, 1, 1}, 12, AlmanacPlanet::Mercury, 359.12087, -24.75076},
    {{2027, 1, 1}, 18, AlmanacPlanet::Mercury, 88.92522, -24.73295},
    {{2027, 4, 29}, 0, AlmanacPlanet::Mercury, 180.41737, 14.09854},
    {{2027, 4, 29}, 9, AlmanacPlanet::Mercury, 315.02215, 14.41660},
    {{2027, 4, 29}, 12, AlmanacPlanet::Mercury, 359.88967, 14.52223},
    {{2027, 4, 29}, 23, AlmanacPlanet::Mercury, 164.40078, 14.90779},
    {{2027, 1, 2}, 7, AlmanacPlanet::Uranus, 146.48630, 20.47489},
    {{2027, 1, 2}, 12, AlmanacPlanet::Uranus, 221.69811, 20.47372},
    {{2027, 8, 20}, 6, AlmanacPlanet::Neptune, 52.06732, 1.14231},
    {{2027, 1, 3}, 0, AlmanacPlanet::Pluto, 154.54946, -23.28902},
    {{2045, 7, 1}, 12, AlmanacPlanet::Pluto, 119.58064, -21.01613},
    {{2099, 6, 30}, 6, AlmanacPlanet::Pluto, 331.17792, -2.83628},
    {{1886, 3, 1}, 18, AlmanacPlanet::Pluto, 7.82759, 8.10327},
};
constexpr double kOtherPlanetTolerance = 0.2 * kMinuteOfArc;

TEST(almanac_values, other_planets_agree_with_pyephem) {
  for (const OtherPlanetCase& c : kOtherPlanets) {
    SCOPED_TRACE(std::string(almanacPlanetName(c.planet)) + " " + std::to_string(c.date.year) + "-" +
                 std::to_string(c.date.month) + "-" + std::to_string(c.date.day) + " " + std::to_string(c.hour) + "h");
    resetState();
    resetUiSettings();
    const std::vector<AlmanacDay> days = computeAlmanacDays(c.date, 1, AlmanacContents{false});
    const std::size_t p = static_cast<std::size_t>(c.planet);
    ASSERT_TRUE(days[0].planets[p].covered);
    const HourAngleAndDeclination place = days[0].hours[static_cast<std::size_t>(c.hour)].planets[p];
    EXPECT_NEAR(hourAngleDifference(place.gha, c.gha), 0.0, kOtherPlanetTolerance);
    EXPECT_NEAR(place.dec, c.dec, kOtherPlanetTolerance);
    // What the navigator makes of the page at that hour: the place at 0h
    // or 12h before it, and T hours of 15 degrees + v and of d, to 0.01'
    // as printed.
    const std::size_t half = c.hour >= 12 ? 1 : 0;
    const PlanetDay& day = days[0].planets[p];
    const HourAngleAndDeclination tabulated = days[0].hours[12 * half].planets[p];
    const double hours = c.hour - 12.0 * static_cast<double>(half);
    const double v = std::round(day.halfDayV[half] * 100.0) / 100.0;
    const double d = std::round(day.halfDayD[half] * 100.0) / 100.0;
    const double gha = std::round((tabulated.gha + hours * (15.0 + v * kMinuteOfArc)) * 600.0) / 600.0;
    const double dec = std::round((tabulated.dec + hours * d * kMinuteOfArc) * 600.0) / 600.0;
    // Within the same 0.2' (the page's rounding included).
    EXPECT_NEAR(hourAngleDifference(gha, c.gha), 0.0, kOtherPlanetTolerance);
    EXPECT_NEAR(dec, c.dec, kOtherPlanetTolerance);
  }
}

// Pluto stands on the days of the years its series covers, 1885 to 2099,
// and on no other.
TEST(almanac_values, pluto_only_within_the_years_of_its_series) {
  const std::size_t pluto = static_cast<std::size_t>(AlmanacPlanet::Pluto);
  const std::vector<AlmanacDay> start = computeAlmanacDays({1884, 12, 31}, 2, AlmanacContents{false});
  EXPECT_FALSE(start[0].planets[pluto].covered);
  EXPECT_TRUE(start[1].planets[pluto].covered);
  const std::vector<AlmanacDay> end = computeAlmanacDays({2099, 12, 31}, 2, AlmanacContents{false});
  EXPECT_TRUE(end[0].planets[pluto].covered);
  EXPECT_FALSE(end[1].planets[pluto].covered);
  // The other planets on every day.
  for (const AlmanacDay& day : {start[0], end[1]}) {
    for (std::size_t p = 0; p < pluto; ++p) EXPECT_TRUE(day.planets[p].covered) << p;
  }
}

struct EventCase {
  const char* what;
  AlmanacDate date;
  double latitude;
  AlmanacEvent event;
  EventState state;
  std::vector<double> hours;  // UT, PyEphem
  double tolerance;           // hours
};

double hms(int h, int m, int s) { return h + m / 60.0 + s / 3600.0; }

TEST(almanac_values, events_agree_with_pyephem) {
  const EventCase cases[] = {
      {"sunrise at the equator", {2027, 1, 1}, 0, AlmanacEvent::Sunrise, EventState::Times, {hms(5, 59, 42)},
       20 * kSecondOfTime},
      {"civil twilight begins at 50 N", {2027, 1, 1}, 50, AlmanacEvent::CivilBegin, EventState::Times,
       {hms(7, 20, 19)}, 20 * kSecondOfTime},
      {"nautical twilight ends at 50 N at midsummer", {2027, 6, 21}, 50, AlmanacEvent::NauticalEnd,
       EventState::Times, {hms(22, 3, 16)}, 20 * kSecondOfTime},
      // The Moon grazes the horizon: up for an hour, then no more that day.
      {"moonrise at 66 N, Moon near its southern limit", {2027, 1, 3}, 66, AlmanacEvent::Moonrise,
       EventState::Times, {hms(7, 49, 23)}, 60 * kSecondOfTime},
      {"moonset at 66 N the same day", {2027, 1, 3}, 66, AlmanacEvent::Moonset, EventState::Times,
       {hms(8, 56, 56)}, 60 * kSecondOfTime},
      // Two risings in one day, a setting between them.
      {"two moonrises at 70 N", {2027, 6, 1}, 70, AlmanacEvent::Moonrise, EventState::Times,
       {hms(0, 6, 23), hms(23, 23, 57)}, 60 * kSecondOfTime},
      {"the moonset between them", {2027, 6, 1}, 70, AlmanacEvent::Moonset, EventState::Times, {hms(18, 38, 6)},
       60 * kSecondOfTime},
      // PyEphem's next rising after 0h is on January 2: none within the day.
      {"no moonrise at 40 S", {2027, 1, 1}, -40, AlmanacEvent::Moonrise, EventState::None, {}, 0},
      {"but a moonset", {2027, 1, 1}, -40, AlmanacEvent::Moonset, EventState::Times, {hms(14, 6, 8)},
       60 * kSecondOfTime},
      // PyEphem: NeverUpError.
      {"Moon below the horizon all day at 72 N", {2027, 1, 2}, 72, AlmanacEvent::Moonrise, EventState::Below, {},
       0},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    resetState();
    resetUiSettings();
    const std::vector<AlmanacDay> days = computeAlmanacDays(c.date, 1);
    const LatitudeEvents* row = nullptr;
    for (const LatitudeEvents& r : days[0].events) {
      if (r.latitude == c.latitude) row = &r;
    }
    ASSERT_NE(row, nullptr);
    const EventTime& e = (*row)[c.event];
    EXPECT_EQ(e.state, c.state);
    ASSERT_EQ(e.hours.size(), c.hours.size());
    for (std::size_t i = 0; i < c.hours.size(); ++i) EXPECT_NEAR(e.hours[i], c.hours[i], c.tolerance);
  }
}

// The Moon's age and lit part at 12h UT against PyEphem (age: the instant
// less ephem.previous_new_moon; moon_phase): within 0.05 day and 1 %.
TEST(almanac_values, moon_age_and_phase_agree_with_pyephem) {
  struct Case {
    AlmanacDate date;
    double ageDays;
    double percent;
  };
  const Case cases[] = {{{2027, 1, 1}, 23.46404, 32.997}, {{2027, 6, 19}, 14.68038, 99.723}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.month) + "/" + std::to_string(c.date.day));
    resetState();
    resetUiSettings();
    const AlmanacDay day = computeAlmanacDays(c.date, 1, AlmanacContents{false})[0];
    EXPECT_NEAR(day.moonAgeDays, c.ageDays, 0.05);
    EXPECT_NEAR(day.moonIlluminatedPercent, c.percent, 1.0);
  }
}

// Where the Sun never sets, twilight shows the body's mark; where it sets
// but stays above -12 degrees, twilight lasts all night; in the polar night
// below -12 all day it is below.
TEST(almanac_values, polar_days_show_their_marks) {
  resetState();
  resetUiSettings();
  const std::vector<AlmanacDay> summer = computeAlmanacDays({2027, 6, 21}, 1);
  const LatitudeEvents& north72 = summer[0].events.front();
  ASSERT_EQ(north72.latitude, 72);
  EXPECT_EQ(north72[AlmanacEvent::Sunrise].state, EventState::Above);
  EXPECT_EQ(north72[AlmanacEvent::CivilBegin].state, EventState::Above);
  const LatitudeEvents& north56 = summer[0].events[8];
  ASSERT_EQ(north56.latitude, 56);
  EXPECT_EQ(north56[AlmanacEvent::Sunrise].state, EventState::Times);
  EXPECT_EQ(north56[AlmanacEvent::NauticalBegin].state, EventState::AllNight);
  EXPECT_EQ(north56[AlmanacEvent::NauticalEnd].state, EventState::AllNight);

  const std::vector<AlmanacDay> winter = computeAlmanacDays({2027, 12, 21}, 1);
  const LatitudeEvents& winter72 = winter[0].events.front();
  EXPECT_EQ(winter72[AlmanacEvent::Sunrise].state, EventState::Below);
  EXPECT_EQ(winter72[AlmanacEvent::Sunset].state, EventState::Below);
  EXPECT_EQ(winter72[AlmanacEvent::NauticalBegin].state, EventState::Times);
}

// The hourly places of the bulk path are the driver's (the screens'
// numbers), hour by hour over a few days, within 0.01'; the Moon's HP
// within 0.01' too.
TEST(almanac_values, hourly_places_are_the_drivers) {
  resetState();
  resetUiSettings();
  const AlmanacDate first{2026, 11, 28};
  const std::vector<AlmanacDay> days = computeAlmanacDays(first, 3, AlmanacContents{false});
  CalendarDate date;
  date.year = 2026;
  date.month = 11;
  date.day = 28;
  const double firstDay = calendarToJulianDay(date);
  struct Body {
    int16 index;
    int column;  // planet column, or -1 for the Sun
  };
  const Body bodies[] = {{0, -1}, {1, 0}, {3, 1}, {4, 2}, {5, 3}};
  for (int d = 0; d < 3; ++d) {
    for (int h = 0; h < 24; h += 5) {
      for (const Body& b : bodies) {
        SCOPED_TRACE("day " + std::to_string(d) + " hour " + std::to_string(h) + " body " +
                     std::to_string(b.index));
        resetState();
        resetUiSettings();
        state.julianDay = firstDay + d + h / 24.0;
        state.instantDate = julianDayToCalendar(state.julianDay);
        state.instantDate0 = state.instantDate;
        state.instantDate0.day = std::floor(state.instantDate.day);
        state.bodyIndex = b.index;
        computeEphemeris(EphemerisRequest::Body);
        const double gha = reduceAngle(driverResults.greenwichSiderealTime - driverResults.apparentRightAscension) * kDegreesPerRadian;
        const double dec = driverResults.apparentDeclination * kDegreesPerRadian;
        const AlmanacHour& hour = days[static_cast<std::size_t>(d)].hours[static_cast<std::size_t>(h)];
        const HourAngleAndDeclination p = b.column < 0 ? hour.sun : hour.planets[static_cast<std::size_t>(b.column)];
        EXPECT_NEAR(hourAngleDifference(p.gha, gha), 0.0, 0.01 * kMinuteOfArc);
        EXPECT_NEAR(p.dec, dec, 0.01 * kMinuteOfArc);
        EXPECT_NEAR(hourAngleDifference(hour.ariesGha, driverResults.greenwichSiderealTime * kDegreesPerRadian), 0.0,
                    0.01 * kMinuteOfArc);
      }
      SCOPED_TRACE("the Moon, day " + std::to_string(d) + " hour " + std::to_string(h));
      computeEphemeris(EphemerisRequest::Moon);
      const AlmanacHour& hour = days[static_cast<std::size_t>(d)].hours[static_cast<std::size_t>(h)];
      const double moonGha =
          reduceAngle(driverResults.greenwichSiderealTime - driverResults.moonRightAscension) * kDegreesPerRadian;
      EXPECT_NEAR(hourAngleDifference(hour.moon.gha, moonGha), 0.0, 0.01 * kMinuteOfArc);
      EXPECT_NEAR(hour.moon.dec, driverResults.moonDeclination * kDegreesPerRadian, 0.01 * kMinuteOfArc);
      EXPECT_NEAR(hour.moonHp, driverResults.moonParallax * kDegreesPerRadian * 60.0, 0.01);
    }
  }
}

// The stars for the middle day: 57 and Polaris last; two values from
// PyEphem (apparent place of date at 12h UT, 2027 January 2; SHA = 360 -
// RA): Sirius SHA 258.40726 Dec -16.75391, Polaris SHA 312.85291 Dec
// 89.38205. Polaris's SHA moves fast with its place so near the pole: 0.5'.
TEST(almanac_values, stars_for_the_middle_day) {
  resetState();
  resetUiSettings();
  const std::vector<AlmanacStar> stars = computeAlmanacStars({2027, 1, 2});
  ASSERT_EQ(stars.size(), 58u);
  EXPECT_EQ(stars.back().name, "Polaris");
  EXPECT_EQ(stars.front().name, "Acamar");
  for (std::size_t i = 1; i + 1 < stars.size(); ++i) EXPECT_LT(stars[i - 1].name, stars[i].name);
  const AlmanacStar* sirius = nullptr;
  for (const AlmanacStar& s : stars) {
    if (s.name == "Sirius") sirius = &s;
  }
  ASSERT_NE(sirius, nullptr);
  EXPECT_NEAR(hourAngleDifference(sirius->sha, 258.40726), 0.0, 0.1 * kMinuteOfArc);
  EXPECT_NEAR(sirius->dec, -16.75391, 0.1 * kMinuteOfArc);
  EXPECT_NEAR(hourAngleDifference(stars.back().sha, 312.85291), 0.0, 0.5 * kMinuteOfArc);
  EXPECT_NEAR(stars.back().dec, 89.38205, 0.1 * kMinuteOfArc);
}

}  // namespace
