// The almanac's daily pages in text (an opening's two pages) and the CSV
// tables, from hand-made days whose numbers and events are known.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/almanac_csv.h"
#include "almanac/almanac_opening.h"
#include "almanac/printed_page.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> fieldsOf(const std::string& row) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : row) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

EventTime timed(std::vector<double> hours) { return EventTime{EventState::Times, std::move(hours)}; }
EventTime marked(EventState state) { return EventTime{state, {}}; }

// The days from 2027 January 30 (Saturday) to February 2, so that the
// heading crosses a month. Every latitude has the same events: the first
// day's row holds each mark once.
std::vector<AlmanacDay> fixtureDays() {
  std::vector<AlmanacDay> days;
  const int dates[4][3] = {{2027, 1, 30}, {2027, 1, 31}, {2027, 2, 1}, {2027, 2, 2}};
  for (int d = 0; d < 4; ++d) {
    AlmanacDay day;
    day.year = dates[d][0];
    day.month = dates[d][1];
    day.day = dates[d][2];
    day.weekday = (6 + d) % 7;
    for (int h = 0; h < 24; ++h) {
      AlmanacHour& hour = day.hours[static_cast<std::size_t>(h)];
      hour.ariesGha = 100.0 + 15.04 * h + d;
      hour.sun = {180.0 + 15.0 * h - 360.0 * (h >= 12), -17.5 + 0.01 * h};
      hour.moon = {10.0 + 14.5 * h, 5.0534 - 0.2 * h};
      hour.moonV = 11.04;
      hour.moonD = -12.0;
      hour.moonHp = 57.26;
      hour.moonSd = 15.6;
      for (int p = 0; p < kAlmanacPlanetCount; ++p) {
        hour.planets[static_cast<std::size_t>(p)] = {std::fmod(200.0 + 15.0 * h + 40.0 * p, 360.0), -20.0 + 10.0 * p};
        // The hourly v and d, apart from the day's means (-0.9', 0.3').
        hour.planetV[static_cast<std::size_t>(p)] = 2.5 + 0.1 * p;
        hour.planetD[static_cast<std::size_t>(p)] = -0.4;
      }
    }
    day.sunSd = 16.25;
    day.sunD = 0.6;
    day.equationOfTime0h = -13.2;
    day.equationOfTime12h = -13.25;
    day.sunMeridianPassage = 12.22;
    day.moonUpperPassage = 3.5;
    day.moonLowerPassage = std::nullopt;
    day.moonAgeDays = 22.3;
    day.moonIlluminatedPercent = 48.6;
    for (PlanetDay& p : day.planets) p = PlanetDay{-0.9, 0.3, -4.1, 14.5};
    for (double latitude : kStandardLatitudes) {
      LatitudeEvents row;
      row.latitude = latitude;
      row[AlmanacEvent::NauticalBegin] = marked(EventState::AllNight);
      row[AlmanacEvent::CivilBegin] = timed({6.25});
      row[AlmanacEvent::Sunrise] = timed({7.0});
      row[AlmanacEvent::Sunset] = marked(EventState::Above);
      row[AlmanacEvent::CivilEnd] = marked(EventState::Below);
      row[AlmanacEvent::NauticalEnd] = timed({23.9999});
      row[AlmanacEvent::Moonrise] = marked(EventState::None);
      row[AlmanacEvent::Moonset] = timed({0.5, 23.0});
      day.events.push_back(row);
    }
    days.push_back(day);
  }
  return days;
}

// The first three days as an opening, the fourth its day after.
AlmanacOpening fixtureOpening() {
  std::vector<AlmanacDay> days = fixtureDays();
  AlmanacOpening o;
  o.nextDay = days.back();
  days.pop_back();
  o.days = days;
  o.stars = {{"Acamar", 315.172, -40.198, 7}, {"Polaris", 312.85, 89.38}};
  return o;
}

