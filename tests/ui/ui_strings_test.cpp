// The item reader of the UI string file, the English and French tables it
// gives, the load through the data files, and the fixed month and planet
// tables.
#include "ui/ui_strings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/failure.h"
#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "support/ui_text.h"
#include "ui/shell_state.h"

namespace {

// One file content and the texts it must give. The name becomes part of the test's name, so it has
// to be unique and free of blanks.
struct ParseCase {
  const char* name;
  std::string contents;
  Language language;
  // Entry i is compared with table[i + 1]. A closing "" states that nothing was read for that
  // string; strings past the end of the list are not checked.
  std::vector<std::string> firstTexts;  // UI strings 1, 2, ... expected
};

// Items count from the start of the file, the odd ones English and the even ones French, whatever
// lines they stand on. So "a,b", "c", "d" are four items: English gets a and c, French b and d. In
// the same way "ab"cd followed by x gives ab, cd, x, and English string 2 is x. A last item
// without a partner still counts for English but gives French nothing.
const ParseCase kParseCases[] = {
    {"pairs_english", "A\r\nA-fr\r\nB\r\nB-fr\r\n", Language::English, {"A", "B", ""}},
    {"pairs_french", "A\r\nA-fr\r\nB\r\nB-fr\r\n", Language::French, {"A-fr", "B-fr", ""}},
    {"any_other_language_is_english", "A\r\nA-fr\r\n", static_cast<Language>(7), {"A"}},
    {"quoted_keeps_commas_and_blanks", "\"  a, b \"\r\nx\r\nc\r\n", Language::English, {"  a, b ", "c"}},
    {"blanks_and_tabs_ahead_skipped", " \t abc  \r\nx\r\n\tdef\r\n", Language::English, {"abc", "def"}},
    {"unquoted_comma_splits_and_shifts_english", "a,b\r\nc\r\nd\r\n", Language::English, {"a", "c"}},
    {"unquoted_comma_splits_and_shifts_french", "a,b\r\nc\r\nd\r\n", Language::French, {"b", "d"}},
    {"empty_line_keeps_pairing", "\r\nfr1\r\nE2\r\nfr2\r\n", Language::English, {"", "E2"}},
    {"blank_only_line_is_empty", "   \r\nfr1\r\nE2\r\n", Language::English, {"", "E2"}},
    {"two_quotes_are_empty", "\"\"\r\nfr1\r\nE2\r\n", Language::English, {"", "E2"}},
    {"lone_line_feed_runs_lines_together", "ab\ncd\r\nfr\r\nE2\r\n", Language::English, {"abcd", "E2"}},
    {"lone_line_feeds_between_items_skipped", "a\r\n\n\nb\r\nc\r\n", Language::English, {"a", "c"}},
    {"carriage_return_alone_ends_a_line", "a\rb\rc\rd\r", Language::English, {"a", "c"}},
    {"blanks_then_comma_after_closing_quote", "\"x\"  ,y\r\nz\r\n", Language::French, {"y"}},
    {"text_after_closing_quote_starts_next_item", "\"ab\"cd\r\nx\r\n", Language::English, {"ab", "x"}},
    {"quoted_item_spans_line_ends_exactly", "\"a\r\nb\"\r\nfr\r\nE2\r\n", Language::English, {"a\r\nb", "E2"}},
    {"unclosed_quote_takes_the_rest", "\"abc\r\nx\r\n", Language::English, {"abc\r\nx\r\n", ""}},
    {"file_that_ends_early", "a\r\nb\r\nc", Language::English, {"a", "c", ""}},
    {"french_odd_item_count_drops_first_and_pairs_rest", "a\r\nb\r\nc\r\n", Language::French, {"b", ""}},
    {"empty_file", "", Language::English, {"", ""}},
    {"code_page_437_bytes_kept", "caf\x82\r\n\x82t\x82\r\n", Language::French, {"\x82t\x82"}},
};

class ParseUiStrings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUiStrings, gives_the_texts) {
  const ParseCase& c = GetParam();
  UiStringTable table = parseUiStrings(c.contents, c.language);
  for (std::size_t i = 0; i < c.firstTexts.size(); ++i) {
    EXPECT_EQ(table[i + 1], c.firstTexts[i]) << "UI string " << i + 1;
  }
  // The strings are numbered from 1, so entry 0 stays empty whatever the file holds.
  EXPECT_EQ(table[0], "");
}

