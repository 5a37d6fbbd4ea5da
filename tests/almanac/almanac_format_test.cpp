// The almanac's text pages and CSV tables, from a hand-made page whose
// numbers and events are known.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/almanac_csv.h"
#include "almanac/almanac_text.h"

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

// Three days from 2027 January 30 (Saturday) to February 1, so that the
// heading crosses a month. Every latitude has the same events: the first
// day's row holds each mark once.
AlmanacPage fixturePage() {
  AlmanacPage page;
  const int dates[3][3] = {{2027, 1, 30}, {2027, 1, 31}, {2027, 2, 1}};
  for (int d = 0; d < 3; ++d) {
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
    page.days.push_back(day);
  }
  page.stars = {{"Acamar", 315.172, -40.198, 7}, {"Polaris", 312.85, 89.38}};
  return page;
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

TEST(almanac_format, text_page_fits_132_columns_in_both_languages) {
  for (AlmanacLanguage language : {AlmanacLanguage::English, AlmanacLanguage::French}) {
    // Each block keeps within its width, which the PDF places its
    // neighbour beside.
    const PageBlocks blocks = formatPageBlocks(fixturePage(), language);
    for (const TextBlock* b : {&blocks.heading, &blocks.planets, &blocks.stars, &blocks.sunMoon, &blocks.daily,
                               &blocks.events}) {
      for (const std::string& line : b->lines) EXPECT_LE(displayWidth(line), b->width) << line;
    }
    const std::string text = formatTextPage(fixturePage(), language);
    for (const std::string& line : linesOf(text)) {
      EXPECT_LE(displayWidth(line), kAlmanacPageWidth) << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blanks: [" << line << "]";
    }
  }
}

// The column titles stand over their columns in both languages: each
// planet's name starts where its GHA column does.
TEST(almanac_format, column_titles_stand_over_their_columns) {
  for (AlmanacLanguage language : {AlmanacLanguage::English, AlmanacLanguage::French}) {
    const std::vector<std::string> lines = linesOf(formatTextPage(fixturePage(), language));
    // The title row of the hourly planets, after the heading's two lines and
    // a blank one, one character a letter.
    ASSERT_GT(lines.size(), 3u);
    std::string title;
    for (unsigned char c : lines[3]) {
      if ((c & 0xC0) != 0x80) title += c < 0x80 ? static_cast<char>(c) : '?';
    }
    // Columns: label 6, two blanks, Aries 8, then each planet two blanks, 17.
    for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
      const std::size_t from = static_cast<std::size_t>(16 + p * 19);
      EXPECT_EQ(title.substr(from, 2), "  ") << title;
    }
    EXPECT_EQ(title.substr(6, 2), "  ") << title;
  }
}

TEST(almanac_format, heading_names_the_days_across_a_month) {
  const std::vector<std::string> english = linesOf(formatTextPage(fixturePage(), AlmanacLanguage::English));
  EXPECT_NE(english[0].find("2027 JANUARY 30, 31, FEBRUARY 1 (Sat, Sun, Mon)"), std::string::npos) << english[0];
  const std::vector<std::string> french = linesOf(formatTextPage(fixturePage(), AlmanacLanguage::French));
  EXPECT_NE(french[0].find("2027 JANVIER 30, 31, F\u00c9VRIER 1 (sam, dim, lun)"), std::string::npos) << french[0];
}

// The events row of 72 N: each state's mark, the first time of a day with
// two, a time near midnight kept on its day, and no time where there is none.
TEST(almanac_format, events_show_times_and_marks) {
  const std::string text = formatTextPage(fixturePage(), AlmanacLanguage::English);
  std::string row;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind("72 N", 0) == 0) row = line;
  }
  ASSERT_FALSE(row.empty());
  const std::string day = "//// 0615 0700 \u25a1\u25a1\u25a1\u25a1 \u25a0\u25a0\u25a0\u25a0 2359 ---- 0030";
  EXPECT_EQ(row, "72 N  " + day + "  " + day + "  " + day);
}

TEST(almanac_format, hourly_rows_and_daily_figures) {
  const std::vector<std::string> lines = linesOf(formatTextPage(fixturePage(), AlmanacLanguage::English));
  auto find = [&](const std::string& part) {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return line;
    }
    return std::string();
  };
  // The planets' first hour beside the first star and its number.
  EXPECT_EQ(find("Sat 00  100 00.0"),
            "Sat 00  100 00.0  200 00.0 S20 00.0  240 00.0 S10 00.0  280 00.0 N 0 00.0  320 00.0 N10 00.0    "
            "7 Acamar         315 10.3 S40 11.9");
  // The Sun and the Moon at 01h: v, d (without its sign, as printed) and HP.
  EXPECT_NE(find("    01  195 00.0 S17 29.4   24 30.0 11.0 N 4 51.2 12.0 57.3"), "");
  EXPECT_NE(find("Polaris        312 51.0 N89 22.8"), "");
  // The Sun's SD, d, equation of time and passage; the Moon's passages
  // (none below the pole that day), age and phase; a planet's line.
  EXPECT_NE(find("Sat 30    16.3   0.6   -13 12   -13 15   12:13"), "");
  EXPECT_NE(find("Sat 30    03:30  --:--    22.3    49%"), "");
  EXPECT_NE(find("Sat 30    VENUS      -0.9   0.3   -4.1  14:30"), "");
  // The planet's SHA at 0h (its GHA 200 less Aries's 100), and Aries's
  // meridian passage: 260 deg to go at 15 deg 02.46' an hour, 17h 17m.
  EXPECT_NE(find("Sat 30    VENUS      -0.9   0.3   -4.1  14:30       100 00.0"), "");
  EXPECT_NE(find("          ARIES                         17:17"), "");
}