// The opening's two pages as the text form prints them.
std::string openingText(const AlmanacOpening& o, AlmanacLanguage language) {
  const std::array<PrintedPage, 2> pages = openingPages(o, language, 4);
  return pagesText({pages[0], pages[1]});
}

std::vector<std::string> pageLines(const AlmanacOpening& o, AlmanacLanguage language, int page) {
  return pageTextLines(openingPages(o, language, 4)[static_cast<std::size_t>(page)]);
}

TEST(almanac_format, angles_and_times_as_the_almanac_prints_them) {
  struct Case {
    double value;
    const char* hourAngle;
    const char* declination;
  };
  const Case cases[] = {
      {0.0, "  0 00.0", "N 0 00.0"},
      {12.5, " 12 30.0", "N12 30.0"},
      {5.0534, "  5 03.2", "N 5 03.2"},
      {-23.03651, "336 57.8", "S23 02.2"},
      {359.99999, "  0 00.0", "N360 00.0"},   // rounds up into the next degree (and the next turn)
      {59.99166, " 59 59.5", "N59 59.5"},
      {-0.0001, "  0 00.0", "N 0 00.0"},      // a south declination that rounds to zero prints north
      {-0.001, "359 59.9", "S 0 00.1"},
      {89.99999, " 90 00.0", "N90 00.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(formatHourAngle(c.value), c.hourAngle);
    if (std::fabs(c.value) <= 90.0) {
      EXPECT_EQ(formatDeclination(c.value), c.declination);
    }
  }
  EXPECT_EQ(formatClock(7.5, true), "07:30");
  EXPECT_EQ(formatClock(7.5, false), "0730");
  EXPECT_EQ(formatClock(0.0083, false), "0000");
  // A time a few seconds before midnight stays on its day.
  EXPECT_EQ(formatClock(23.9999, true), "23:59");
}

TEST(almanac_format, opening_text_fits_132_columns_in_both_languages) {
  for (AlmanacLanguage language : {AlmanacLanguage::English, AlmanacLanguage::French}) {
    // Each stack keeps to the left of its neighbour, which the PDF sets
    // beside it at its column.
    for (const PrintedPage& page : openingPages(fixtureOpening(), language, 4)) {
      for (std::size_t s = 0; s < page.stacks.size(); ++s) {
        for (const TextBlock& b : page.stacks[s].blocks) {
          for (const std::string& line : b.lines) {
            EXPECT_LE(displayWidth(line), b.width) << line;
            if (s + 1 < page.stacks.size()) {
              EXPECT_LT(page.stacks[s].column + displayWidth(line), page.stacks[s + 1].column) << line;
            }
          }
        }
      }
    }
    for (const std::string& line : linesOf(openingText(fixtureOpening(), language))) {
      EXPECT_LE(displayWidth(line), kAlmanacPageWidth) << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blanks: [" << line << "]";
    }
  }
}

// The column titles stand over their columns in both languages: each
// planet's name starts where its GHA column does.
TEST(almanac_format, column_titles_stand_over_their_columns) {
  for (AlmanacLanguage language : {AlmanacLanguage::English, AlmanacLanguage::French}) {
    const std::vector<std::string> lines = pageLines(fixtureOpening(), language, 0);
    // The title row of the hourly planets, after the running head and a
    // blank line, one character a letter.
    ASSERT_GT(lines.size(), 2u);
    std::string title;
    for (unsigned char c : lines[2]) {
      if ((c & 0xC0) != 0x80) title += c < 0x80 ? static_cast<char>(c) : '?';
    }
    // Columns: the hour 2, two blanks, Aries 8, then each planet two blanks, 17.
    for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
      const std::size_t from = static_cast<std::size_t>(12 + p * 19);
      EXPECT_EQ(title.substr(from, 2), "  ") << title;
    }
    EXPECT_EQ(title.substr(2, 2), "  ") << title;
  }
}

