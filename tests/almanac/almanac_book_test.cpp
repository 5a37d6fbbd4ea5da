// The book of the almanac: the daily openings against the CSV tables of the
// same days (the Moon's semidiameter, the stars' numbers), and a year's
// book made by the program, read back with poppler-utils (pdfinfo,
// pdftotext): its pages, every table's heading, the size of the type of the
// daily pages measured from the PDF's own text boxes.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_book.h"
#include "almanac/almanac_command.h"
#include "almanac/almanac_compute.h"
#include "almanac/almanac_csv.h"
#include "almanac/almanac_opening.h"
#include "almanac/almanac_words.h"
#include "support/command_output.h"
#include "support/temp_directory.h"

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = line.find(',', at);
    fields.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) return fields;
    at = comma + 1;
  }
}

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

AlmanacOpening openingOf(const AlmanacDate& first) {
  std::vector<AlmanacDay> days = computeAlmanacDays(first, 4);
  AlmanacOpening o;
  o.nextDay = days.back();
  days.pop_back();
  o.days = days;
  const AlmanacDay& middle = o.middleDay();
  o.stars = computeAlmanacStars(AlmanacDate{middle.year, middle.month, middle.day});
  return o;
}

// The right page's daily figures: the Moon's SD of each day is the hourly
// CSV's at 12h, to the 0.1' the page prints.
TEST(almanac_book, moon_semidiameter_on_the_page_is_the_csvs) {
  const AlmanacDate first{2027, 3, 14};
  const AlmanacOpening o = openingOf(first);
  const std::array<PrintedPage, 2> pages = openingPages(o, AlmanacLanguage::English, 4);
  const TextBlock& daily = pages[1].stacks[1].blocks[2];
  std::map<std::string, double> csvSd;  // "2027-03-14" -> SD at 12h
  std::istringstream csv(formatHourlyCsv(computeAlmanacDays(first, 3, AlmanacContents{false})));
  std::string line;
  std::getline(csv, line);
  while (std::getline(csv, line)) {
    const std::vector<std::string> f = fieldsOf(line);
    if (f[1] == "Moon" && f[0].substr(11, 5) == "12:00") csvSd[f[0].substr(0, 10)] = std::stod(f[7]);
  }
  ASSERT_EQ(csvSd.size(), 3u);
  int found = 0;
  for (const AlmanacDay& day : o.days) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    const std::string label = formatDayLabel(day, almanacWords(AlmanacLanguage::English));
    for (const std::string& row : daily.lines) {
      if (row.rfind(label + " ", 0) != 0) continue;
      // The last field of the day's row is its SD.
      const std::string sd = row.substr(row.find_last_of(' ') + 1);
      char expected[16];
      std::snprintf(expected, sizeof expected, "%.1f", csvSd.at(date));
      EXPECT_EQ(sd, expected) << row;
      ++found;
    }
  }
  EXPECT_EQ(found, 3);
}

// The left page's stars: each with its number in the navigators' list, the
// stars CSV's; the SHA and Dec printed are the CSV's.
TEST(almanac_book, star_numbers_on_the_page_are_the_csvs) {
  const AlmanacOpening o = openingOf(AlmanacDate{2027, 7, 1});
  const std::array<PrintedPage, 2> pages = openingPages(o, AlmanacLanguage::English, 4);
  const TextBlock& stars = pages[0].stacks[1].blocks[0];
  std::map<std::string, std::string> numbers;
  std::istringstream csv(formatStarsCsv(o.stars));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "name,sha_deg,dec_deg,number");
  while (std::getline(csv, line)) {
    const std::vector<std::string> f = fieldsOf(line);
    numbers[f[0]] = f[3];
  }
  ASSERT_EQ(numbers.size(), 58u);
  // Public numbers of the list.
  EXPECT_EQ(numbers.at("Alpheratz"), "1");
  EXPECT_EQ(numbers.at("Sirius"), "18");
  EXPECT_EQ(numbers.at("Rigil Kent."), "38");
  EXPECT_EQ(numbers.at("Markab"), "57");
  EXPECT_EQ(numbers.at("Polaris"), "");
  int rows = 0;
  for (const std::string& row : stars.lines) {
    if (row.size() < 20 || row == kHalfLineGap) continue;
    const std::string name = trimmed(row.substr(4, 14));
    if (numbers.count(name) == 0) continue;
    EXPECT_EQ(trimmed(row.substr(0, 3)), numbers.at(name)) << row;
    ++rows;
  }
  EXPECT_EQ(rows, 58);
}

