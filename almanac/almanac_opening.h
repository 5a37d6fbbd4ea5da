// The daily pages as the printed almanac's two-page openings, three days an
// opening, each page A4 portrait:
//   the left page: the hourly GHA of Aries, GHA and Dec of Venus, Mars,
//     Jupiter and Saturn with each day's v and d and their magnitudes; the
//     57 navigational stars with their numbers, and Polaris, SHA and Dec for
//     the middle day; the planets' SHA and meridian passages and Aries's;
//   the right page: the hourly GHA and Dec of the Sun with each day's SD and
//     d, of the Moon with v, d and HP; twilight, sunrise and sunset at the
//     standard latitudes for the three days, moonrise and moonset for them
//     and the day after; the equation of time, meridian passages, the
//     Moon's age, phase and SD of each day.
// The hours run in groups of six with a space between. An opening is made
// from its own days alone, so that a book is written one opening at a time.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "almanac/almanac_day.h"
#include "almanac/printed_page.h"

struct AlmanacOpening {
  std::vector<AlmanacDay> days;        // one to three
  std::optional<AlmanacDay> nextDay;   // for its moonrise and moonset; none past the last date
  std::vector<AlmanacStar> stars;      // for the middle day (computeAlmanacStars)
  const AlmanacDay& middleDay() const { return days[(days.size() - 1) / 2]; }
};

// The left and the right page, numbered firstNumber and firstNumber + 1.
std::array<PrintedPage, 2> openingPages(const AlmanacOpening& opening, AlmanacLanguage language, int firstNumber);

// The Moon's semidiameter of a day as the right page prints it: at 12h,
// minutes of arc.
double dailyMoonSemidiameter(const AlmanacDay& day);

// The meridian passage of Aries at Greenwich, UT hours of the day: when its
// GHA passes 360 deg.
std::optional<double> ariesMeridianPassage(const AlmanacDay& day);

// A planet's SHA at 0h of the day, degrees: its GHA less GHA Aries.
double planetSha(const AlmanacDay& day, int planet);
