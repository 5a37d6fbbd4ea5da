// The almanac's values as CSV tables, one table per run: the hourly places,
// the events at the standard latitudes, or the stars. Decimal degrees with
// declinations north positive, minutes of arc for v, d, HP and SD; an empty
// field where a body has no such value.
#pragma once

#include <string>
#include <vector>

#include "almanac/almanac_day.h"

// The daily tables (CSV only) and the auxiliary tables (text, CSV or PDF).
enum class AlmanacTable { Hourly, Events, Stars, Increments, Corrections, Polaris };

inline constexpr const char* kHourlyHeader = "utc,body,gha_deg,dec_deg,v_arcmin,d_arcmin,hp_arcmin,sd_arcmin,magnitude";
inline constexpr const char* kEventsHeader = "date,latitude_deg,event,utc,state";
inline constexpr const char* kStarsHeader = "name,sha_deg,dec_deg,number";

// One row per hour and body: Aries, Sun, Moon, Venus, Mars, Jupiter, Saturn,
// Mercury, Uranus, Neptune, and Pluto on the days within its series' years
// (1885 to 2099; none on the others).
std::string formatHourlyCsv(const std::vector<AlmanacDay>& days);
// One day's rows of the hourly table (no header), appended to out.
void appendHourlyCsvRows(std::string& out, const AlmanacDay& day);
// One row per event time; a row with an empty utc and the state where the
// day has no time of the event.
std::string formatEventsCsv(const std::vector<AlmanacDay>& days);
// One day's rows of the events table (no header), appended to out.
void appendEventsCsvRows(std::string& out, const AlmanacDay& day);
std::string formatStarsCsv(const std::vector<AlmanacStar>& stars);
