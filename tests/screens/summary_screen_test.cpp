// The summary screen against published almanac values, its rows and
// columns, the phase list's floor rule and restart, and the rise lines of
// every status.
//
// Reference values (published tables, Universal Time unless a zone is given):
//  - Sunrise, transit and sunset: the rise/set tables of the national
//    almanac offices (HM Nautical Almanac Office and the US Naval Observatory
//    for Greenwich, 51 deg 28.6 min N, 0 deg; Geoscience Australia for
//    Sydney, 33 deg 52 min S, 151 deg 12 min E, given there in daylight
//    saving time, AEDT = zone +11, so one hour less in zone +10).
//      Greenwich 2024 June 21: rise 03:43, transit 12:02, set 20:21.
//      Sydney 2024 December 22 (zone +10): rise 04:41, transit 11:53,
//      set 19:05.
//  - The principal Moon phases of 2024 (US Naval Observatory, "Phases of the
//    Moon"):
//      Full 2024 Jun 22 01:08, Last quarter Jun 28 21:53, New Jul 5 22:57,
//      First quarter Jul 13 22:49; Last quarter Dec 22 22:18, New Dec 30
//      22:27, First quarter 2025 Jan 6 23:56, Full Jan 13 22:27.
//  Published times are rounded to the minute; the tolerances allow that, the
//  refraction and semidiameter conventions at the horizon (rise and set) and
//  the phase series' own accuracy.
#include "screens/summary_screen.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bodies/moon_phases.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "core/failure.h"
#include "platform/scripted_backend.h"
#include "ui/ui_settings.h"
#include "ui/text_output.h"
#include "summary_support.h"
#include "ui/formatting.h"
#include "support/driver_results.h"

namespace {

// The Moon's events (moon true) or the other body's, as the driver's
// results hold them.
DayEvents eventsOfDriver(bool moon) {
  const DriverResults& r = driverResults;
  if (moon) {
    return DayEvents{r.moonRiseSetStatus, r.moonRiseTime,         r.moonSecondRiseTime, r.moonTransitTime,
                     r.moonSetTime,       r.moonSecondSetTime,    r.moonNoRiseThisDay,  r.moonTwoRisesThisDay,
                     r.moonNoTransitThisDay, r.moonNoSetThisDay, r.moonTwoSetsThisDay};
  }
  return DayEvents{r.riseSetStatus, r.riseTime,         r.secondRiseTime, r.transitTime,
                   r.setTime,       r.secondSetTime,    r.noRiseThisDay,  r.twoRisesThisDay,
                   r.noTransitThisDay, r.noSetThisDay, r.twoSetsThisDay};
}

using summary_test::minutesAt;
using summary_test::screenText;

constexpr int kRiseSetMinutes = 2;  // tolerance of rise, transit and set against the tables
constexpr int kPhaseMinutes = 2;    // tolerance of a phase time
constexpr double kDay = 1.0;

// Column offsets in a rise line of the Sun or the Moon, from its column 5:
// a 13-character label, the rise, "   transit  ", the transit, "   set  ", the set.
constexpr std::size_t kRiseAt = 13;
constexpr std::size_t kTransitAt = 31;
constexpr std::size_t kSetAt = 45;

struct PhaseRow {
  const char* name;
  const char* date;  // as printDate shows it
  int minutes;       // of the day, in the zone
};

struct AlmanacCase {
  const char* place;
  double latitude, longitudeEast, zone;  // degrees, hours
  ClockReading instant;
  int sunRise, sunTransit, sunSet;  // minutes of the day, in the zone
  PhaseRow phases[4];
};

int hm(int hours, int minutes) { return hours * 60 + minutes; }

const AlmanacCase kAlmanac[] = {
    {"Greenwich", 51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0}, hm(3, 43), hm(12, 2), hm(20, 21),
     {{"Full Moon    ", "Jun 22, 2024 ", hm(1, 8)},
      {"Last Quarter ", "Jun 28, 2024 ", hm(21, 53)},
      {"New Moon     ", "Jul 05, 2024 ", hm(22, 57)},
      {"First Quarter", "Jul 13, 2024 ", hm(22, 49)}}},
    {"Sydney", -(33.0 + 52.0 / 60), 151.0 + 12.0 / 60, 10.0, {2024, 12, 22, 12, 0, 0}, hm(4, 41), hm(11, 53),
     hm(19, 5),
     {{"Last Quarter ", "Dec 23, 2024 ", hm(8, 18)},
      {"New Moon     ", "Dec 31, 2024 ", hm(8, 27)},
      {"First Quarter", "Jan 07, 2025 ", hm(9, 56)},
      {"Full Moon    ", "Jan 14, 2025 ", hm(8, 27)}}},
    // At 0 h UT the full moon of December 15, 09:02 UT, lies less than 7
    // days back and opens the list.
    {"Sydney at 0 h", -(33.0 + 52.0 / 60), 151.0 + 12.0 / 60, 10.0, {2024, 12, 22, 0, 0, 0}, hm(4, 41),
     hm(11, 53), hm(19, 5),
     {{"Full Moon    ", "Dec 15, 2024 ", hm(19, 2)},
      {"Last Quarter ", "Dec 23, 2024 ", hm(8, 18)},
      {"New Moon     ", "Dec 31, 2024 ", hm(8, 27)},
      {"First Quarter", "Jan 07, 2025 ", hm(9, 56)}}},
};