INSTANTIATE_TEST_SUITE_P(shell, ParseUiStrings, ::testing::ValuesIn(kParseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ui_strings, reading_stops_after_the_last_pair) {
  std::string contents;
  // Eight pairs more than there are strings: the last string must keep its own pair and not take a
  // later one. The number in each text shows which pair was taken.
  for (int n = 1; n <= kUiStringCount + 8; ++n) {
    contents += "E" + std::to_string(n) + "\r\nF" + std::to_string(n) + "\r\n";
  }
  UiStringTable english = parseUiStrings(contents, Language::English);
  UiStringTable french = parseUiStrings(contents, Language::French);
  EXPECT_EQ(english[1], "E1");
  const std::string last = std::to_string(kUiStringCount);
  EXPECT_EQ(english[kUiStringCount], "E" + last);
  EXPECT_EQ(french[kUiStringCount], "F" + last);
}

TEST(ui_strings, any_bytes_give_a_table_and_the_reader_always_moves_on) {
  // Random contents drawn from the bytes the rules care about: every read
  // ends inside the contents, moves on unless at the end, and no text is
  // longer than the contents.
  std::mt19937 generator(20261222);
  // Quotes stand here three times and commas and blanks twice, so that they are drawn more often:
  // a quote comes up 3 times in 14. The generator has a fixed seed, so a failing round comes back
  // on the next run.
  const std::string alphabet = "\"\"\",,\r\n\t  ab\x82\xCD";
  for (int round = 0; round < 2000; ++round) {
    // The length is 0 to 63, so empty contents are drawn too.
    std::string contents(generator() % 64, ' ');
    for (char& c : contents) c = alphabet[generator() % alphabet.size()];
    std::size_t pos = 0;
    while (pos < contents.size()) {
      std::size_t before = pos;
      std::string item = readUiItem(contents, pos);
      // This has to end the test at once: a read that did not move on would keep the loop running
      // for ever.
      ASSERT_GT(pos, before) << "stuck in: " << contents;
      ASSERT_LE(pos, contents.size());
      ASSERT_LE(item.size(), contents.size());
    }
    for (Language language : {Language::English, Language::French}) {
      UiStringTable table = parseUiStrings(contents, language);
      // An item is cut out of the contents and never grows, so their length bounds each text, also
      // for strings that got no item.
      for (const std::string& text : table) ASSERT_LE(text.size(), contents.size());
    }
  }
}

TEST(ui_strings, item_reader_moves_past_the_line_end) {
  // The four items end in four ways: at a comma, at a line end, at a closing quote with a blank
  // and a line end after it, and at the end of the contents.
  const std::string text = "one, two\r\n\"three\" \r\nfour";
  std::size_t pos = 0;
  EXPECT_EQ(readUiItem(text, pos), "one");
  EXPECT_EQ(readUiItem(text, pos), "two");
  // The blank and the line end behind the closing quote belong to this read; if they were left,
  // the next one would give an empty item instead of "four".
  EXPECT_EQ(readUiItem(text, pos), "three");
  EXPECT_EQ(readUiItem(text, pos), "four");
  EXPECT_EQ(pos, text.size());
  // At the end a read gives an empty item and leaves the position alone, so a caller that loops
  // has to compare the position with the size.
  EXPECT_EQ(readUiItem(text, pos), "");
  EXPECT_EQ(pos, text.size());
}

class LoadUiStrings : public ::testing::Test {
 protected:
  void SetUp() override { resetState(); resetUiSettings(); }
  void TearDown() override {
    // The handler of the missing-file test holds a reference to that test's local vector, so it
    // must be gone before another test can report a failure.
    installFailureHandler(nullptr);
    // The directory outlasts the test that set it; the shipped-file test sets none and relies on
    // the default being back.
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    resetState();
    resetUiSettings();
  }
};

TEST_F(LoadUiStrings, fills_the_table_from_the_data_directory) {
  setDataDirectory(TOLMERA_TEST_FIXTURES "/shell");
  // A text from before the load, to show that loading empties a string the file gives no text for
  // instead of leaving the old one.
  setUiText(UiString::SightAway, "left over");
  loadUiStrings(Language::English);
  EXPECT_EQ(uiText(UiString::MenuInput), "^Input");
  // The comma survives because the item is quoted in the file; without quotes it would split the
  // item and shift the strings after it.
  EXPECT_EQ(uiText(UiString::MenuNavigation), "Two, quoted");
  EXPECT_EQ(uiText(UiString::MenuAstronomy), "");
  EXPECT_EQ(uiText(UiString::MenuTools), "Four");
  EXPECT_EQ(uiText(UiString::SightAway), "");
  loadUiStrings(Language::French);
  EXPECT_EQ(uiText(UiString::MenuInput), "^Saisie");
  EXPECT_EQ(uiText(UiString::MenuNavigation), "Deux, entre guillemets");
  EXPECT_EQ(uiText(UiString::MenuTools), "Quatre");
}

TEST_F(LoadUiStrings, missing_file_goes_to_the_handler_and_leaves_texts_empty) {
  setDataDirectory(TOLMERA_TEST_FIXTURES "/shell/no-such-directory");
  std::vector<int> codes;
  installFailureHandler([&codes](const RuntimeFailure& f) {
    codes.push_back(f.code());
    // Skip lets loadUiStrings return normally, so the texts can be looked at afterwards. The
    // recorded codes also show that the failure is reported just once.
    return FailureAction::Skip;
  });
  // An old text must not outlive a failed load: the table is emptied although nothing could be
  // read.
  setUiText(UiString::MenuInput, "old");
  loadUiStrings(Language::English);
  EXPECT_EQ(codes, std::vector<int>{failure::kFileNotFound});
  for (int n = 1; n <= kUiStringCount; ++n) EXPECT_EQ(uiSettings.uiStrings[n], "") << n;
}

TEST_F(LoadUiStrings, shipped_file_holds_menu_titles_in_both_languages) {
  loadUiStrings(Language::English);
  EXPECT_EQ(uiText(UiString::MenuInput), "^Input");
  EXPECT_EQ(uiText(UiString::MenuQuit), "^Quit");
  loadUiStrings(Language::French);
  EXPECT_EQ(uiText(UiString::MenuInput), "^Saisie");
  EXPECT_EQ(uiText(UiString::MenuAstronomy), "As^tronomie");
}

TEST(ui_strings, month_names_in_both_languages) {
  resetState();
  resetUiSettings();
  readMonthNames(Language::English);
  // The index is the month's number, so entry 0 only fills the place before January and is the
  // same in both languages.
  EXPECT_EQ(uiSettings.monthNames[0], "NIL");
  EXPECT_EQ(uiSettings.monthNames[1], "Jan");
  EXPECT_EQ(uiSettings.monthNames[12], "Dec");
  readMonthNames(Language::French);
  EXPECT_EQ(uiSettings.monthNames[0], "NIL");
  // As the French abbreviate them (code page 437).
  EXPECT_EQ(uiSettings.monthNames[2], "f\x82vr.");
  EXPECT_EQ(uiSettings.monthNames[3], "mars");
  EXPECT_EQ(uiSettings.monthNames[6], "juin");
  EXPECT_EQ(uiSettings.monthNames[7], "juil.");
  EXPECT_EQ(uiSettings.monthNames[8], "ao\x96t");
  // The literal is in two parts because c is a hexadecimal digit: written as one, the escape would
  // run on and take it in. The t after \x96 is no such digit, so "août" needs no split.
  EXPECT_EQ(uiSettings.monthNames[12], "d\x82" "c.");
  resetState();
  resetUiSettings();
}

// The planet names keep the pick list's hot-letter markers, the same as the
// UI strings 32 to 40 of the language, so that the list refilled from them
// (menu 3, item 5) still takes its hot letters.
TEST(ui_strings, planet_names_in_both_languages) {
  // The planet list lives in the shell state, which has a reset of its own beside the two used by
  // the other tests.
  resetShellState();
  readPlanetNames(Language::English);
  EXPECT_EQ(shellState.planetChoices[1], "  ^Venus");
  // The index is the place in the pick list, not the order from the Sun: Venus is 1, the Earth 2
  // and Mercury 6.
  EXPECT_EQ(shellState.planetChoices[6], "  Me^rcury");
  EXPECT_EQ(shellState.planetChoices[9], "  ^Pluto");
  readPlanetNames(Language::French);
  EXPECT_EQ(shellState.planetChoices[1], "  ^V\x82nus");
  EXPECT_EQ(shellState.planetChoices[2], "  ^Terre");
  EXPECT_EQ(shellState.planetChoices[3], "  M^ars");
  EXPECT_EQ(shellState.planetChoices[5], "  ^Saturne");
  EXPECT_EQ(shellState.planetChoices[9], "  ^Pluton");
  for (Language language : {Language::English, Language::French}) {
    loadUiStrings(language);
    readPlanetNames(language);
    for (int i = 1; i <= kPlanetChoiceCount; ++i) {
      // Entry i belongs to the string i - 1 places after Venus: 1 is string 32 itself and 9 is
      // string 40. The names are kept apart from the string file, so a change to one of them has
      // to be made in both.
      EXPECT_EQ(shellState.planetChoices[static_cast<std::size_t>(i)],
                uiText(uiStringAfter(UiString::PlanetVenus, i - 1)))
          << static_cast<int>(language) << " " << i;
    }
  }
  resetState();
  resetUiSettings();
  resetShellState();
}

}  // namespace

