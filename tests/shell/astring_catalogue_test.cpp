// The UI string table as shipped (the build's ASTRING.TXT) against the
// catalogue kept in its source (data/text/ASTRING.TXT, the "#|" note above
// each pair): every text a screen uses exists in both languages and nothing
// else does, the menus' hot letters can be typed and are distinct within each
// menu, the pictures format realistic values without overflow, and every text
// fits on the row where it is printed, alone and together with the values
// and texts that share its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/cp437.h"
#include "platform/datafiles.h"
#include "ui/formatting.h"
#include "ui/text_output.h"
#include "shell/menu_tables.h"
#include "ui/shell_state.h"
#include "ui/ui_string_names.h"
#include "ui/ui_strings.h"

namespace {

// Loads the English and French tables once through the program's loader, parses the notes out of
// the catalogue source, and checks one against the other by UI string number. Some tests take
// columns and room from the notes; the row tests run the real formatting functions at wide values,
// keep the printed text as samples and join it with the labels to see where a row ends. Lengths
// are byte counts of code page 437 text, one byte to a column. The helpers write to the global
// uiSettings and shellState, so a test calls the helper it needs first instead of relying on an
// earlier test.
constexpr Language kEnglish = Language::English;
constexpr Language kFrench = Language::French;
// Columns count from 1 and this one is still usable, so a text fits when column + length - 1 <=
// 80: 21 characters at column 60 end exactly at 80.
constexpr int kLastColumn = 80;
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
// Times reach the printing functions as angles in radians, 24 hours to the full circle, so 23.99 h
// is 359.85 degrees.
constexpr double kRadiansPerHour = kPi / 12.0;

// Binary mode hands the bytes over unchanged. A path that cannot be opened gives an empty string
// instead of an error; for the catalogue that shows up as a missing note for the UI strings.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// UI strings 1..kUiStringCount of one language, read by the program's own loader.
UiStringTable loadTable(Language language) {
  // The loader leaves its result in uiSettings.uiStrings, so the table is returned as a copy:
  // loading the second language then cannot change the first. The language set here stays in
  // uiSettings after the call.
  uiSettings.language = language;
  loadUiStrings(language);
  return uiSettings.uiStrings;
}

// The catalogue note of every number, from the UTF-8 source, without the
// "name=Role " that the build turns into the UiString names.
std::map<int, std::string> readCatalogue() {
  // The source directory is a macro that the build must define. The file read here is the
  // catalogue source, not the shipped table, so the tests compare two separate inputs.
  std::map<int, std::string> notes;
  std::istringstream source(readWholeFile(std::string(TOLMERA_SOURCE_DIR) + "/data/text/ASTRING.TXT"));
  // Group 1 is the number and group 2 the rest after the role name: "#| 12 name=Abc col 25, max
  // 35" gives 12 and "col 25, max 35". The role must start with a capital and hold just letters
  // and digits, or the line is not taken as a note.
  static const std::regex noteLine(R"(^#\| (\d+) name=[A-Z][A-Za-z0-9]* (.*)$)");
  std::string line;
  while (std::getline(source, line)) {
    std::smatch match;
    // Lines that do not match in full, the texts themselves among them, are passed over. If a
    // number has two notes the later one replaces the earlier.
    if (std::regex_match(line, match, noteLine)) notes[std::stoi(match[1])] = match[2];
  }
  return notes;
}

// The comparison is exact: a note with anything besides the word "unused" counts as used, and its
// texts must then be filled.
bool isUsed(const std::string& note) { return note != "unused"; }

// Every number followed by a word in the note, such as "col 25" or "max 35".
std::vector<int> numbersAfter(const std::string& note, const std::string& word) {
  // The numbers come back in the order of the note, and none gives an empty list. The word
  // boundary and the single blank matter: for "col", the note "col 5, col 40" gives 5 and 40,
  // while "cols 21-59" gives nothing, because an "s" follows the word.
  std::vector<int> numbers;
  const std::regex pattern("\\b" + word + " (\\d+)");
  for (auto it = std::sregex_iterator(note.begin(), note.end(), pattern); it != std::sregex_iterator(); ++it)
    numbers.push_back(std::stoi((*it)[1]));
  return numbers;
}

// Labels with their hot letters; the marker is never shown.
std::string visible(const std::string& label) {
  // The size of the result is the number of columns the label takes on the screen, which is why
  // the width checks measure this and not the stored text.
  std::string shown;
  for (char c : label)
    if (c != '^') shown += c;
  return shown;
}

const char* languageName(Language language) { return language == kFrench ? "French" : "English"; }

// Holds the tables and notes as static members, filled once before the first test of the suite.
// They are kept apart from uiSettings.uiStrings because menuGroups overwrites that with whichever
// language it is building.
class AstringCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The value of the Language enumerator is the array index, so English and French must stay 0
    // and 1 to fit the two elements.
    tables_[static_cast<std::size_t>(kEnglish)] = loadTable(kEnglish);
    tables_[static_cast<std::size_t>(kFrench)] = loadTable(kFrench);
    notes_ = readCatalogue();
  }
  // The UI string number is the index itself, counted from 1, with no shift; the numbers in the
  // catalogue notes can be passed straight in.
  static const std::string& text(Language language, int n) {
    return tables_[static_cast<std::size_t>(language)][static_cast<std::size_t>(n)];
  }
  static UiStringTable tables_[static_cast<std::size_t>(2)];
  static std::map<int, std::string> notes_;
};

UiStringTable AstringCatalogue::tables_[static_cast<std::size_t>(2)];
std::map<int, std::string> AstringCatalogue::notes_;