class summary_screen_test : public ::testing::Test {
 protected:
  void SetUp() override {
    summary_test::prepareProgram(Language::English);
    installScriptedKeys("");
  }
  void TearDown() override { unpinClock(); }
};

TEST_F(summary_screen_test, sun_and_phases_match_the_published_almanac) {
  for (const AlmanacCase& c : kAlmanac) {
    const Session session = summary_test::sessionAt(c.latitude, c.longitudeEast, c.zone, c.instant);
    summary_test::showSummary(session);
    const std::string sun = screenText(8, 5);
    ASSERT_EQ(sun.substr(0, kRiseAt), "Sun    rise  ") << c.place;
    EXPECT_NEAR(minutesAt(sun, kRiseAt), c.sunRise, kRiseSetMinutes) << c.place << ": " << sun;
    EXPECT_NEAR(minutesAt(sun, kTransitAt), c.sunTransit, kRiseSetMinutes) << c.place << ": " << sun;
    EXPECT_NEAR(minutesAt(sun, kSetAt), c.sunSet, kRiseSetMinutes) << c.place << ": " << sun;
    for (int i = 0; i < 4; ++i) {
      const std::string row = screenText(12 + i, 10);
      const PhaseRow& expected = c.phases[i];
      // Name, ": ", date, " at ", time.
      EXPECT_EQ(row.substr(0, 15), std::string(expected.name) + ": ") << c.place << ": " << row;
      EXPECT_EQ(row.substr(15, 13), expected.date) << c.place << ": " << row;
      EXPECT_EQ(row.substr(28, 4), " at ") << row;
      EXPECT_NEAR(minutesAt(row, 32), expected.minutes, kPhaseMinutes) << c.place << ": " << row;
    }
  }
}