// The left page's planets: SHA = 360 deg - RA, so that GHA Aries + SHA is
// the planet's GHA (Venus on 2027 January 2 at 0h: GHA 228 25.3, Aries
// 101 24.6, in the example page docs/almanac/2027-01-01.txt, so SHA
// 127 00.7), and Aries's meridian passage is when its GHA reaches 360 deg.
TEST(almanac_book, planets_sha_and_aries_passage) {
  const AlmanacOpening o = openingOf(AlmanacDate{2027, 1, 1});
  const AlmanacDay& middle = o.middleDay();
  for (int p = 0; p < kAlmanacHourlyPlanetCount; ++p) {
    const double gha = std::fmod(middle.hours[0].ariesGha + planetSha(middle, p), 360.0);
    EXPECT_NEAR(gha, middle.hours[0].planets[static_cast<std::size_t>(p)].gha, 1e-9) << p;
  }
  EXPECT_NEAR(planetSha(middle, 0), 127.0 + 0.7 / 60.0, 0.1 / 60.0);
  const std::array<PrintedPage, 2> pages = openingPages(o, AlmanacLanguage::English, 4);
  std::string daily;
  for (const std::string& line : pages[0].stacks[1].blocks[1].lines) daily += line + "\n";
  EXPECT_NE(daily.find("VENUS     127 00.7"), std::string::npos) << daily;
  // Aries: 258 35.4 to go at 15 deg 02.46' an hour, 17h 11.5m.
  ASSERT_TRUE(ariesMeridianPassage(middle).has_value());
  EXPECT_NEAR(*ariesMeridianPassage(middle), 17.0 + 11.5 / 60.0, 0.6 / 60.0);
  EXPECT_NE(daily.find("17:12"), std::string::npos) << daily;
}

// The text form keeps to 132 columns: a year's text (the explanation, the
// daily pages, the tables) and each table alone.
TEST(almanac_book, text_pages_keep_to_132_columns) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--year", "2027"},
                                             {"--table", "increments"},
                                             {"--table", "corrections", "--from", "2027-06-01"},
                                             {"--table", "polaris", "--year", "2027"},
                                             {"--tables", "--from", "2027-01-01", "--days", "1"}}) {
    const AlmanacOptionsResult parsed = parseAlmanacOptions(arguments, AlmanacDate{2027, 1, 1});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const std::string text = produceAlmanac(parsed.options);
    std::istringstream in(text);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      ASSERT_LE(displayWidth(line), kAlmanacPageWidth) << arguments[0] << ": " << line;
    }
    EXPECT_GT(lines, 60) << arguments[0];
    if (arguments[0] == "--year") {
      for (const char* part : {"EXPLANATION", "A POLARIS SIGHT", "2027 DECEMBER 30, 31", "POLARIS (POLE STAR) TABLES 2027",
                               "MOON UPPER LIMB", "CONVERSION OF ARC TO TIME", "INCREMENTS AND CORRECTIONS  58m 59m"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
      }
    }
  }
}