// Checks the catalogue for gaps and the shipped file for its size. The two parts are needed
// together: a note can exist for a number whose pair was dropped from the file, and the other way
// round.
TEST_F(AstringCatalogue, EveryNumberHasANoteAndTheFileHoldsExactlyItsPairs) {
  // EXPECT rather than ASSERT, so that one run names all the numbers without a note.
  for (int n = 1; n <= kUiStringCount; ++n) EXPECT_TRUE(notes_.count(n)) << "no catalogue note for UI string " << n;
  // Two items for each number: the last French text ends the file.
  const std::string contents = readDataFile("ASTRING.TXT");
  // readUiItem moves the position past the item it reads; the loop depends on that to come to its
  // end.
  std::size_t position = 0;
  int items = 0;
  while (position < contents.size()) {
    readUiItem(contents, position);
    ++items;
  }
  // A surplus item fails as surely as a missing one. One stray text in the middle would also shift
  // the pairs after it, so a wrong count here is worth settling before looking at failures in the
  // other tests.
  EXPECT_EQ(items, 2 * kUiStringCount);
}

// Walks the notes, not the table, so the catalogue decides which texts must exist. A text put in
// for a number noted as unused fails just like an empty one that is used.
TEST_F(AstringCatalogue, UsedTextsAreFilledAndUnusedOnesEmptyInBothLanguages) {
  for (const auto& [n, note] : notes_) {
    for (Language language : {kEnglish, kFrench}) {
      // The two EXPECT macros stand as branches without braces; GoogleTest builds them so that the
      // else still belongs to this if.
      if (isUsed(note))
        EXPECT_FALSE(text(language, n).empty()) << languageName(language) << " UI string " << n << " is empty";
      else
        EXPECT_TRUE(text(language, n).empty()) << languageName(language) << " UI string " << n << " is not used";
    }
  }
}

// The menus as the shell builds them from the table: the six titles, the
// items each menu shows, and the planet pick list of menu 2.
struct LabelGroup {
  // Used in failure messages alone; the tests find the groups by their place in the list.
  std::string name;
  // The labels are kept as stored, with the "^" before the hot letter: the hot letter test
  // searches for it, and the width tests decide for themselves whether it counts.
  std::vector<std::string> labels;
};

// Gives the menu bar first, then menus 1 to kMenuCount, then the planet list last.
// MenuBarAndPullDownsFitTheScreen takes the groups by that order through front() and back(), so a
// new group has to go between them or that test must change.
std::vector<LabelGroup> menuGroups(const UiStringTable& table, Language language) {
  // Table and language must both be in place before buildMenuTables runs, since it takes no
  // arguments and works from the globals. They are left set to this language afterwards.
  uiSettings.uiStrings = table;
  uiSettings.language = language;
  buildMenuTables();
  std::vector<LabelGroup> groups;
  // Entry 0 is stepped over because the shell's menu arrays are counted from 1, as the loops below
  // count menus and items. The strings are copied, so the groups outlive the next rebuild of
  // shellState.
  groups.push_back({"menu bar", {shellState.menuTitles.begin() + 1, shellState.menuTitles.end()}});
  for (int m = 1; m <= kMenuCount; ++m) {
    LabelGroup items{"menu " + std::to_string(m), {}};
    for (int i = 1; i <= shellState.menuItemCounts[static_cast<std::size_t>(m)]; ++i)
      items.labels.push_back(shellState.menuItems[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]);
    groups.push_back(items);
  }
  // The planet list goes through the same checks as a menu, and its entry 0 is skipped in the same
  // way.
  groups.push_back({"planet pick list", {shellState.planetChoices.begin() + 1, shellState.planetChoices.end()}});
  return groups;
}

// Looks at the labels after the shell has built its menus, so an item that a menu does not show
// cannot cause a clash.
TEST_F(AstringCatalogue, HotLettersCanBeTypedAndAreDistinctWithinEachMenu) {
  for (Language language : {kEnglish, kFrench}) {
    for (const LabelGroup& group : menuGroups(tables_[static_cast<std::size_t>(language)], language)) {
      // A new set for each group: the same letter may serve in two menus, but not twice in one.
      std::set<char> letters;
      for (const std::string& label : group.labels) {
        const std::string where = std::string(languageName(language)) + " " + group.name + " \"" + cp437::toUtf8(label) + "\"";
        const std::size_t marker = label.find('^');
        // ASSERT leaves the whole test here, because without a marker the index below would mean
        // nothing. The labels after the first bad one are therefore not examined until it is
        // corrected.
        ASSERT_NE(marker, std::string::npos) << where << " has no hot letter";
        // A marker at the very end has no letter after it: in "Quit^" the marker is at 4, and 4 +
        // 1 is not less than the size 5.
        ASSERT_LT(marker + 1, label.size()) << where;
        // The cast must come before isalnum and toupper: accented letters lie above 127 in code
        // page 437 and would be negative in a signed char, which those functions do not accept.
        const unsigned char hot = static_cast<unsigned char>(label[marker + 1]);
        // In the default C locale isalnum accepts ASCII letters and digits alone, so an accented
        // hot letter fails here.
        EXPECT_TRUE(std::isalnum(hot)) << where << ": the hot letter must be a key a keyboard types";
        // Folded to upper case so that "a" in one label and "A" in another count as the same key.
        const char letter = static_cast<char>(std::toupper(hot));
        EXPECT_TRUE(letters.insert(letter).second) << where << ": hot letter " << letter << " twice";
      }
    }
  }
}

// The bar and the boxes are measured by different rules: the bar adds its titles up along one row,
// while a box depends on its widest label alone.
TEST_F(AstringCatalogue, MenuBarAndPullDownsFitTheScreen) {
  for (Language language : {kEnglish, kFrench}) {
    const std::vector<LabelGroup> groups = menuGroups(tables_[static_cast<std::size_t>(language)], language);
    // Title m at column 3 + the sum of the earlier titles' lengths plus 2.
    int column = 3;
    for (const std::string& title : groups.front().labels) {
      // The end of a title is measured without its marker, since the marker takes no column on the
      // screen.
      EXPECT_LE(column + static_cast<int>(visible(title).size()) - 1, kLastColumn) << languageName(language) << " menu bar";
      // The step to the next title does count the marker byte. A title "^File" at column 3 shows
      // in columns 3 to 6, and the next one starts at 3 + 5 + 2 = 10.
      column += static_cast<int>(title.size()) + 2;
    }
    // A pull-down box is shifted left so that it ends at column 78; its
    // widest label w then needs a box from column 76 - w, at least 1.
    for (std::size_t g = 1; g + 1 < groups.size(); ++g) {
      // The loop starts after the menu bar and stops before the planet list, whose box has its own
      // limit below.
      std::size_t widest = 0;
      for (const std::string& label : groups[g].labels) widest = std::max(widest, label.size());
      // With w = 75 the box starts at column 76 - 75 = 1, the last place that exists; w counts the
      // marker byte as well.
      EXPECT_LE(static_cast<int>(widest), 75) << languageName(language) << " " << groups[g].name;
    }
    // The planet pick box is 19 columns wide: labels of 15 at most.
    for (const std::string& label : groups.back().labels)
      EXPECT_LE(label.size(), 15u) << languageName(language) << " planet entry \"" << cp437::toUtf8(label) << "\"";
  }
}