// The checks of the file as it is read: the shipped file passes; each kind
// of damage is named with its line.
namespace file_checks {

// Binary mode keeps the CR LF pairs as they are; a text mode that turns them into LF would make
// the line-end checks fail on a good file.
std::string shippedFile() {
  std::ifstream in(std::string(TOLMERA_DEFAULT_DATA_DIR) + "/ASTRING.TXT", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string withoutLine(const std::string& file, int line) {
  std::size_t start = 0;
  for (int n = 1; n < line; ++n) start = file.find('\n', start) + 1;
  const std::size_t end = file.find('\n', start) + 1;
  return file.substr(0, start) + file.substr(end);
}

std::string withoutCarriageReturns(std::string file) {
  std::erase(file, '\r');
  return file;
}

// The place must lie inside the file. The callers take it from find, so the text they look for has
// to be in the shipped file.
std::string withByte(std::string file, std::size_t at, char byte) {
  file[at] = byte;
  return file;
}

struct DamageCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; each gets the file
  // whole and returns a damaged copy, which leaves the shipped text intact for the next case.
  std::string (*damage)(const std::string&);
  // A std::string and not a plain literal, because some of the texts are put together from
  // kUiStringCount.
  std::string problem;  // the start of the text that names it
};

const DamageCase kDamageCases[] = {
    {"lf_line_ends", [](const std::string& f) { return withoutCarriageReturns(f); },
     "line 1: the line ends in LF alone; the file must have CR LF line ends"},
    // Line 100 is the French of string 50; its loss pairs line 101 (English
    // of 51) with line 102 of the damaged file (English of 52): the first
    // pair unlike in form is reported, near the place of the loss.
    {"one_line_deleted", [](const std::string& f) { return withoutLine(f, 100); }, "lines 109 and 110 are not"},
    {"last_line_deleted", [](const std::string& f) { return withoutLine(f, 2 * kUiStringCount); },
     std::to_string(2 * kUiStringCount - 1) + " lines where " + std::to_string(2 * kUiStringCount) + " are expected"},
    {"comma_flipped_in", [](const std::string& f) { return withByte(f, f.find("^Navigation"), ','); },
     "line 3: a comma outside quotation marks"},
    {"control_byte_flipped_in", [](const std::string& f) { return withByte(f, f.find("^Navigation") + 2, '\x01'); },
     "line 3: a control character (byte 0x01)"},
    {"quote_not_closed", [](const std::string& f) { return withByte(f, f.find("  ^Venus\"") + 8, ' '); },
     "line 63: a quotation mark that is not closed"},
    {"no_last_line_end", [](const std::string& f) { return f.substr(0, f.size() - 2); },
     "line " + std::to_string(2 * kUiStringCount) + ": the last line has no line end"},
};

TEST(UiStringFileChecks, the_shipped_file_passes) { EXPECT_EQ(uiStringFileProblem(shippedFile()), std::nullopt); }

TEST(UiStringFileChecks, each_damage_is_named_with_its_line) {
  const std::string shipped = shippedFile();
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    const auto problem = uiStringFileProblem(c.damage(shipped));
    ASSERT_TRUE(problem.has_value());
    // A search backwards from position 0 can match only there, so 0 means that the text starts
    // with the expected words; what follows them is left open.
    EXPECT_EQ(problem->rfind(c.problem, 0), 0u) << *problem;
  }
}

TEST(UiStringFileChecks, the_utf8_source_reads_as_the_built_file) {
  std::ifstream in(std::string(TOLMERA_SOURCE_DIR) + "/data/text/ASTRING.TXT", std::ios::binary);
  std::ostringstream source;
  source << in.rdbuf();
  // The comparison is byte for byte, so a built file that was not made again after a change to the
  // source fails here.
  EXPECT_EQ(uiStringFileContents(source.str()), shippedFile());
}

TEST(UiStringFileChecks, a_damaged_source_is_refused_naming_its_line) {
  std::ifstream in(std::string(TOLMERA_SOURCE_DIR) + "/data/text/ASTRING.TXT", std::ios::binary);
  std::ostringstream source;
  source << in.rdbuf();
  std::string text = source.str();
  const std::size_t second = text.find('\n') + 1;
  text.insert(second, "\xE2\x82\xAC\n");  // the euro sign: not in code page 437, on line 2
  try {
    uiStringFileContents(text);
    // Reached only if nothing was thrown. FAIL returns from the test and throws no RuntimeFailure,
    // so the handler below does not take it for the expected refusal.
    FAIL() << "accepted";
  } catch (const RuntimeFailure& f) {
    EXPECT_EQ(f.code(), failure::kBadRecordNumber);
    EXPECT_EQ(f.file(), "ASTRING.TXT");
    EXPECT_EQ(f.detail().rfind("line 2: not UTF-8", 0), 0u) << f.detail();
  }
}

}  // namespace file_checks