TEST(almanac_format, heading_names_the_days_across_a_month) {
  for (int page = 0; page < 2; ++page) {
    const std::vector<std::string> english = pageLines(fixtureOpening(), AlmanacLanguage::English, page);
    EXPECT_NE(english[0].find("2027 JANUARY 30, 31, FEBRUARY 1 (Sat, Sun, Mon)"), std::string::npos) << english[0];
    const std::vector<std::string> french = pageLines(fixtureOpening(), AlmanacLanguage::French, page);
    EXPECT_NE(french[0].find("2027 JANVIER 30, 31, F\u00c9VRIER 1 (sam, dim, lun)"), std::string::npos) << french[0];
  }
}

// The events rows of 72 N, the morning's and the evening's: each state's
// mark, the first time of a day with two, a time near midnight kept on its
// day, and no time where there is none; the Moon's for the day after too.
TEST(almanac_format, events_show_times_and_marks) {
  std::vector<std::string> rows;
  for (const std::string& line : pageLines(fixtureOpening(), AlmanacLanguage::English, 1)) {
    const std::size_t at = line.find("72 N ");
    if (at != std::string::npos) rows.push_back(line.substr(at));
  }
  ASSERT_EQ(rows.size(), 2u);
  const std::string morning = "  //// 0615 0700";
  EXPECT_EQ(rows[0], "72 N" + morning + morning + morning + "  ---- ---- ---- ----");
  const std::string evening = "  \u25a1\u25a1\u25a1\u25a1 \u25a0\u25a0\u25a0\u25a0 2359";
  EXPECT_EQ(rows[1], "72 N" + evening + evening + evening + "  0030 0030 0030 0030");
}

TEST(almanac_format, hourly_rows_and_daily_figures) {
  const std::vector<std::string> left = pageLines(fixtureOpening(), AlmanacLanguage::English, 0);
  const std::vector<std::string> right = pageLines(fixtureOpening(), AlmanacLanguage::English, 1);
  auto find = [](const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return line.substr(line.find(part));
    }
    return std::string();
  };
  // The planets' first hour; the first star with its number.
  EXPECT_EQ(find(left, "00  100 00.0").substr(0, 88),
            "00  100 00.0  200 00.0 S20 00.0  240 00.0 S10 00.0  280 00.0 N 0 00.0  320 00.0 N10 00.0");
  EXPECT_NE(find(left, "  7 Acamar         315 10.3 S40 11.9"), "");
  EXPECT_NE(find(left, "Polaris        312 51.0 N89 22.8"), "");
  // A planet's magnitude over its columns, its day's v and d under its hours.
  EXPECT_NE(find(left, "VENUS -4.1"), "");
  EXPECT_NE(find(left, "  v -0.9   d  0.3"), "");
  // The Sun and the Moon at 01h: v, d (without its sign, as printed) and HP.
  EXPECT_NE(find(right, "01  195 00.0 S17 29.4   24 30.0 11.0 N 4 51.2 12.0 57.3"), "");
  // The Sun's SD and d under its hours; its equation of time and passage,
  // the Moon's passages (none below the pole that day), age and phase.
  EXPECT_NE(find(right, "SD 16.3   d  0.6"), "");
  EXPECT_NE(find(right, "Sat 30  -13 12   -13 15   12:13"), "") << find(right, "Sat 30 ");
  EXPECT_NE(find(right, "03:30  --:--    22.3    49%  15.6"), "");
  // The planet's SHA at 0h of the middle day (its GHA 200 less Aries's
  // 101) and passage, and Aries's meridian passage: 259 deg to go at
  // 15 deg 02.46' an hour, 17h 13m.
  EXPECT_NE(find(left, "VENUS      99 00.0    14:30"), "") << find(left, "VENUS  ");
  EXPECT_NE(find(left, "ARIES                 17:13"), "") << find(left, "ARIES  ");
}