// French pages: the headings in French, the same numbers.
TEST(almanac_format, french_headings_same_numbers) {
  const std::string english = formatTextPage(fixturePage(), AlmanacLanguage::English);
  const std::string french = formatTextPage(fixturePage(), AlmanacLanguage::French);
  for (const char* heading : {"AHvo", "D\u00e9c", "SOLEIL", "LUNE", "V\u00c9NUS", "SATURNE", "\u00c9TOILES",
                              "cr\u00e9puscule toute la nuit"}) {
    EXPECT_NE(french.find(heading), std::string::npos) << heading;
  }
  EXPECT_EQ(french.find("GHA"), std::string::npos);
  // Every number of the English page stands on the French page, in order:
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
  const AlmanacPage page = fixturePage();
  const std::vector<std::string> rows = linesOf(formatHourlyCsv(page.days));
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

// A day outside the years of Pluto's series has no Pluto rows, and its
// page says so where Pluto's figures would stand; the other bodies keep
// theirs.
TEST(almanac_format, pluto_left_out_on_a_day_outside_its_series) {
  AlmanacPage page = fixturePage();
  page.days[1].planets[static_cast<std::size_t>(AlmanacPlanet::Pluto)].covered = false;
  const std::vector<std::string> rows = linesOf(formatHourlyCsv(page.days));
  EXPECT_EQ(rows.size(), 1u + 3u * 24u * 11u - 24u);
  for (const std::string& row : rows) {
    if (row.rfind("2027-01-31", 0) == 0) {
      EXPECT_EQ(row.find(",Pluto,"), std::string::npos) << row;
    }
  }
  EXPECT_EQ(rows.back().substr(0, 26), "2027-02-01T23:00:00Z,Pluto");
  for (AlmanacLanguage language : {AlmanacLanguage::English, AlmanacLanguage::French}) {
    const std::string text = formatTextPage(page, language);
    const std::string pluto = language == AlmanacLanguage::English ? "PLUTO    only the years 1885-2099"
                                                                    : "PLUTON   seulement les ann\u00e9es 1885-2099";
    EXPECT_NE(text.find(pluto), std::string::npos) << text;
    for (const std::string& line : linesOf(text)) EXPECT_LE(displayWidth(line), kAlmanacPageWidth) << line;
  }
}

// Mercury, Uranus, Neptune and Pluto in the daily figures, beside the Sun
// and Moon's hours: GHA and Dec at 0h and 12h, each with v and d over the
// twelve hours that follow, signed (no hourly rows show their sense) and to
// 0.01' (the navigator multiplies them by up to twelve hours); magnitude
// and passage.
TEST(almanac_format, other_planets_at_0h_and_12h_in_the_daily_figures) {
  AlmanacPage page = fixturePage();
  PlanetDay& mercury = page.days[0].planets[static_cast<std::size_t>(AlmanacPlanet::Mercury)];
  mercury = PlanetDay{1.24, -0.56, -0.4, 11.05};
  mercury.halfDayV = {1.234, -0.004};
  mercury.halfDayD = {-0.567, 0.125};
  PlanetDay& uranus = page.days[0].planets[static_cast<std::size_t>(AlmanacPlanet::Uranus)];
  uranus = PlanetDay{2.5, 0.04, 5.7, 23.99};
  uranus.halfDayV = {2.5, 2.5};
  const std::vector<std::string> lines = linesOf(formatTextPage(page, AlmanacLanguage::English));
  auto after = [&](const std::string& part) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].find(part) != std::string::npos) {
        const std::size_t at = lines[i].find(part);
        return lines[i].substr(at) + "|" + lines[i + 1].substr(std::min(at, lines[i + 1].size()));
      }
    }
    return std::string();
  };
  // Places of the fixture: 200 + 40 p + 15 h degrees, -20 + 10 p.
  EXPECT_EQ(after("Sat 30    MERCURY"),
            "Sat 30    MERCURY  00    0 00.0 N20 00.0  +1.23  -0.57   -0.4  11:03|"
            "                   12  180 00.0 N20 00.0   0.00  +0.13");
  EXPECT_EQ(after("          URANUS "),
            "          URANUS   00   40 00.0 N30 00.0  +2.50   0.00   +5.7  23:59|"
            "                   12  220 00.0 N30 00.0  +2.50   0.00");
  // The four planets of the hourly table keep their own lines.
  EXPECT_NE(after("Sat 30    VENUS      -0.9   0.3   -4.1  14:30"), "");
  EXPECT_NE(after("GHA and Dec at 00h and 12h"), "");
}
}  // namespace
