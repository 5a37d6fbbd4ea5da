// Fills the almanac's pages from the engine: the hourly values, the day's
// events at the standard latitudes, the passages and the stars.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "almanac/almanac_day.h"
#include "bodies/star_catalogue.h"
#include "engine/computed_dates.h"

// A calendar date (Gregorian, UT).
struct AlmanacDate {
  int year = 0, month = 0, day = 0;
};

// The span of dates the almanac computes: the engine's, as for every
// command-line front end.
inline constexpr AlmanacDate kAlmanacFirstDate{kFirstComputedDate.year, kFirstComputedDate.month,
                                               kFirstComputedDate.day};
inline constexpr AlmanacDate kAlmanacLastDate{kLastComputedDate.year, kLastComputedDate.month,
                                              kLastComputedDate.day};
// The most days one run computes: the whole span, 1600-01-01 to 2499-12-31
// (a run writes its days as it computes them and holds a few months'
// tables whatever its length).
inline constexpr int kAlmanacMostDays = 328719;

// "1600-01-01 to 2499-12-31".
std::string almanacRangeText();

// True when the text is a date of the calendar, YYYY-MM-DD.
bool parseAlmanacDate(const std::string& text, AlmanacDate& date);

// True when the days from date, count of them, all lie within the span.
bool almanacDaysSupported(const AlmanacDate& first, int count);

// The date count days after date (count may be negative).
AlmanacDate addDays(const AlmanacDate& date, int count);

// What to compute besides the hourly values and the daily figures.
struct AlmanacContents {
  bool events = true;  // the events at the standard latitudes
  // Whether a long run may compute several chunks of days at once on
  // threads of its own (some megabytes more while it runs); a caller whose
  // own work is the longer (the PDF pages) computes on its thread alone.
  bool threads = true;
};

// The days from first, count of them (1 to kAlmanacMostDays, within the
// span), each with its hourly values, passages and daily figures, and the
// events when asked. Reads the planetary series and raises their failures.
std::vector<AlmanacDay> computeAlmanacDays(const AlmanacDate& first, int count,
                                           const AlmanacContents& contents = {});
// The same handed to sink one day at a time, in order, as they are made:
// what a run holds is a few months' tables, whatever its length.
void forEachAlmanacDay(const AlmanacDate& first, int count, const AlmanacContents& contents,
                       const std::function<void(AlmanacDay&&)>& sink);

// The star files the stars' columns are made from, read once for any number
// of dates.
struct AlmanacStarFiles {
  std::vector<StarRecord> records;
  std::vector<NavigationListEntry> navigationList;
};
AlmanacStarFiles readAlmanacStarFiles();

// The 57 navigational stars in alphabetical order, then Polaris: apparent
// SHA and declination at 12h UT of the date. The first form reads the star
// files.
std::vector<AlmanacStar> computeAlmanacStars(const AlmanacDate& date);
std::vector<AlmanacStar> computeAlmanacStars(const AlmanacDate& date, const AlmanacStarFiles& files);