// French pages: the headings in French, the same numbers.
TEST(almanac_format, french_headings_same_numbers) {
  const std::string english = openingText(fixtureOpening(), AlmanacLanguage::English);
  const std::string french = openingText(fixtureOpening(), AlmanacLanguage::French);
  for (const char* heading : {"AHvo", "D\u00e9c", "SOLEIL", "LUNE", "V\u00c9NUS", "SATURNE", "\u00c9TOILES",
                              "cr\u00e9puscule toute la nuit"}) {
    EXPECT_NE(french.find(heading), std::string::npos) << heading;
  }
  EXPECT_EQ(french.find("GHA"), std::string::npos);
  // Every number of the English pages stands on the French pages, in order:
  // the words made of digits, points, colons, signs and marks alone.
  auto numbers = [](const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
      bool digit = false;
      bool letter = false;
      for (unsigned char c : word) {
        digit = digit || (c >= '0' && c <= '9');
        letter = letter || std::isalpha(c) || c >= 0x80;
      }
      if (digit && !letter) words.push_back(word);
    }
    return words;
  };
  EXPECT_EQ(numbers(french), numbers(english));
}

TEST(almanac_format, hourly_csv_has_one_row_per_hour_and_body) {
  const std::vector<std::string> rows = linesOf(formatHourlyCsv(fixtureOpening().days));
  // Aries, the Sun, the Moon and the eight planets.
  ASSERT_EQ(rows.size(), 1u + 3u * 24u * 11u);
  EXPECT_EQ(rows[0], "utc,body,gha_deg,dec_deg,v_arcmin,d_arcmin,hp_arcmin,sd_arcmin,magnitude");
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(fieldsOf(rows[i]).size(), 9u) << rows[i];
  EXPECT_EQ(rows[1], "2027-01-30T00:00:00Z,Aries,100.00000,,,,,,");
  EXPECT_EQ(rows[2], "2027-01-30T00:00:00Z,Sun,180.00000,-17.50000,,0.60,,16.25,");
  EXPECT_EQ(rows[3], "2027-01-30T00:00:00Z,Moon,10.00000,5.05340,11.04,-12.00,57.26,15.60,");
  EXPECT_EQ(rows[4], "2027-01-30T00:00:00Z,Venus,200.00000,-20.00000,2.50,-0.40,,,-4.10");
  EXPECT_EQ(rows[7], "2027-01-30T00:00:00Z,Saturn,320.00000,10.00000,2.80,-0.40,,,-4.10");
  EXPECT_EQ(rows[8], "2027-01-30T00:00:00Z,Mercury,0.00000,20.00000,2.90,-0.40,,,-4.10");
  EXPECT_EQ(rows[11], "2027-01-30T00:00:00Z,Pluto,120.00000,50.00000,3.20,-0.40,,,-4.10");
  EXPECT_EQ(rows[12].substr(0, 26), "2027-01-30T01:00:00Z,Aries");
  EXPECT_EQ(rows.back().substr(0, 26), "2027-02-01T23:00:00Z,Pluto");
}

// A day outside the years of Pluto's series has no Pluto rows; the other
// bodies keep theirs.
TEST(almanac_format, pluto_left_out_on_a_day_outside_its_series) {
  std::vector<AlmanacDay> days = fixtureOpening().days;
  days[1].planets[static_cast<std::size_t>(AlmanacPlanet::Pluto)].covered = false;
  const std::vector<std::string> rows = linesOf(formatHourlyCsv(days));
  EXPECT_EQ(rows.size(), 1u + 3u * 24u * 11u - 24u);
  for (const std::string& row : rows) {
    if (row.rfind("2027-01-31", 0) == 0) {
      EXPECT_EQ(row.find(",Pluto,"), std::string::npos) << row;
    }
  }
  EXPECT_EQ(rows.back().substr(0, 26), "2027-02-01T23:00:00Z,Pluto");
}

}  // namespace