// The text form prints each opening as its two pages: the left with
// Aries, the planets and the stars, the right with the Sun, the Moon and
// the events, whose moonrise runs to the day after the three (the CSV's
// first moonrise of that day at each latitude, to the minute, or its mark).
TEST(almanac_book, text_right_page_has_the_fourth_days_moonrise) {
  const AlmanacOptionsResult parsed = parseAlmanacOptions({"--from", "2027-03-14", "--days", "3"}, AlmanacDate{2027, 1, 1});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const std::string text = produceAlmanac(parsed.options);
  const std::size_t rightAt = text.find("\n====");
  ASSERT_NE(rightAt, std::string::npos);
  const std::string left = text.substr(0, rightAt);
  const std::string right = text.substr(rightAt);
  for (const char* part : {"ARIES", "VENUS", "SATURN", "No. STARS", "Polaris", "Mer. pass."}) {
    EXPECT_NE(left.find(part), std::string::npos) << part;
  }
  for (const char* part : {"SUN", "MOON", "Twilight and sunrise", "Sunset and twilight", "Eqn. of time", "Age"}) {
    EXPECT_NE(right.find(part), std::string::npos) << part;
    EXPECT_EQ(left.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(text.find("\n====", rightAt + 1), std::string::npos) << "one opening, two pages";
  EXPECT_NE(right.find("Sun  Mon  Tue  Wed"), std::string::npos) << "the moonrise's days";

  // The CSV's moonrise of 2027-03-17 at each latitude, as the page writes it.
  AlmanacOptionsResult csvParsed =
      parseAlmanacOptions({"--from", "2027-03-17", "--days", "1", "--format", "csv", "--table", "events"}, AlmanacDate{2027, 1, 1});
  ASSERT_TRUE(csvParsed.ok) << csvParsed.error;
  std::map<std::string, std::string> expected;  // "72 N" -> seconds of the day "32706", or the mark
  std::istringstream csv(produceAlmanac(csvParsed.options));
  for (std::string line; std::getline(csv, line);) {
    const std::vector<std::string> f = fieldsOf(line);
    if (f.size() != 5 || f[2] != "moonrise") continue;
    const std::string latitude = formatLatitude(std::stod(f[1]));
    if (expected.count(latitude) != 0) continue;  // the first of two
    std::string cell;
    if (!f[3].empty()) {
      const int seconds = std::stoi(f[3].substr(11, 2)) * 3600 + std::stoi(f[3].substr(14, 2)) * 60 + std::stoi(f[3].substr(17, 2));
      cell = std::to_string(seconds);
    } else {
      cell = f[4] == "above" ? "\u25a1\u25a1\u25a1\u25a1" : f[4] == "below" ? "\u25a0\u25a0\u25a0\u25a0" : "----";
    }
    expected[latitude] = cell;
  }
  ASSERT_EQ(expected.size(), 31u);

  // The morning block of the right page: from its "Lat." column, a
  // latitude, the three days' twilights and sunrises, and four moonrises.
  std::istringstream page(right.substr(0, right.find("Sunset and twilight")));
  std::size_t column = std::string::npos;
  int found = 0;
  for (std::string line; std::getline(page, line);) {
    if (column == std::string::npos) {
      column = line.find("Lat.  ");
      continue;
    }
    if (line.size() <= column) continue;
    const std::string events = line.substr(column);
    const std::string latitude = events.substr(0, 4);
    const auto it = expected.find(latitude);
    if (it == expected.end()) continue;
    const std::string fourth = events.substr(events.find_last_of(' ') + 1);
    if (std::isdigit(static_cast<unsigned char>(it->second[0])) != 0) {
      // The page's minute is the CSV's time rounded (its seconds are rounded too).
      ASSERT_EQ(fourth.size(), 4u) << latitude << ": " << events;
      const int minutes = std::stoi(fourth.substr(0, 2)) * 60 + std::stoi(fourth.substr(2, 2));
      EXPECT_LE(std::abs(minutes * 60 - std::stoi(it->second)), 31) << latitude << ": " << events;
    } else {
      EXPECT_EQ(fourth, it->second) << latitude << ": " << events;
    }
    ++found;
  }
  EXPECT_EQ(found, 31);
}

// The words of a text made of digits, points, colons, signs and marks
// alone (its numbers), the punctuation after them left off.
std::vector<std::string> numbersOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    while (!word.empty() && (word.back() == ';' || word.back() == ',' || word.back() == ':')) word.pop_back();
    bool digit = false;
    bool letter = false;
    for (unsigned char c : word) {
      digit = digit || (c >= '0' && c <= '9');
      letter = letter || std::isalpha(c) || c >= 0x80;
    }
    if (digit && !letter) words.push_back(word);
  }
  return words;
}

// In French the front pages and the tables have their words in French and
// every number of the English book, in the same order: a year's book
// (title, contents, explanation, daily pages, tables) and each table alone.
TEST(almanac_book, french_front_pages_and_tables_same_numbers) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--year", "2027"},
                                             {"--table", "increments"},
                                             {"--table", "corrections", "--from", "2027-06-01"},
                                             {"--table", "polaris", "--year", "1600"}}) {
    std::vector<std::string> french = arguments;
    french.insert(french.end(), {"--lang", "fr"});
    const AlmanacOptionsResult en = parseAlmanacOptions(arguments, AlmanacDate{2027, 1, 1});
    const AlmanacOptionsResult fr = parseAlmanacOptions(french, AlmanacDate{2027, 1, 1});
    ASSERT_TRUE(en.ok && fr.ok) << en.error << fr.error;
    const std::string englishText = produceAlmanac(en.options);
    const std::string frenchText = produceAlmanac(fr.options);
    const std::vector<std::string> englishNumbers = numbersOf(englishText);
    EXPECT_GT(englishNumbers.size(), 1000u) << arguments[1];
    EXPECT_EQ(numbersOf(frenchText), englishNumbers) << arguments[1];
    std::istringstream in(frenchText);
    for (std::string line; std::getline(in, line);) ASSERT_LE(displayWidth(line), kAlmanacPageWidth) << line;
    for (const char* english : {"HOW THE TABLES ARE USED", "CONTENTS", "INCREMENTS AND CORRECTIONS", "ALTITUDE CORRECTION",
                                "POLARIS (POLE STAR)", "CONVERSION OF ARC", "Height of eye", "is added", "GHA", "LHA"}) {
      EXPECT_EQ(frenchText.find(english), std::string::npos) << arguments[1] << ": " << english;
    }
  }
  const AlmanacOptionsResult year = parseAlmanacOptions({"--year", "2027", "--lang", "fr"}, AlmanacDate{2027, 1, 1});
  const std::string text = produceAlmanac(year.options);
  for (const char* french : {"\u00c9PH\u00c9M\u00c9RIDES NAUTIQUES", "SOMMAIRE 2027", "EXPLICATION", "EMPLOI DES TABLES",
                             "UNE OBSERVATION DE LA POLAIRE", "TABLES DE LA POLAIRE 2027", "TABLES DE CORRECTION DES HAUTEURS",
                             "LUNE BORD SUP\u00c9RIEUR", "CONVERSION DE L'ARC EN TEMPS", "ACCROISSEMENTS ET CORRECTIONS  58m 59m",
                             "D\u00c9PR. (pieds)", "Pages quotidiennes"}) {
    EXPECT_NE(text.find(french), std::string::npos) << french;
  }
}