// ----------------------------------------------------------------- pictures

struct PictureCase {
  // The UI string number of the picture. Its note must contain the word "picture" and at least one
  // "col", both of which the test asserts before it formats anything.
  int number;
  // The inner list must have as many values as the picture has numeric fields, in the order of the
  // fields.
  std::vector<std::vector<PictureValue>> samples;  // each sample fills the picture once
};

// Realistic extremes of what each picture shows.
const PictureCase kPictureCases[] = {
    {56, {{328.0}, {32808.0}}},            // height of eye of 100 m and more, feet
    {57, {{100.0}, {9999.0}}},             // the same in metres
    {67, {{0.0}, {328.0}}},                // height of eye below 100 m, feet
    {68, {{0.0}, {99.9}}},                 // the same in metres
    {60, {{-1.46}, {12.5}}},               // visual magnitude of a catalogue star
    {62, {{-1590.123}, {1590.123}}},       // aberration in right ascension near the pole, arcseconds
    {63, {{-650.25}, {650.25}}},           // nutation in right ascension near the pole, arcseconds
    {74, {{-0.2}, {0.2}}},                 // physical libration, degrees
    {75, {{-8.5}, {8.5}}},                 // total libration, degrees
    {84, {{0.0, 180.0}, {1.0, 0.0}}},      // illuminated fraction and phase angle
    {86, {{-24.6}, {359.99}}},             // position angle of the Moon's axis
    {87, {{0.0}, {359.99}}},               // position angle of the bright limb
    {171, {{-4.9, 1.0}, {1.9, 0.0}}},      // planet magnitude and illuminated fraction
    {44, {{0.0, 0.0}, {29.6, 100.0}}},     // Moon's age in days and illuminated per cent
    {172, {{-3.0}, {69.2}, {99000.0}}},    // Delta T in seconds, from 1900 back to -4000
};

// A field is a run of "#" with its decimals and an optional plus sign, so "+##.###" counts once
// and not twice. A full stop or plus in the wording around it is not counted, because a "#" has to
// follow.
int numericFieldCount(const std::string& picture) {
  static const std::regex field(R"(\+?#+(\.#+)?|\.#+)");
  return static_cast<int>(std::distance(std::sregex_iterator(picture.begin(), picture.end(), field), std::sregex_iterator()));
}

// Formats with the same formatPicture the program uses and judges the result, so a translation
// that drops a field, narrows it or lengthens the wording is caught in either language.
TEST_F(AstringCatalogue, PicturesFormatTheirValuesWithoutOverflow) {
  for (const PictureCase& picture : kPictureCases) {
    // A number without a note gets an empty one from the map here; "picture" is not found in that,
    // and the test stops.
    ASSERT_NE(notes_[picture.number].find("picture"), std::string::npos)
        << "UI string " << picture.number << " is not catalogued as a picture";
    const std::vector<int> columns = numbersAfter(notes_[picture.number], "col");
    // This must stay an ASSERT: columns.front() is read below and needs at least one element.
    ASSERT_FALSE(columns.empty()) << "UI string " << picture.number;
    for (Language language : {kEnglish, kFrench}) {
      const std::string& pictureText = text(language, picture.number);
      for (const auto& sample : picture.samples) {
        // Counted in both languages, since the caller passes the same values whichever is loaded.
        EXPECT_EQ(numericFieldCount(pictureText), static_cast<int>(sample.size()))
            << languageName(language) << " UI string " << picture.number << " \"" << cp437::toUtf8(pictureText) << "\"";
        const std::string shown = formatPicture(pictureText, sample);
        // formatPicture marks a value too wide for its field with "%". It follows that the wording
        // of these pictures may not contain a per cent sign of its own.
        EXPECT_EQ(shown.find('%'), std::string::npos)
            << languageName(language) << " UI string " << picture.number << " gives \"" << cp437::toUtf8(shown) << "\"";
        // Uses the first column of the note. The end is taken from the formatted text, so the
        // literal words and the filled fields are both counted.
        EXPECT_LE(columns.front() + static_cast<int>(shown.size()) - 1, kLastColumn)
            << languageName(language) << " UI string " << picture.number;
      }
    }
  }
}

// ----------------------------------------------------- each text on its own

TEST_F(AstringCatalogue, EveryTextFitsAtTheColumnsAndRoomOfItsNote) {
  // Reads the layout limits out of the free wording of the notes: "col", "max", "40 columns" and
  // "centred" are keywords here, and rewording a note can switch its check off without any
  // failure.
  for (const auto& [n, note] : notes_) {
    if (!isUsed(note)) continue;
    // A text noted for 40 columns has half the usual room: at column 11 it may have 30 characters
    // instead of 70.
    const int lastColumn = note.find("40 columns") != std::string::npos ? 40 : kLastColumn;
    for (Language language : {kEnglish, kFrench}) {
      const int length = static_cast<int>(visible(text(language, n)).size());
      // A text printed in several places has several "col" entries, and it must fit at each of
      // them.
      for (int column : numbersAfter(note, "col"))
        EXPECT_LE(column + length - 1, lastColumn)
            << languageName(language) << " UI string " << n << " \"" << cp437::toUtf8(text(language, n)) << "\" at col " << column;
      // "max" limits the length alone, wherever the text starts, for places where the room is set
      // by something other than the screen's edge.
      for (int room : numbersAfter(note, "max"))
        EXPECT_LE(length, room) << languageName(language) << " UI string " << n << " \""
                                << cp437::toUtf8(text(language, n)) << "\" has room for " << room;
      // Headings are centred on one row of 70 characters at most; box titles
      // sit inside the frame with their two brackets.
      if (note.find("centred]") != std::string::npos || note.find(", centred") != std::string::npos) {
        EXPECT_LE(length, 70) << languageName(language) << " UI string " << n;
      }
      // The two numbers are the columns of the frame itself. For cols 21-59 there are 59 - 21 - 1
      // = 37 columns inside, and the two brackets leave 35 for the title.
      static const std::regex box(R"(centred in cols (\d+)-(\d+))");
      std::smatch match;
      if (std::regex_search(note, match, box)) {
        EXPECT_LE(length + 2, std::stoi(match[2]) - std::stoi(match[1]) - 1) << languageName(language) << " UI string " << n;
      }
    }
  }
}

