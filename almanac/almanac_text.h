// The almanac's pages as text: three days to a page in at most 132 columns,
// in English or French. A page is made of blocks (the hourly planets, the
// stars, the hourly Sun and Moon, the daily figures, the events), which the
// text pages set side by side two by two and the PDF pages arrange on A4.
#pragma once

#include <string>
#include <vector>

#include "almanac/almanac_day.h"

enum class AlmanacLanguage { English, French };

// A text of the pages in the page's language, the two given side by side
// where they are used (the front pages and the auxiliary tables).
inline const char* inLanguage(AlmanacLanguage language, const char* english, const char* french) {
  return language == AlmanacLanguage::French ? french : english;
}

// The widest text page.
inline constexpr int kAlmanacPageWidth = 132;

// Lines of UTF-8 text, each of at most width characters.
struct TextBlock {
  std::vector<std::string> lines;
  int width = 0;
  int headingRows = 2;  // the first rows, the column titles
};

struct PageBlocks {
  TextBlock heading;  // the dates of the page and what the columns hold
  TextBlock planets;  // hourly GHA of Aries, GHA and Dec of Venus, Mars, Jupiter, Saturn
  TextBlock stars;    // SHA and Dec of the stars for the middle day
  TextBlock sunMoon;  // hourly GHA and Dec of the Sun; GHA, v, Dec, d, HP of the Moon
  TextBlock daily;    // per day: the Sun's SD, d, equation of time, passage; the Moon's; the planets'
  TextBlock otherPlanets;  // per day: Mercury, Uranus, Neptune, Pluto at 0h, v, d, magnitude, passage
  TextBlock events;   // twilight, sunrise, sunset, moonrise, moonset at the standard latitudes
};

PageBlocks formatPageBlocks(const AlmanacPage& page, AlmanacLanguage language);

// One page as text: heading; planets beside stars; Sun and Moon beside the
// daily figures and the other planets; events.
std::string formatTextPage(const AlmanacPage& page, AlmanacLanguage language);

// Characters (code points) of a UTF-8 text.
int displayWidth(const std::string& text);

// Angles as the almanac prints them, to 0.1': "359 59.9", "N 5 03.2",
// "S22 47.1"; a time of day (hours) as "hh:mm" or "hhmm".
std::string formatHourAngle(double degrees);
std::string formatDeclination(double degrees);
std::string formatClock(double hours, bool colon);