// The rows and columns of the whole screen for Greenwich, checked by hand:
// row 4 the zone heading from column 17; row 6 from column 5 the weekday,
// date, " at ", the time (level 4), " UT    JD " and "#######.#####"; row 7
// from column 5 "Position", the latitude (12 columns) and N, the longitude
// and "W. ", "Height", "#####.#m.", "   EoT " and the equation of time; rows
// 8 to 11 from column 5 the Sun, its twilight, the Moon and the Moon's age;
// rows 12 to 15 the phases from column 10; rows 16 to 23 the eight planets
// from Mercury out, names from column 5 and rise lines from column 12;
// rows 3 and 5 blank.
TEST_F(summary_screen_test, rows_and_columns_of_the_screen) {
  const Session session = summary_test::sessionAt(51.0 + 28.6 / 60, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  state.bodyIndex = 3;
  summary_test::showSummary(session);
  EXPECT_EQ(screenText(4, 1), std::string(16, ' ') + "Rise, set and phase times in zone UT+ 0h  0m");
  EXPECT_EQ(screenText(6, 1), "    Friday, Jun 21, 2024  at 12h  0m  0s UT    JD 2460483.00000");
  const std::string observer = screenText(7, 1);
  EXPECT_EQ(observer.substr(0, 62),
            cp437::fromUtf8("    Position  51°28.600'N   0°00.000'W. Height    0.0m.   EoT ").value());
  // Mean minus apparent time at noon on June 21: about +1 min 47 s.
  EXPECT_EQ(observer.substr(62, 7), " 0h  1m");
  const int eotSeconds = std::atoi(observer.substr(70, 2).c_str());
  EXPECT_NEAR(eotSeconds, 47, 15) << observer;
  EXPECT_EQ(observer.substr(72), "s");
  for (int row : {3, 5}) EXPECT_EQ(screenText(row, 1), "") << row;
  // Sun: label, times at columns 18, 36 and 50.
  const std::string sun = screenText(8, 1);
  EXPECT_EQ(sun.substr(0, 17), "    Sun    rise  ");
  EXPECT_EQ(sun.substr(23, 12), "   transit  ");
  EXPECT_EQ(sun.substr(41, 8), "   set  ");
  EXPECT_EQ(sun.size(), 55u);
  // Twilight: civil from 02h55m to 21h09m, nautical from 01h41m to 22h23m
  // (at 51.5 N at midsummer the Sun goes down to 15 degrees below).
  EXPECT_EQ(screenText(9, 1), "    Twilight from-to: civil 02h55m-21h09m   nautical 01h41m-22h23m");
  EXPECT_EQ(screenText(10, 1).substr(0, 17), "    Moon   rise  ");
  // New Moon on June 6 at 12h38m UT, Full Moon on June 22 at 01h08m UT:
  // 15.0 days, 99 per cent.
  EXPECT_EQ(screenText(11, 1), "    Moon   age 15.0 days, illuminated  99 per cent");
  const char* const names[] = {"MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO"};
  for (int i = 0; i < 8; ++i) {
    const std::string row = screenText(16 + i, 1);
    EXPECT_EQ(row.substr(4, std::string(names[i]).size()), names[i]) << row;
    EXPECT_EQ(row.substr(11, 6), " rise ") << row;  // the planet's rise line at column 12
    EXPECT_EQ(row.substr(23, 12), "   transit  ") << row;
  }
  // Colours: normal text, the zone heading in bright white.
  EXPECT_EQ(screen::cellAt(6, 5).attribute, 0x17);
  EXPECT_EQ(screen::cellAt(4, 17).attribute, 0x1F);
  EXPECT_EQ(screen::cellAt(23, 25).attribute, 0x17);  // the notice is gone
  // The summary asks the engine with the session: the body of the shared
  // state is left as it was.
  EXPECT_EQ(state.bodyIndex, 3);
}

TEST_F(summary_screen_test, southern_eastern_observer_and_feet) {
  Session session = summary_test::sessionAt(-(33.0 + 52.0 / 60), 151.0 + 12.0 / 60, 10.0, {2024, 12, 22, 0, 0, 0});
  session.observer.height = 30.48;
  session.preferences.heightUnit = HeightUnit::Feet;
  summary_test::showSummary(session);
  EXPECT_EQ(screenText(4, 17), "Rise, set and phase times in zone UT+10h  0m");
  EXPECT_EQ(screenText(7, 5).substr(0, 51),
            cp437::fromUtf8("Position  33°52.000'S 151°12.000'E. Height   100 ft").value());
}

// A backend that keeps row 23 as the terminal was shown it.
class PresentRecorder : public Backend {
 public:
  explicit PresentRecorder(std::vector<std::vector<Cell>>* shown) : shown_(shown) {}
  void present() override {
    std::vector<Cell> row;
    for (int c = 1; c <= kScreenColumns; ++c) row.push_back(screen::cellAt(23, c));
    shown_->push_back(row);
  }
  std::optional<Key> pollKey() override { throw ProgramEnd{0}; }
  void idle() override {}
  void bell() override {}

 private:
  std::vector<std::vector<Cell>>* shown_;
};

TEST_F(summary_screen_test, blinking_notice_is_shown_while_the_summary_computes) {
  const Session session = summary_test::sessionAt(0.0, 0.0, 0.0, {2024, 6, 21, 12, 0, 0});
  std::vector<std::vector<Cell>> shown;
  installBackend(std::make_unique<PresentRecorder>(&shown));
  summary_test::showSummary(session);
  ASSERT_EQ(shown.size(), 1u);
  const std::string notice = "Computing, please wait ...";
  std::string text;
  for (std::size_t i = 0; i < notice.size(); ++i) {
    const Cell cell = shown[0][24 + i];
    text += static_cast<char>(cell.character);
    // alertForeground 14 blinking on normalBackground 1.
    EXPECT_EQ(cell.attribute, 0x80 | 0x10 | 14) << i;
  }
  EXPECT_EQ(text, notice);
  EXPECT_EQ(shown[0][23].character, ' ');
  // Afterwards the notice is gone and row 23 holds the last planet.
  EXPECT_EQ(screenText(23, 1).substr(0, 9), "    PLUTO");
  EXPECT_EQ(screenText(23, 1).find("Computing"), std::string::npos);
  installScriptedKeys("");
}

TEST_F(summary_screen_test, rise_lines_of_every_status) {
  struct Case {
    RiseLineBody body;
    int16 status;
    const char* text;
  };
  const Case cases[] = {
      {RiseLineBody::Sun, 0, "Sun    rise  06h00m   transit  12h00m   set  18h00m"},
      {RiseLineBody::Sun, 1, "Sun    above the horizon all day     transit  12h00m"},
      {RiseLineBody::Sun, 2, "Sun    below the horizon all day     transit  12h00m"},
      {RiseLineBody::Moon, 0, "Moon   rise  06h00m   transit  12h00m   set  18h00m"},
      {RiseLineBody::Moon, 1, "Moon   above the horizon all day     transit  12h00m"},
      {RiseLineBody::Moon, 2, "Moon   below the horizon all day     transit  12h00m"},
      {RiseLineBody::Planet, 0, " rise 06h00m   transit  12h00m   set  18h00m"},
      {RiseLineBody::Planet, 1, " above the horizon all day    transit  12h00m"},
      {RiseLineBody::Planet, 2, " below the horizon all day    transit  12h00m"},
      {RiseLineBody::Sun, 3, ""},
      {RiseLineBody::Moon, -1, ""},
  };
  const float quarter = 1.5707964f;
  for (const Case& c : cases) {
    driverResults.riseTime = driverResults.moonRiseTime = quarter;
    driverResults.transitTime = driverResults.moonTransitTime = 2 * quarter;
    driverResults.setTime = driverResults.moonSetTime = 3 * quarter;
    driverResults.riseSetStatus = c.body == RiseLineBody::Moon ? 7 : c.status;
    driverResults.moonRiseSetStatus = c.body == RiseLineBody::Moon ? c.status : 7;
    std::string text;
    {
      TextOutput output([&text](const std::string& s) { text += s; });
      printRiseLine(c.body, eventsOfDriver(c.body == RiseLineBody::Moon));
    }
    EXPECT_EQ(text, c.text) << static_cast<int>(c.body) << " " << c.status;
  }
}

// A day without a rising or a setting shows the dash text in place of that
// time, as wide as a time, so that the transit and the set keep their
// columns; the other times and the status 1 and 2 lines are as before.
TEST_F(summary_screen_test, rise_lines_of_a_day_without_a_rise_or_a_set) {
  struct Case {
    RiseLineBody body;
    int16 status;
    bool noRise;
    bool noSet;
    const char* text;
  };
  const Case cases[] = {
      {RiseLineBody::Moon, 0, true, false, "Moon   rise  --h--m   transit  12h00m   set  18h00m"},
      {RiseLineBody::Moon, 0, false, true, "Moon   rise  06h00m   transit  12h00m   set  --h--m"},
      {RiseLineBody::Sun, 0, false, true, "Sun    rise  06h00m   transit  12h00m   set  --h--m"},
      {RiseLineBody::Planet, 0, true, false, " rise --h--m   transit  12h00m   set  18h00m"},
      // The flags mean nothing outside status 0.
      {RiseLineBody::Moon, 1, true, true, "Moon   above the horizon all day     transit  12h00m"},
      {RiseLineBody::Sun, 2, true, true, "Sun    below the horizon all day     transit  12h00m"},
  };
  const float quarter = 1.5707964f;
  for (const Case& c : cases) {
    driverResults.noRiseThisDay = driverResults.noSetThisDay = driverResults.moonNoRiseThisDay = driverResults.moonNoSetThisDay = false;
    driverResults.riseTime = driverResults.moonRiseTime = quarter;
    driverResults.transitTime = driverResults.moonTransitTime = 2 * quarter;
    driverResults.setTime = driverResults.moonSetTime = 3 * quarter;
    const bool moon = c.body == RiseLineBody::Moon;
    driverResults.riseSetStatus = driverResults.moonRiseSetStatus = 7;
    (moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus) = c.status;
    (moon ? driverResults.moonNoRiseThisDay : driverResults.noRiseThisDay) = c.noRise;
    (moon ? driverResults.moonNoSetThisDay : driverResults.noSetThisDay) = c.noSet;
    std::string text;
    {
      TextOutput output([&text](const std::string& s) { text += s; });
      printRiseLine(c.body, eventsOfDriver(c.body == RiseLineBody::Moon));
    }
    EXPECT_EQ(text, c.text) << static_cast<int>(c.body) << " " << c.status;
  }
}

// A day with two risings or settings shows both, the second after a space;
// a day without a transit shows the dash text for it as for a rise or set,
// also beside the "all day" states.
TEST_F(summary_screen_test, rise_lines_of_a_day_with_two_events_or_no_transit) {
  struct Case {
    RiseLineBody body;
    int16 status;
    bool twoRises, twoSets, noTransit;
    const char* text;
  };
  const Case cases[] = {
      {RiseLineBody::Moon, 0, true, false, false, "Moon   rise  06h00m 23h30m   transit  12h00m   set  18h00m"},
      {RiseLineBody::Moon, 0, false, true, false, "Moon   rise  06h00m   transit  12h00m   set  18h00m 23h30m"},
      {RiseLineBody::Moon, 0, false, false, true, "Moon   rise  06h00m   transit  --h--m   set  18h00m"},
      {RiseLineBody::Moon, 1, false, false, true, "Moon   above the horizon all day     transit  --h--m"},
      {RiseLineBody::Planet, 0, false, true, false, " rise 06h00m   transit  12h00m   set  18h00m 23h30m"},
      {RiseLineBody::Sun, 2, false, false, true, "Sun    below the horizon all day     transit  --h--m"},
  };
  const float quarter = 1.5707964f;
  const float late = 23.5f * quarter / 6.0f;
  for (const Case& c : cases) {
    const bool moon = c.body == RiseLineBody::Moon;
    driverResults.twoRisesThisDay = driverResults.moonTwoRisesThisDay = driverResults.twoSetsThisDay = driverResults.moonTwoSetsThisDay = false;
    driverResults.noTransitThisDay = driverResults.moonNoTransitThisDay = false;
    driverResults.riseTime = driverResults.moonRiseTime = quarter;
    driverResults.transitTime = driverResults.moonTransitTime = 2 * quarter;
    driverResults.setTime = driverResults.moonSetTime = 3 * quarter;
    driverResults.secondRiseTime = driverResults.moonSecondRiseTime = driverResults.secondSetTime = driverResults.moonSecondSetTime = late;
    driverResults.riseSetStatus = driverResults.moonRiseSetStatus = 7;
    (moon ? driverResults.moonRiseSetStatus : driverResults.riseSetStatus) = c.status;
    (moon ? driverResults.moonTwoRisesThisDay : driverResults.twoRisesThisDay) = c.twoRises;
    (moon ? driverResults.moonTwoSetsThisDay : driverResults.twoSetsThisDay) = c.twoSets;
    (moon ? driverResults.moonNoTransitThisDay : driverResults.noTransitThisDay) = c.noTransit;
    std::string text;
    {
      TextOutput output([&text](const std::string& s) { text += s; });
      printRiseLine(c.body, eventsOfDriver(c.body == RiseLineBody::Moon));
    }
    EXPECT_EQ(text, c.text) << static_cast<int>(c.body) << " " << c.status;
  }
}

// The phase lines where Delta T is large (hours to days): each time lies
// within the day, and the date and time shown are the phase's instant in
// Universal Time in the zone (the instant less Delta T at the phase), to the
// minute. Before, Delta T came off the time alone: "New Moon : Mar 02,
// -500BC at -00h41m". Against PyEphem 4.1.4 (next_new_moon and the other
// three, Universal Time) at -500: within 35 minutes, the phase series' own
// accuracy 2500 years back (28 min) and the two Delta T models' difference
// (4 min).
struct ShownPhase {
  double julianDay;  // of the date and time shown, in the zone
  int hours, minutes;
};

std::optional<ShownPhase> parsePhaseLine(const std::string& text) {
  // "New Moon     : Mar 01,   501BC at 23h19m": 501 BC is the astronomers'
  // year -500.
  const std::size_t colon = text.find(": ");
  if (colon == std::string::npos || text.size() < colon + 8) return std::nullopt;
  const std::string monthName = text.substr(colon + 2, 3);
  int month = 0;
  for (int m = 1; m <= 12; ++m) {
    if (uiSettings.monthNames[static_cast<std::size_t>(m)].substr(0, 3) == monthName) month = m;
  }
  int day = 0, year = 0, hours = 0, minutes = 0;
  char bc[3] = {};
  const std::string rest = text.substr(colon + 6);
  if (std::sscanf(rest.c_str(), "%d, %d%2[BC] at %dh%dm", &day, &year, bc, &hours, &minutes) != 5 &&
      std::sscanf(rest.c_str(), "%d, %d at %dh%dm", &day, &year, &hours, &minutes) != 4) {
    return std::nullopt;
  }
  if (month == 0) return std::nullopt;
  if (bc[0] == 'B') year = 1 - year;
  const CalendarDate date{static_cast<int16>(year), static_cast<int16>(month), day + (hours * 60 + minutes) / 1440.0};
  return ShownPhase{calendarToJulianDay(date), hours, minutes};
}

TEST_F(summary_screen_test, phase_times_in_universal_time_where_delta_t_is_large) {
  struct Case {
    const char* name;
    double julianDay;  // the instant, UT
    double zone;       // hours
    std::vector<double> peerPhases;  // PyEphem, UT, in the order shown
  };
  const Case cases[] = {
      {"-500 March 1", 1538493.0, 0.0, {1538486.52355, 1538493.49136, 1538501.42422, 1538509.02304}},
      {"-500 March 1, zone +1", 1538493.0, 1.0, {1538486.52355, 1538493.49136, 1538501.42422, 1538509.02304}},
      {"JD 0, zone -10", 0.0, -10.0, {}},
      {"9999 July 1", 5373301.0, 0.0, {}},
      {"9999 July 1, zone +12", 5373301.0, 12.0, {}},
  };
  constexpr double kMinute = kDay / 1440.0;
  for (const Case& c : cases) {
    const double zoneHours = c.zone;
    const CalendarDate date = julianDayToCalendar(c.julianDay);
    const std::vector<PhaseEvent> phases = summaryPhases(date.year, date.month, Instant::fromUT(c.julianDay));
    ASSERT_EQ(phases.size(), 4u) << c.name;
    for (std::size_t i = 0; i < phases.size(); ++i) {
      std::string text;
      {
        TextOutput output([&text](const std::string& s) { text += s; });
        printPhaseLine(phases[i], zoneHours);
      }
      const std::optional<ShownPhase> shown = parsePhaseLine(text);
      ASSERT_TRUE(shown.has_value()) << c.name << ": " << text;
      EXPECT_GE(shown->hours, 0) << text;
      EXPECT_LT(shown->hours, 24) << text;
      EXPECT_GE(shown->minutes, 0) << text;
      EXPECT_LT(shown->minutes, 60) << text;
      const double jde = phases[i].instant.julianDayTT();
      const double universal = jde - computeDeltaT(toJulianCenturies(jde)) / 86400.0;
      EXPECT_NEAR(shown->julianDay, universal + c.zone / 24.0, 0.5 * kMinute + 1e-6) << c.name << ": " << text;
      if (!c.peerPhases.empty()) {
        EXPECT_NEAR(shown->julianDay - c.zone / 24.0, c.peerPhases[i], 35.0 * kMinute) << c.name << ": " << text;
      }
    }
  }
}

TEST(phase_list_test, starts_with_the_first_phase_not_more_than_7_days_before_the_instant) {
  // Every tenth day from 1990 to 2010 (the floor rule matters before 2000)
  // and around year 1, -500 and 3000.
  const double starts[] = {2447892.5, 1721423.5, 1538798.5, 2816787.5};
  const double spans[] = {7305.0, 400.0, 400.0, 400.0};
  for (std::size_t s = 0; s < 4; ++s) {
    for (double jd = starts[s]; jd < starts[s] + spans[s]; jd += 10.37) {
      const CalendarDate date = julianDayToCalendar(jd);
      const std::vector<PhaseEvent> list = summaryPhases(date.year, date.month, Instant::fromUT(jd));
      ASSERT_EQ(list.size(), 4u) << jd;
      EXPECT_GE(list[0].instant.julianDayTT(), jd - 7.0) << jd;
      // The phase before the first lies more than 7 days before.
      const PhaseEvent& first = list[0];
      const int firstPhase = static_cast<int>(first.phase);
      const double previous = computePhaseInstant(firstPhase == 0 ? first.lunation - 1 : first.lunation,
                                                  static_cast<int16>((firstPhase + 3) % 4));
      EXPECT_LT(previous, jd - 7.0) << jd;
      // Consecutive phases, 6 to 9 days apart.
      for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(static_cast<int>(list[i].phase), (static_cast<int>(list[i - 1].phase) + 1) % 4) << jd;
        const double gap = list[i].instant.julianDayTT() - list[i - 1].instant.julianDayTT();
        EXPECT_GT(gap, 6.0 * kDay) << jd;
        EXPECT_LT(gap, 9.0 * kDay) << jd;
      }
    }
  }
}

}  // namespace
