// The almanac's hourly places, interpolated between the engine's places at
// nodes, against the direct series (computePlace) at every hour: the node
// spacing of each body holds it within 0.05" (Mercury at its inferior
// conjunctions included); and the hourly v and d of the CSV against the
// places' change over the hour.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_compute.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "engine/place.h"

namespace {

constexpr double kArcsecond = 1.0 / 3600.0;  // in degrees

double hourAngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

double julianDayOf(const AlmanacDate& date) {
  CalendarDate c;
  c.year = static_cast<int16>(date.year);
  c.month = static_cast<int16>(date.month);
  c.day = date.day;
  return calendarToJulianDay(c);
}

struct Column {
  const char* name;
  Body body;
  int planet;  // planet column, or -1 for the Sun and -2 for the Moon
  int hourStep;
};

// 2027: Mercury passes inferior conjunction three times (February, June,
// October), Venus not at all; 2026 October holds Venus's. Mercury at every
// hour of the year; the others at every fifth hour.
const Column kColumns[] = {
    {"Mercury", Body::Mercury, static_cast<int>(AlmanacPlanet::Mercury), 1},
    {"Sun", Body::Sun, -1, 5},
    {"Moon", Body::Moon, -2, 5},
    {"Venus", Body::Venus, static_cast<int>(AlmanacPlanet::Venus), 5},
    {"Mars", Body::Mars, static_cast<int>(AlmanacPlanet::Mars), 5},
    {"Jupiter", Body::Jupiter, static_cast<int>(AlmanacPlanet::Jupiter), 7},
    {"Saturn", Body::Saturn, static_cast<int>(AlmanacPlanet::Saturn), 7},
    {"Uranus", Body::Uranus, static_cast<int>(AlmanacPlanet::Uranus), 7},
    {"Neptune", Body::Neptune, static_cast<int>(AlmanacPlanet::Neptune), 7},
    {"Pluto", Body::Pluto, static_cast<int>(AlmanacPlanet::Pluto), 11},
};

HourAngleAndDeclination placeOf(const AlmanacHour& hour, int column) {
  if (column == -1) return hour.sun;
  if (column == -2) return hour.moon;
  return hour.planets[static_cast<std::size_t>(column)];
}

void checkAgainstSeries(const AlmanacDate& first, int count) {
  const std::vector<AlmanacDay> days = computeAlmanacDays(first, count, AlmanacContents{false});
  const double firstDay = julianDayOf(first);
  for (const Column& c : kColumns) {
    double worst = 0.0;
    for (int k = 0; k < 24 * count; k += c.hourStep) {
      const AlmanacHour& hour = days[static_cast<std::size_t>(k / 24)].hours[static_cast<std::size_t>(k % 24)];
      const Place p = computePlace(c.body, Instant::fromUT(firstDay + k / 24.0), Observer{});
      const HourAngleAndDeclination h = placeOf(hour, c.planet);
      const double dec = p.apparentDeclination * kDegreesPerRadian;
      const double gha = hourAngleDifference(h.gha, p.greenwichHourAngle * kDegreesPerRadian) * std::cos(dec * kRadiansPerDegree);
      worst = std::max({worst, std::fabs(gha), std::fabs(h.dec - dec)});
    }
    std::printf("%-8s largest difference from the series %.4f\"\n", c.name, worst / kArcsecond);
    EXPECT_LT(worst, 0.05 * kArcsecond) << c.name;
  }
}

TEST(almanac_hourly_series, every_hour_of_2027_within_0_05_arcsecond_of_the_series) {
  checkAgainstSeries(AlmanacDate{2027, 1, 1}, 365);
}

TEST(almanac_hourly_series, venus_at_inferior_conjunction_within_0_05_arcsecond) {
  checkAgainstSeries(AlmanacDate{2026, 10, 10}, 30);
}

// Every planet's v and d at each hour of a day (Mercury near its inferior
// conjunction of 2027 February, when its motion changes fastest) are its
// change over the next hour by the direct series, within 0.01' (the CSV's
// last digit), not one daily mean.
TEST(almanac_hourly_series, hourly_v_and_d_of_every_planet_follow_the_series) {
  const AlmanacDate date{2027, 2, 3};
  const std::vector<AlmanacDay> days = computeAlmanacDays(date, 1, AlmanacContents{false});
  const double day = julianDayOf(date);
  constexpr double kMinuteOfArc = 1.0 / 60.0;
  for (const Column& c : kColumns) {
    if (c.planet < 0) continue;
    for (int h = 0; h < 24; ++h) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(h) + "h");
      const Place now = computePlace(c.body, Instant::fromUT(day + h / 24.0), Observer{});
      const Place next = computePlace(c.body, Instant::fromUT(day + (h + 1) / 24.0), Observer{});
      const double v = hourAngleDifference((next.greenwichHourAngle - now.greenwichHourAngle) * kDegreesPerRadian, 15.0);
      const double d = (next.apparentDeclination - now.apparentDeclination) * kDegreesPerRadian;
      const AlmanacHour& hour = days[0].hours[static_cast<std::size_t>(h)];
      EXPECT_NEAR(hour.planetV[static_cast<std::size_t>(c.planet)], v / kMinuteOfArc, 0.01);
      EXPECT_NEAR(hour.planetD[static_cast<std::size_t>(c.planet)], d / kMinuteOfArc, 0.01);
    }
  }
  // Mercury's d changes within the day by more than the last digit.
  const auto mercury = static_cast<std::size_t>(AlmanacPlanet::Mercury);
  EXPECT_GT(std::fabs(days[0].hours[23].planetD[mercury] - days[0].hours[0].planetD[mercury]), 0.01);
}

// A run is computed a few months at a time: the days of a long run are
// those of a run that starts where one of its pieces starts, to the bit.
TEST(almanac_hourly_series, a_long_run_is_the_runs_of_its_pieces) {
  const std::vector<AlmanacDay> whole = computeAlmanacDays(AlmanacDate{2027, 1, 1}, 200);
  const std::vector<AlmanacDay> piece = computeAlmanacDays(AlmanacDate{2027, 4, 1}, 110);  // from day 90
  ASSERT_EQ(whole.size(), 200u);
  for (std::size_t d = 0; d < piece.size(); ++d) {
    const AlmanacDay& a = whole[d + 90];
    const AlmanacDay& b = piece[d];
    ASSERT_EQ(a.day, b.day);
    for (std::size_t h = 0; h < 24; ++h) {
      EXPECT_EQ(a.hours[h].sun.gha, b.hours[h].sun.gha);
      EXPECT_EQ(a.hours[h].moon.dec, b.hours[h].moon.dec);
      EXPECT_EQ(a.hours[h].planets[4].gha, b.hours[h].planets[4].gha);
    }
    ASSERT_EQ(a.events.size(), b.events.size());
    for (std::size_t l = 0; l < a.events.size(); ++l) {
      for (std::size_t e = 0; e < a.events[l].events.size(); ++e) {
        EXPECT_EQ(a.events[l].events[e].hours, b.events[l].events[e].hours);
      }
    }
  }
}

}  // namespace
