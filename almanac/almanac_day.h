// The daily pages of the nautical almanac as plain data: what one day's page
// holds, filled by the computation (almanac_compute.h) and read by the text,
// CSV and PDF writers. All times are Universal Time; angles are in degrees
// (hour angles 0..360, declinations north positive) and the small quantities
// (v, d, HP, SD) in minutes of arc, as the navigator reads them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The planets: first the four of the hourly table, in the order of its
// columns, then the others, which the daily figures give at 0h with their
// hourly changes.
enum class AlmanacPlanet { Venus, Mars, Jupiter, Saturn, Mercury, Uranus, Neptune, Pluto };
constexpr int kAlmanacPlanetCount = 8;
constexpr int kAlmanacHourlyPlanetCount = 4;  // Venus to Saturn
const char* almanacPlanetName(AlmanacPlanet planet);  // "Venus", ... (English)

struct HourAngleAndDeclination {
  double gha = 0.0;  // degrees, 0..360
  double dec = 0.0;  // degrees, north positive
};

// One hour of the day (0h to 23h).
struct AlmanacHour {
  double ariesGha = 0.0;  // degrees
  HourAngleAndDeclination sun;
  HourAngleAndDeclination moon;
  // The Moon's v: the excess of its GHA's change over the next hour above
  // 14 deg 19.0'; d: the change of its declination over the next hour
  // (north positive); both minutes of arc. HP, SD: minutes of arc.
  double moonV = 0.0;
  double moonD = 0.0;
  double moonHp = 0.0;
  double moonSd = 0.0;
  std::array<HourAngleAndDeclination, kAlmanacPlanetCount> planets;
  // Each planet's v: the excess of its GHA's change over the next hour above
  // 15 deg; d: the change of its declination over the next hour; minutes
  // of arc (the CSV's hourly v and d).
  std::array<double, kAlmanacPlanetCount> planetV{};
  std::array<double, kAlmanacPlanetCount> planetD{};
};

// The events of the columns for one latitude, in this order.
enum class AlmanacEvent {
  NauticalBegin,
  CivilBegin,
  Sunrise,
  Sunset,
  CivilEnd,
  NauticalEnd,
  Moonrise,
  Moonset,
};
constexpr int kAlmanacEventCount = 8;
const char* almanacEventName(AlmanacEvent event);  // "sunrise", "civil_begin", ... (the CSV names)

// What a day holds of one event where it shows no time.
enum class EventState {
  Times,     // one time or more within the day
  Above,     // the body (for twilight: the Sun above the twilight's altitude) all day
  Below,     // below all day
  AllNight,  // twilight: the Sun sets but never goes as deep as the twilight's altitude
  None,      // the event falls on the day before or after; none within this day
};
const char* eventStateName(EventState state);  // "above", "below", "all_night", "none"

struct EventTime {
  EventState state = EventState::None;
  std::vector<double> hours;  // UT hours of the day, [0, 24), in order (state Times)
};

struct LatitudeEvents {
  double latitude = 0.0;  // degrees, north positive
  std::array<EventTime, kAlmanacEventCount> events;
  const EventTime& operator[](AlmanacEvent e) const { return events[static_cast<int>(e)]; }
  EventTime& operator[](AlmanacEvent e) { return events[static_cast<int>(e)]; }
};

// The standard latitudes of the events, north to south.
inline constexpr std::array<double, 31> kStandardLatitudes = {
    72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30,
    20, 10, 0, -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60};

struct PlanetDay {
  double v = 0.0;          // minutes of arc: excess of the GHA's hourly change over 15 deg, for the day
  double d = 0.0;          // minutes of arc: hourly change of the declination, north positive
  double magnitude = 0.0;  // at 12h
  std::optional<double> meridianPassage;  // UT hours of the (first) upper passage at Greenwich
  // v and d as above over the hours 0h to 12h and 12h to 24h: for the
  // planets the page gives at 0h and 12h only.
  std::array<double, 2> halfDayV{};
  std::array<double, 2> halfDayD{};
  // False for Pluto on a day outside the years of its series: the day has
  // no values of it (the other fields are left as they are).
  bool covered = true;
};

struct AlmanacDay {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 0 Sunday .. 6 Saturday
  std::array<AlmanacHour, 24> hours;

  double sunSd = 0.0;  // minutes of arc, at 12h
  double sunD = 0.0;   // minutes of arc: hourly change of the declination over the day, north positive
  // Apparent minus mean time, minutes of time (positive: the Sun passes the
  // meridian before 12h).
  double equationOfTime0h = 0.0;
  double equationOfTime12h = 0.0;
  std::optional<double> sunMeridianPassage;  // UT hours at Greenwich

  std::optional<double> moonUpperPassage;  // UT hours at Greenwich
  std::optional<double> moonLowerPassage;
  double moonAgeDays = 0.0;           // days since the last new moon, at 12h
  double moonIlluminatedPercent = 0.0;  // at 12h

  std::array<PlanetDay, kAlmanacPlanetCount> planets;
  std::vector<LatitudeEvents> events;  // one per standard latitude, in kStandardLatitudes' order
};

// A navigational star for the page's middle day.
struct AlmanacStar {
  std::string name;  // common name
  double sha = 0.0;  // degrees, 0..360
  double dec = 0.0;  // degrees, north positive
  int number = 0;    // in the navigators' list, 1 to 57; 0 for Polaris
};