// ------------------------------------------------- rows shared with values

// What a formatting operation prints, at its widest over the given values.
std::string captured(const std::function<void()>& print) {
  // The output object has to be a named local that lives while print() runs: it carries the sink
  // that appends each printed piece to the string. A temporary would be gone before anything was
  // printed.
  std::string out;
  TextOutput output([&out](const std::string& piece) { out += piece; });
  print();
  return out;
}

// Picks by length, not by value, and returns the first of equally long candidates. The list must
// not be empty, since the iterator found is dereferenced unchecked.
std::string widest(const std::vector<std::string>& candidates) {
  return *std::max_element(candidates.begin(), candidates.end(),
                           [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// Sample texts rather than lengths, so that they can be joined with labels and shown in a failure
// message. The digit in a name is the level passed to the printing function.
struct Widths {
  std::string degreesMinutes;  // printDegreesMinutes with "##.#", sign letter shown
  std::string latitude;        // printDegreesMinutes with "##.###"
  std::string dms4, dms5, dms6, dms7;
  std::string dec4, dec5, dec6;  // printDeclinationDms
  std::string hms2, hms4, hms5, hms6, hms7;
  std::string hourMinute;
  std::string date;
  std::string julianDay;
  std::string height;
};

// Gets the widths by calling the real printing functions, so a change in their format reaches the
// row checks without any table to update here.
Widths measureWidths() {
  // Three-letter names for all entries make the width of a date independent of which months have
  // been loaded. They remain in uiSettings after the return.
  for (int m = 0; m <= 12; ++m) uiSettings.monthNames[static_cast<std::size_t>(m)] = "Jan";
  Widths w;
  // Covers three-digit degrees with and without a sign. The half degree is there because its whole
  // part is 0, which cannot carry the minus, so the sign has to be printed in some other way.
  const std::vector<double> angles = {-359.99 * kRadiansPerDegree, -89.9 * kRadiansPerDegree, 359.99 * kRadiansPerDegree,
                                      -0.5 * kRadiansPerDegree};
  // The picture for the minutes is the parameter, so the one helper measures both the navigation
  // values and the more precise latitude.
  auto dm = [&](const std::string& minutes) {
    std::vector<std::string> all;
    for (double a : angles) {
      all.push_back(captured([&] { printDegreesMinutes(a, minutes, SignSlot::SouthLetter); }));
    }
    return widest(all);
  };
  auto dms = [&](int level) {
    std::vector<std::string> all;
    for (double a : angles) all.push_back(captured([&] { printAngleDms(a, level); }));
    return widest(all);
  };
  // The last value is minus 30 minutes: its hours are 0, the same special case for the sign as the
  // half degree above.
  const std::vector<double> times = {-23.99 * kRadiansPerHour, 23.99 * kRadiansPerHour, -0.5 * kRadiansPerHour};
  auto hms = [&](int level) {
    std::vector<std::string> all;
    for (double t : times) all.push_back(captured([&] { printTimeHms(t, level); }));
    return widest(all);
  };
  w.degreesMinutes = dm("##.#");
  w.latitude = dm("##.###");
  w.dms4 = dms(4);
  w.dms5 = dms(5);
  w.dms6 = dms(6);
  w.dms7 = dms(7);
  // Declinations stay within 90 degrees of the equator, so wider angles would ask the rows for
  // room they never need.
  auto dec = [&](int level) {
    std::vector<std::string> all;
    for (double a : {-89.9 * kRadiansPerDegree, 89.9 * kRadiansPerDegree, -0.5 * kRadiansPerDegree})
      all.push_back(captured([&] { printDeclinationDms(a, level); }));
    return widest(all);
  };
  w.dec4 = dec(4);
  w.dec5 = dec(5);
  w.dec6 = dec(6);
  w.hms2 = hms(2);
  w.hms4 = hms(4);
  w.hms5 = hms(5);
  w.hms6 = hms(6);
  w.hms7 = hms(7);
  // One time is negative and the other lies past 24 hours, so the sample covers whichever form
  // prints wider.
  w.hourMinute = widest({captured([] { printHourMinute(static_cast<float>(-23.99 * kRadiansPerHour)); }),
                         captured([] { printHourMinute(static_cast<float>(25.0 * kRadiansPerHour)); })});
  // The first date has a negative year and a day with a fraction, the second a day of two digits;
  // the longer print is kept.
  w.date = widest({captured([] { printDate(CalendarDate{-4712, 1, 1.5}); }),
                   captured([] { printDate(CalendarDate{2026, 12, 22.0}); })});
  // The picture has 7 + 1 + 5 = 13 characters, and this value uses all seven places before the
  // point.
  w.julianDay = formatPicture("#######.#####", 2461031.5);
  // Metres and feet are both tried because the user's unit decides which is shown; each picture is
  // 9 characters long, and the negative height also tests the room for a sign.
  w.height = widest({formatPicture("#####.#m.", -400.0), formatPicture("#####.#m.", 8848.0),
                     formatPicture("###### ft", 29029.0)});
  return w;
}

// A row: its start column and its pieces, each a UI string or a value.
using Piece = std::variant<UiString, std::string>;
// One stretch of a screen row. Two entries can describe the same row when it has a second label at
// a fixed column.
struct Row {
  const char* where;
  int column;
  // The last column the pieces may reach. It is 80 for a free row, or the column before whatever
  // follows: 30 for a value whose neighbour starts at 31, or 59 inside a dialog.
  int lastColumn;
  std::vector<Piece> pieces;
};

// Sets the pieces side by side with no blank added, as successive prints do, so any gap has to be
// a piece of its own or part of a label. The UiString value is the number in the table.
std::string joined(const UiStringTable& table, const std::vector<Piece>& pieces) {
  std::string row;
  for (const Piece& piece : pieces) {
    if (std::holds_alternative<UiString>(piece))
      row += visible(table[static_cast<std::size_t>(std::get<UiString>(piece))]);
    else
      row += std::get<std::string>(piece);
  }
  return row;
}

// Adding a value or label to a screen row means adding it to the entry here too; the table is
// written by hand and does not follow the drawing code by itself.
TEST_F(AstringCatalogue, RowsWithTheirValuesEndByColumn80) {
  const Widths w = measureWidths();
  // Nine letters, the longest weekday name in English, and longer than any in French.
  const std::string weekday = "Wednesday";
  // Stands for a long typed answer of 13 characters. In a dialog from column 25 to 59, which is 35
  // columns, it leaves 22 for the prompt.
  const std::string typed = "-151.12345678";
  const std::string zoneValue = "+" + w.hms2;
  for (Language language : {kEnglish, kFrench}) {
  // Built anew for each language because some pieces are pictures formatted from that language's
  // text. Greek letters and the degree sign are given as their code page 437 bytes (E0 alpha, EB
  // delta, F8 degree): each is one byte and one column, where UTF-8 would count two.
  const std::vector<Row> rows = {
      // header rows of the summary and the detail screens
      {"summary row 4", 17, 80, {UiString::SummaryZoneHeading, zoneValue}},
      {"summary row 6", 5, 80, {weekday, std::string(", "), w.date, UiString::SummaryAt, w.hms4,
                                UiString::SummaryJulianDay, w.julianDay}},
      {"detail row 6", 5, 80, {weekday, std::string(", "), w.date, UiString::SummaryAt, w.hms4,
                               UiString::DetailJulianDay, w.julianDay}},
      {"header row 7", 5, 80, {UiString::SummaryPosition, w.latitude, std::string("N"), w.latitude, std::string("E. "),
                               UiString::SummaryHeight, w.height, UiString::EquationOfTimeAfterHeight, w.hms4}},
      {"Aries row 7", 5, 80, {UiString::AriesPosition, w.latitude, std::string("N"), w.latitude, std::string("W "),
                              UiString::AriesHeightAfterPosition, w.height}},
      // rise lines
      {"summary Sun", 5, 80, {UiString::SummarySunRise, w.hourMinute, UiString::SummaryTransitBetween, w.hourMinute,
                              UiString::SummarySetBetween, w.hourMinute}},
      {"summary Sun up", 5, 80, {UiString::SummarySunAboveAllDay, w.hourMinute}},
      {"summary Sun down", 5, 80, {UiString::SummarySunBelowAllDay, w.hourMinute}},
      {"summary Moon", 5, 80, {UiString::SummaryMoonRise, w.hourMinute, UiString::SummaryTransitBetween, w.hourMinute,
                               UiString::SummarySetBetween, w.hourMinute}},
      {"summary Moon up", 5, 80, {UiString::SummaryMoonAboveAllDay, w.hourMinute}},
      {"summary Moon down", 5, 80, {UiString::SummaryMoonBelowAllDay, w.hourMinute}},
      {"summary planet", 12, 80, {UiString::SummaryPlanetRise, w.hourMinute, UiString::SummaryTransitBetween,
                                  w.hourMinute, UiString::SummarySetBetween, w.hourMinute}},
      {"summary planet up", 12, 80, {UiString::SummaryPlanetAboveAllDay, w.hourMinute}},
      {"summary planet down", 12, 80, {UiString::SummaryPlanetBelowAllDay, w.hourMinute}},
      {"Sun screen twilight", 10, 80, {UiString::TwilightCivilLabel, std::string("23h59m-23h59m"),
                                       UiString::TwilightNauticalLabel, std::string("23h59m-23h59m")}},
      {"Sun screen twilight all night", 10, 80, {UiString::TwilightCivilLabel, UiString::TwilightAllNight,
                                                 UiString::TwilightNauticalLabel, UiString::TwilightAllNight}},
      {"Sun screen twilight none", 10, 80, {UiString::TwilightCivilLabel, UiString::TwilightNone,
                                            UiString::TwilightNauticalLabel, UiString::TwilightNone}},
      {"summary phase", 10, 80, {std::string("First Quarter: "), w.date, UiString::SummaryAt, w.hourMinute}},
      {"detail rise", 10, 80, {UiString::DetailZoneRise, w.hourMinute, UiString::SummaryTransitBetween, w.hourMinute,
                               UiString::SummarySetBetween, w.hourMinute}},
      {"detail up", 10, 80, {UiString::DetailAboveAllDay, w.hourMinute}},
      {"detail down", 10, 80, {UiString::DetailBelowAllDay, w.hourMinute}},
      {"Moon rise", 10, 80, {UiString::MoonZoneRise, w.hourMinute, UiString::MoonTransitBetween, w.hourMinute,
                             UiString::MoonSetBetween, w.hourMinute}},
      {"Moon up", 10, 80, {UiString::MoonZoneAboveAllDay, w.hourMinute}},
      // navigation blocks: the value before the next label's column
      {"Sun row 11", 5, 39, {UiString::SunHourAngleLabel, w.degreesMinutes}},
      {"planet row 11", 5, 39, {UiString::PlanetHourAngleLabel, w.degreesMinutes}},
      {"Sun row 11 Dec", 40, 80, {UiString::DeclinationLabel, w.degreesMinutes}},
      {"Sun row 12", 5, 39, {UiString::AzimuthLabel, w.degreesMinutes}},
      {"Sun row 12 SD", 40, 80, {UiString::SemidiameterLabel, w.degreesMinutes}},
      {"Sun row 13", 5, 30, {UiString::ComputedAltitudeLabel, w.degreesMinutes}},
      {"Sun row 13 Ha", 31, 80, {UiString::SunApparentAltitudeLabel, w.degreesMinutes}},
      {"planet row 13 Ha", 32, 80, {UiString::PlanetApparentAltitudeLabel, w.degreesMinutes}},
      {"row 14", 5, 80, {UiString::ParallaxLabel, w.degreesMinutes}},
      {"Moon row 11", 5, 35, {UiString::MoonHourAngleLabel, w.degreesMinutes}},
      {"Moon row 11 Dec", 36, 80, {UiString::MoonDeclinationLabel, w.degreesMinutes}},
      {"Moon row 12", 5, 80, {UiString::MoonParallaxLabel, w.degreesMinutes}},
      {"Moon row 13", 5, 80, {UiString::MoonSemidiameterLabel, w.degreesMinutes}},
      {"Moon row 14", 5, 80, {UiString::MoonAzimuthLabel, w.degreesMinutes}},
      {"Moon row 15", 5, 44, {UiString::MoonGeocentricAltitudeLabel, w.degreesMinutes}},
      {"Moon row 15 Ha", 45, 80, {UiString::MoonApparentAltitudeLabel, w.degreesMinutes}},
      {"Aries row 10", 1, 80, {UiString::AriesHourAngleLabel, w.degreesMinutes}},
      {"Aries row 13", 1, 80, {UiString::AriesSiderealTimeLabel, w.dms6}},
      {"Aries row 16", 9, 80, {UiString::AriesEquationOfTimeLabel, w.hms4}},
      // astronomy blocks
      {"Sun line 1", 1, 80, {UiString::SunPhysicalEphemerisLabel, formatPicture("   L0 = ###.##", 359.99),
                             formatPicture("       B0 = ##.##", -7.25),
                             formatPicture("       P = ##.###", -26.3)}},
      {"planet line 1", 1, 80, {UiString::HeliocentricLabel, w.dms5, std::string(", b = "), w.dms4,
                                formatPicture(", r = ##.######", 30.1)}},
      {"line 2", 1, 80, {UiString::GeocentricEclipticLabel, w.dms5, std::string(", b = "), w.dms4,
                         formatPicture(", \xEB = ##.######", 10.9)}},
      {"line 3", 1, 80, {UiString::LightTimeLabel, w.dms5, std::string(", b = "), w.dms4,
                         formatPicture(", \xEB = ##.######", 10.9)}},
      {"line 4", 1, 80, {UiString::GeocentricApparentLabel, w.hms6, std::string(", \xEB = "), w.dec5}},
      {"line 5", 1, 80, {UiString::MeanEquatorLabel, w.hms6, std::string(", \xEB = "), w.dec5}},
      {"line 6", 1, 80, {UiString::TopocentricLabel, w.hms5, std::string(",  \xEB = "), w.dec4}},
      {"line 7", 1, 80, {UiString::HorizontalLabel, w.dms4, std::string(",     h = "), w.dms4}},
      {"planet line 8", 1, 80, {UiString::PlanetRefractedAltitudeLabel, std::string("                     h  ="),
                                w.dms4}},
      {"planet line 8 below", 1, 80, {UiString::PlanetRefractedAltitudeLabel, UiString::BelowHorizon}},
      {"diameter", 1, 80, {UiString::ApparentDiameterLabel, w.dms5}},
      {"parallax", 1, 80, {UiString::PlanetParallaxLabel, w.dms5}},
      {"Moon row 9", 5, 80, {UiString::MoonApparentEclipticLabel, w.dms6, UiString::MoonLatitudeAfterLongitude,
                             w.dms6}},
      {"Moon line 1", 1, 80, {UiString::MoonHorizontalLabel, w.dms6, UiString::MoonAltitudeAfterAzimuth, w.dms6}},
      {"Moon line 2", 1, 80, {UiString::MoonRefractedAltitudeLabel, w.dms4}},
      {"Moon line 3", 1, 80, {UiString::MoonMeanPlaceLabel, w.hms5, UiString::DeclinationAfterRightAscension, w.dec6}},
      {"Moon line 4", 1, 80, {UiString::MoonGeocentricApparentLabel, w.hms5, UiString::DeclinationAfterRightAscension,
                              w.dec6}},
      {"Moon line 5", 1, 80, {UiString::MoonTopocentricLabel, w.hms5, UiString::DeclinationAfterRightAscension,
                              w.dec6}},
      {"Moon line 6", 1, 80, {UiString::MoonTopocentricDiameterLabel, w.dms5, UiString::MoonGeocentricDiameterLabel,
                              w.dms5}},
      {"Moon line 7", 1, 80, {UiString::MoonHorizontalParallaxLabel, w.dms6, UiString::MoonDistanceLabel,
                              formatPicture("######.#", 406720.0)}},
      {"Moon line 10", 1, 80, {UiString::MoonOpticalLibrationLabel, std::string("\" = "),
                               formatPicture("+##.###\xF8, b", -8.1), std::string("\""),
                               formatPicture(" = +##.###\xF8", -7.0)}},
      {"Moon line 11", 1, 80, {formatPicture(text(language, 74), -0.2), formatPicture(", b' = +##.###\xF8", 0.2)}},
      // star screen
      {"star row 9", 1, 80, {UiString::StarCataloguePlaceLabel, std::string(" \xE0 = "), w.hms7,
                             std::string(": \xEB = "), w.dec6}},
      {"star row 10", 1, 80, {UiString::StarMeanPlaceLabel, std::string(" \xE0 = "), w.hms7, std::string(": \xEB = "),
                              w.dec6}},
      {"star row 11", 1, 80, {formatPicture(text(language, 63), -650.0), std::string("\""),
                              formatPicture("      D\xEB = +##.###", -17.0), std::string("\"")}},
      {"star row 13", 1, 80, {UiString::StarApparentPlaceLabel, std::string(" \xE0 = "), w.hms7,
                              std::string(": \xEB = "), w.dec6}},
      {"star row 16", 1, 80, {UiString::StarComputedAltitudeLabel, w.degreesMinutes,
                              UiString::StarApparentAltitudeLabel, w.degreesMinutes}},
      {"star row 16 below", 1, 80, {UiString::StarComputedAltitudeLabel, w.degreesMinutes,
                                    UiString::BelowHorizonAfterAltitude}},
      // sight reduction
      {"sextant row 17 question", 5, 80, {UiString::SightSextantAltitudeQuestion, std::string("12.345")}},
      {"sextant row 18 question", 5, 49, {UiString::SightIndexErrorQuestion, std::string("12.3")}},
      {"sextant row 18 on or off", 50, 80, {UiString::SightOnOffArcQuestion, std::string("N")}},
      {"sextant row 19 question", 5, 80, {UiString::SightHeightOfEyeQuestion, formatPicture("######", 12.0),
                                          UiString::SightHeightClose, std::string("12.5")}},
      {"sextant row 20 question", 5, 80, {UiString::SightLimbQuestion, std::string("U")}},
      {"sextant row 17", 5, 80, {std::string("Hs = "), w.degreesMinutes, UiString::SightIndexErrorLabel,
                                 formatPicture("+##.#'", -12.5), UiString::SightRefractionLabel,
                                 formatPicture("-0\xF8##.#'", 34.5)}},
      {"sextant row 18 Moon", 1, 80, {formatPicture(text(language, 56), 32808.0), UiString::SightDipLabel,
                                      formatPicture("-0\xF8##.#'", 9.9), UiString::SightParallaxLabel,
                                      w.degreesMinutes}},
      {"sextant row 19", 5, 80, {UiString::SightObservedAltitudeLabel, w.degreesMinutes}},
      {"sextant row 21", 5, 80, {UiString::SightInterceptLabel, formatPicture("###.#", 999.9),
                                 UiString::SightAzimuthLabel, formatPicture("###.#\xF8 ", 359.9), UiString::SightAway}},
      {"sextant row 21 toward", 5, 80, {UiString::SightInterceptLabel, formatPicture("###.#", 999.9),
                                        UiString::SightAzimuthLabel, formatPicture("###.#\xF8 ", 359.9),
                                        UiString::SightToward}},
      // planet row 22, tides row 7
      {"tides row 7", 14, 80, {w.date, UiString::SummaryAt, w.hms4}},
      // entry form: text inside the box, columns 21 to 59
      {"time dialog row 12", 25, 59, {UiString::DialogCurrentValue, w.hms4}},
      {"time dialog row 13", 25, 59, {UiString::TimeDialogClock, std::string("12:34:56")}},
      {"time dialog row 15", 25, 59, {UiString::TimeDialogPrompt, typed}},
      {"date dialog row 12", 25, 59, {UiString::DialogCurrentValue, w.date}},
      {"date dialog row 13", 25, 59, {UiString::DateDialogClock, std::string("2026-12-22")}},
      {"date dialog row 15", 25, 59, {UiString::DateDialogPrompt, typed}},
      {"Julian day dialog row 12", 25, 59, {UiString::DialogCurrentValue, formatPicture("#######.###", 2461031.5)}},
      {"Julian day dialog row 13", 25, 59, {UiString::JulianDayDialogCalendarDate, w.date}},
      {"Julian day dialog row 15", 25, 59, {UiString::JulianDayDialogPrompt, typed}},
      {"position dialog row 12", 23, 59, {UiString::PositionDialogLatitude, w.latitude, std::string("S")}},
      {"position dialog row 13", 23, 59, {UiString::PositionDialogLongitude, w.latitude, std::string("E")}},
      {"position dialog row 14", 23, 59, {UiString::PositionDialogHeight, w.height}},
      {"position dialog latitude", 23, 59, {UiString::PositionDialogLatitudePrompt, typed}},
      {"position dialog longitude", 23, 59, {UiString::PositionDialogLongitudePrompt, typed}},
      {"position dialog height", 23, 59, {UiString::PositionDialogHeight, typed}},
      {"zone dialog row 12", 25, 59, {UiString::DialogCurrentValue, w.hms2}},
      {"zone dialog row 15", 25, 59, {UiString::ZoneDialogPrompt, typed}},
      // shell
      {"unlisted error", 10, 79, {std::string(" Error 999"), UiString::ErrorCarryOnSuffix}},
      {"illegal function call", 10, 80, {UiString::IllegalCallMessage, UiString::IllegalCallEnd}},
      {"notice of menu 4", 25, 59, {UiString::NotInThisVersion}},
      {"options row 12", 20, 61, {UiString::OptionsLanguage, std::string(8, ' '), std::string("<Fr>")}},
      {"options row 13", 20, 61, {UiString::OptionsHeightUnit, std::string(3, ' '), std::string("<M>")}},
      {"options row 14", 20, 61, {UiString::OptionsColour, std::string(5, ' '), std::string("<C>")}},
      {"options row 15", 20, 61, {UiString::OptionsAutoPrint, std::string(11, ' '), std::string("<O>")}},
      {"options row 16", 20, 61, {UiString::OptionsStart, std::string(8, ' '), std::string("<Y>")}},
  };
    // The check goes on after a failure, so one run lists all the rows that are too long, each
    // with the text it would show.
    for (const Row& row : rows) {
      const std::string shown = joined(tables_[static_cast<std::size_t>(language)], row.pieces);
      EXPECT_LE(row.column + static_cast<int>(shown.size()) - 1, row.lastColumn)
          << languageName(language) << " " << row.where << ": \"" << cp437::toUtf8(shown) << "\"";
    }
  }
}

// Repeats the placing arithmetic of the heading and the zone, and makes sure that the first ends
// before the second begins and that the zone itself still fits.
TEST_F(AstringCatalogue, DetailHeadingLeavesTheZoneItsColumn) {
  // UI 168, the variant word and UI 134 are centred on row 4; the zone is
  // printed at column 57 + the word's length (62 for a two-letter word).
  for (Language language : {kEnglish, kFrench}) {
    for (int word : {190, 204}) {
      // The three parts are joined as stored, without removing markers, so none of them may
      // contain one.
      const std::string heading = text(language, 168) + text(language, word) + text(language, 134);
      const int length = static_cast<int>(heading.size());
      // A heading of 40 characters starts at (80 - 40) / 2 - 1 = 19 and ends at 58. From 69
      // characters on the division would give less than 5, and the start is held at column 5.
      const int start = std::max(5, (80 - length) / 2 - 1);
      const int wordLength = static_cast<int>(text(language, word).size());
      // Two letters are a case of their own: the general rule would give 59, not 62. A five-letter
      // word comes to 62 by the rule.
      const int zoneColumn = wordLength == 2 ? 62 : 57 + wordLength;
      EXPECT_LT(start + length - 1, zoneColumn) << languageName(language) << " \"" << cp437::toUtf8(heading) << "\"";
      // The zone is allowed 9 columns, so it may start at 72 at the latest, which limits the
      // variant word to 15 letters.
      EXPECT_LE(zoneColumn + 9 - 1, kLastColumn) << languageName(language) << " zone after UI " << word;
    }
  }
}

TEST_F(AstringCatalogue, TideArgumentsEachTakeARow) {
  // The five labels and values are printed one after the other from row 12,
  // column 1, and wrap at column 80: each value must stand on the row after
  // the previous one, at the same column, and not be split by the wrap.
  const std::string value = formatPicture("###.#####\xF8", 359.99999);
  for (Language language : {kEnglish, kFrench}) {
    std::string flow;
    std::size_t row = 0;
    std::set<std::size_t> valueColumns;
    // The order of the numbers is the order of printing. It matters, because each position depends
    // on the length of everything before it.
    for (int label : {45, 43, 76, 41, 42}) {
      flow += text(language, label);
      // The length so far divided by 80 is the row, counted from 0, where the value's first
      // character falls.
      EXPECT_EQ(flow.size() / kLastColumn, row) << languageName(language) << " value after UI " << label;
      // The same for the value's last character. After a first label of 70 characters it is at (70
      // + 9) / 80 = 0, still on the row; after 71 it would be at 80 / 80 = 1 and the value would
      // be split.
      EXPECT_EQ((flow.size() + value.size() - 1) / kLastColumn, row) << languageName(language) << " UI " << label;
      // One row further at the same column means an advance of exactly 80. As a value takes 10,
      // every label after the first must be 70 characters long, blanks included.
      valueColumns.insert(flow.size() % kLastColumn);
      flow += value;
      ++row;
    }
    EXPECT_EQ(valueColumns.size(), 1u) << languageName(language);
  }
}

// The length has to be exactly 80, not at most 80: a shorter row would leave room for the next
// text to begin on row 15, and a longer one would push the last value onto row 16.
TEST_F(AstringCatalogue, StarNavigationValuesFillRow15AndGoOnOnRow16) {
  const Widths w = measureWidths();
  for (Language language : {kEnglish, kFrench}) {
    const std::string row15 = joined(tables_[static_cast<std::size_t>(language)],
                                     {UiString::StarNavigationLabel, UiString::StarHourAngleLabel, w.degreesMinutes,
                                      UiString::StarDeclinationLabel, w.degreesMinutes, UiString::StarAzimuthLabel,
                                      w.degreesMinutes});
    EXPECT_EQ(row15.size(), 80u) << languageName(language) << " \"" << cp437::toUtf8(row15) << "\"";
  }
}

TEST_F(AstringCatalogue, OptionValuesLineUpAndTheStatusTextCutsAtAWord) {
  for (Language language : {kEnglish, kFrench}) {
    // Each pair is a label's number and the blanks printed after it. The blanks repeat those of
    // the "options row" entries in the table of rows, so the two lists must be changed together.
    const std::vector<std::pair<int, int>> lines = {{213, 8}, {216, 3}, {230, 5}, {263, 11}, {264, 8}};
    std::set<std::size_t> valueColumns;
    // A label of 15 characters with 8 blanks and one of 20 with 3 both put the value after 23
    // columns. The set ends with one element when all five agree.
    for (const auto& [label, blanks] : lines) valueColumns.insert(text(language, label).size() + static_cast<std::size_t>(blanks));
    EXPECT_EQ(valueColumns.size(), 1u) << languageName(language);
    // The options box shows the first 17 characters of UI 164.
    const std::string& status = text(language, 164);
    // Character 17, counted from 0, is read below, so the text needs at least 18.
    ASSERT_GT(status.size(), 17u);
    // Bytes from 128 up are counted as letters, so that an accented letter of code page 437 is
    // seen as part of its word.
    auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 128; };
    // The cut falls between characters 16 and 17, counted from 0. It is accepted when at least one
    // of them is a blank or a punctuation mark, for then no word is broken.
    EXPECT_FALSE(inWord(status[16]) && inWord(status[17])) << languageName(language) << " \"" << cp437::toUtf8(status.substr(0, 17)) << "\"";
  }
}

TEST_F(AstringCatalogue, TextsNeedNoCharacterOutsideCodePage437AndNoStrayMarker) {
  for (Language language : {kEnglish, kFrench}) {
    for (int n = 1; n <= kUiStringCount; ++n) {
      const std::string& t = text(language, n);
      // The marker "^" belongs to the menus and pick lists only (UI strings
      // up to 40, and 94, 95 and 272, the navigation menu's sight plan, fix
      // and day's work; 294 to 298, the day's work's tools, and 343 to 347,
      // the bodies of its compass check).
      const bool pickListItem = (n >= 294 && n <= 298) || (n >= 343 && n <= 347);
      // A new text with a hot letter has to be added to these exceptions, or its marker is
      // reported as stray.
      if (n > 40 && n != 94 && n != 95 && n != 272 && !pickListItem) {
        EXPECT_EQ(t.find('^'), std::string::npos) << languageName(language) << " UI string " << n;
      }
      // Read as unsigned char on purpose: é is 130 in code page 437, but would be -126 in a signed
      // char and fail. What this rejects is a tab, a carriage return or another code below the
      // blank.
      for (unsigned char c : t) EXPECT_GE(c, 32) << languageName(language) << " UI string " << n << " holds a control character";
    }
  }
}

}  // namespace
