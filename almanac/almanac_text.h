// The almanac's text in English or French: the blocks of lines the printed
// pages are set from, the widest text page, and the angles and times as
// the pages print them.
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

// Characters (code points) of a UTF-8 text.
int displayWidth(const std::string& text);

// Angles as the almanac prints them, to 0.1': "359 59.9", "N 5 03.2",
// "S22 47.1"; a time of day (hours) as "hh:mm" or "hhmm".
std::string formatHourAngle(double degrees);
std::string formatDeclination(double degrees);
std::string formatClock(double hours, bool colon);