// A year's book for 2027: the title, contents and explanation, an opening
// of two pages for each three days (122), the Polaris tables (3), the
// altitude corrections (4), arc to time (1), increments (30): 285 pages.
TEST(almanac_book, a_years_book_read_back_from_its_pdf) {
  TempDirectory dir;
  const std::string pdf = dir.file("2027.pdf");
  const std::string run = std::string(TOLMERA_BINARY) + " almanac --year 2027 --format pdf --output '" + pdf + "'";
  ASSERT_EQ(std::system(run.c_str()), 0);
  const std::string info = commandOutput("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           285\n"), std::string::npos) << info;
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(dailyPageCount(365), 244);

  // The text with every run of blanks as one space.
  std::string text;
  for (char c : commandOutput("pdftotext -layout '" + pdf + "' -")) {
    const char k = c == '\n' ? ' ' : c;
    if (k != ' ' || text.empty() || text.back() != ' ') text += k;
  }
  for (const char* heading :
       {"THE NAUTICAL ALMANAC", "FOR THE YEAR 2027", "CONTENTS 2027", "EXPLANATION", "A SUN SIGHT", "A POLARIS SIGHT",
        "2027 JANUARY 1, 2, 3", "2027 DECEMBER 30, 31", "Twilight and sunrise", "Sunset and twilight", "Moonrise",
        "Moonset", "Eqn. of time", "POLARIS (POLE STAR) TABLES 2027", "Latitude = Ho - 1 deg + a0 + a1 + a2",
        "ALTITUDE CORRECTION TABLES SUN, STARS, PLANETS, DIP", "DIP (metres)", "DIP (feet)",
        "VENUS additional corr.", "MARS additional corr.", "ADDITIONAL REFRACTION: TEMPERATURE",
        "ADDITIONAL REFRACTION: PRESSURE", "MOON LOWER LIMB", "MOON UPPER LIMB", "CONVERSION OF ARC TO TIME",
        "INCREMENTS AND CORRECTIONS 00m 01m", "INCREMENTS AND CORRECTIONS 58m 59m"}) {
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
  }

  // The daily pages (4 to 247): every word's box at least 7 pt high, and
  // its type at least 7 pt, from the advance of its monospaced characters
  // (0.6021 em in DejaVu Sans Mono).
  const std::string boxes = commandOutput("pdftotext -f 4 -l 247 -bbox '" + pdf + "' -");
  double smallestHeight = 1e9, smallestType = 1e9;
  int words = 0;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // A short copy: sscanf reads the length of what it scans.
    const std::string tag = boxes.substr(at, 160);
    if (std::sscanf(tag.c_str(), "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &xMin, &yMin, &xMax,
                    &yMax) != 4) {
      continue;
    }
    const std::size_t open = boxes.find('>', at) + 1;
    const std::string word = boxes.substr(open, boxes.find('<', open) - open);
    int characters = 0;
    for (unsigned char c : word) characters += (c & 0xC0) != 0x80;
    if (word.find('&') != std::string::npos || characters == 0) continue;  // entities
    smallestHeight = std::min(smallestHeight, yMax - yMin);
    smallestType = std::min(smallestType, (xMax - xMin) / (characters * 0.6021));
    ++words;
  }
  EXPECT_GT(words, 100000);
  EXPECT_GE(smallestHeight, 7.0);
  EXPECT_GE(smallestType, 7.0);
  std::printf("daily pages: %d words, smallest box %.2f pt high, smallest type %.2f pt\n", words, smallestHeight,
              smallestType);
}

}  // namespace
