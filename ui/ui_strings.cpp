/*
 * Turns the bytes of the string file into the table of one language: a UTF-8 source is converted
 * first, the form of the lines is checked, and the item reader then takes the texts out. The
 * start-up check and the load share the conversion and the check, one returning the fault as text,
 * the other running under guardedStep. Month and planet names come from the fixed tables here, not
 * from the file. Parsing and checking work on their arguments alone; the last three functions fill
 * uiSettings and shellState.
 */
#include "ui/ui_strings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "platform/datafiles.h"
#include "core/failure.h"
#include "ui/shell_state.h"

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Two lines for each text: 2 * 428 = 856.
constexpr int kFileLines = 2 * kUiStringCount;

// Month abbreviations, element 0 "NIL"; code page 437 (0x82 is "é", 0x83
// "â"... 0x96 "û"): the French ones as the French abbreviate them.
const std::array<const char*, 13> kEnglishMonths = {
    "NIL", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The last name is two literals because a hex escape takes in every hex digit after it: unsplit,
// the c of "c." would become part of \x82.
const std::array<const char*, 13> kFrenchMonths = {
    "NIL", "janv.", "f\x82vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\x96t", "sept.", "oct.", "nov.", "d\x82" "c."};

// Planet pick list labels in the order of the list, element 0 unused.
// With the hot-letter markers of the pick list, as the UI strings 32 to 40
// have them: the list filled from this table keeps its hot letters.
const std::array<const char*, kPlanetChoiceCount + 1> kEnglishPlanets = {
    "",           "  ^Venus",   "  ^Earth",  "  ^Mars",    "  ^Jupiter",
    "  ^Saturn",  "  Me^rcury", "  ^Uranus", "  ^Neptune", "  ^Pluto"};
// Hot letters differ within a list: here Mars answers to A and Mercure to C, while in the English
// list Mars has M and Mercury R.
const std::array<const char*, kPlanetChoiceCount + 1> kFrenchPlanets = {
    "",            "  ^V\x82nus",  "  ^Terre",  "  M^ars",    "  ^Jupiter",
    "  ^Saturne",  "  Mer^cure",   "  ^Uranus", "  ^Neptune", "  ^Pluton"};

bool isFrench(Language language) { return language == Language::French; }

// Moves past a line end (CR, and the LF after it) if one stands here;
// true when it did.
bool skipLineEnd(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] != kCarriageReturn) return false;
  ++pos;
  if (pos < text.size() && text[pos] == kLineFeed) ++pos;
  return true;
}

std::string lineLabel(int line) { return "line " + std::to_string(line) + ": "; }

// The form the two texts of a pair share, whatever the language.
struct TextForm {
  long hotLetters = 0;
  long pictureDigits = 0;
  bool empty = true;
  bool operator==(const TextForm&) const = default;
};

// Blanks and quotation marks do not count as text, so a line holding only "" is as empty as a bare
// one, and a quoted text can pair with an unquoted one.
TextForm formOf(std::string_view line) {
  TextForm form;
  for (char c : line) {
    if (c == '^') ++form.hotLetters;
    if (c == '#') ++form.pictureDigits;
    if (c != ' ' && c != '"') form.empty = false;
  }
  return form;
}

// The fault of one line of the file (without its line end), or nothing.
std::optional<std::string> lineProblem(std::string_view line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // The caller has cut off the closing CR LF, so a CR found here stands inside the text, where
    // readUiItem would end an unquoted item.
    if (c == kCarriageReturn) return std::string("a CR in the middle of the line");
    if (byte < 0x20 && c != '\t') {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", byte);
      return std::string("a control character (byte ") + code + ")";
    }
  }
  std::size_t first = line.find_first_not_of(" \t");
  if (first != std::string_view::npos && line[first] == kQuote) {
    std::size_t close = line.find(kQuote, first + 1);
    if (close == std::string_view::npos) return std::string("a quotation mark that is not closed");
    if (line.find_first_not_of(" \t", close + 1) != std::string_view::npos) {
      return std::string("text after the closing quotation mark");
    }
    return std::nullopt;
  }
  if (line.find(kComma) != std::string_view::npos) {
    return std::string("a comma outside quotation marks, which splits the text in two");
  }
  if (line.find(kQuote) != std::string_view::npos) {
    return std::string("a quotation mark inside a text that does not start with one");
  }
  return std::nullopt;
}

bool isUtf8Source(std::string_view bytes) { return bytes.substr(0, 2) == "#|"; }

}  // namespace

// An empty result does not mean the end of the contents; callers look at pos for that. CR is not
// among the characters skipped at the start, so an empty line still counts as an item and keeps
// the language pairs in step.
std::string readUiItem(std::string_view text, std::size_t& pos) {
  const std::size_t size = text.size();
  while (pos < size && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == kLineFeed)) ++pos;
  if (pos >= size) return {};

  if (text[pos] == kQuote) {
    ++pos;
    std::size_t close = text.find(kQuote, pos);
    if (close == std::string_view::npos) close = size;
    std::string item(text.substr(pos, close - pos));
    pos = close < size ? close + 1 : size;
    while (pos < size && (text[pos] == ' ' || text[pos] == kLineFeed)) ++pos;
    if (pos < size && text[pos] == kComma) {
      ++pos;
    } else {
      skipLineEnd(text, pos);
    }
    return item;
  }

  std::string item;
  while (pos < size) {
    char c = text[pos];
    if (c == kComma) {
      ++pos;
      break;
    }
    if (skipLineEnd(text, pos)) break;
    ++pos;
    if (c != kLineFeed) item += c;
  }
  while (!item.empty() && item.back() == ' ') item.pop_back();
  return item;
}

UiStringTable parseUiStrings(std::string_view contents, Language language) {
  UiStringTable table{};
  std::size_t pos = 0;
  // With items E1 F1 E2 F2, an English read keeps E1 and drops F1 in the first round; a French one
  // drops E1 here, then keeps F1 and drops E2, so one loop serves both. After the last French text
  // the second read finds the end and returns an empty item.
  if (isFrench(language)) readUiItem(contents, pos);
  for (int n = 1; n <= kUiStringCount; ++n) {
    table[n] = readUiItem(contents, pos);
    readUiItem(contents, pos);
    if (pos >= contents.size()) break;
  }
  return table;
}

std::optional<std::string> uiStringFileProblem(std::string_view contents) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find(kLineFeed, start);
    const int number = static_cast<int>(lines.size()) + 1;
    if (end == std::string_view::npos) {
      return lineLabel(number) + "the last line has no line end (CR LF)";
    }
    // The empty line is tested first: with end equal to start no character of this line stands
    // before the LF, and at the start of the file end - 1 would wrap.
    if (end == start || contents[end - 1] != kCarriageReturn) {
      return lineLabel(number) + "the line ends in LF alone; the file must have CR LF line ends";
    }
    std::string_view line = contents.substr(start, end - 1 - start);
    if (auto problem = lineProblem(line)) return lineLabel(number) + *problem;
    lines.push_back(line);
    start = end + 1;
  }
  // Pairs are compared before the lines are counted, so a lost line can be reported near its place
  // rather than as a wrong total alone. An odd last line has no partner and is left to the count.
  for (std::size_t n = 0; n + 1 < lines.size(); n += 2) {
    if (!(formOf(lines[n]) == formOf(lines[n + 1]))) {
      const int line = static_cast<int>(n) + 1;
      return "lines " + std::to_string(line) + " and " + std::to_string(line + 1) +
             " are not the English and French of one text (one has a hot letter ^, a number "
             "picture # or no text where the other has not): a line is missing or extra at or above line " +
             std::to_string(line + 1);
    }
  }
  if (lines.size() != static_cast<std::size_t>(kFileLines)) {
    return std::to_string(lines.size()) + " lines where " + std::to_string(kFileLines) +
           " are expected (each of the " + std::to_string(kUiStringCount) +
           " texts in English, then in French)";
  }
  return std::nullopt;
}

std::string uiStringFileContents(const std::string& bytes) {
  std::string contents = bytes;
  if (isUtf8Source(bytes)) {
    int badLine = 0;
    auto converted = cp437::fromUtf8Source(bytes, badLine);
    if (!converted) {
      raiseFileFailure(failure::kBadRecordNumber, kUiStringFileName,
                       lineLabel(badLine) +
                           "not UTF-8, or a character that code page 437 lacks (this is the UTF-8 source "
                           "of the file; the build's data directory holds the file the program reads)");
    }
    contents = *converted;
  }
  if (auto problem = uiStringFileProblem(contents)) {
    raiseFileFailure(failure::kBadRecordNumber, kUiStringFileName,
                     (isUtf8Source(bytes) ? "(UTF-8 source) " : "") + *problem);
  }
  return contents;
}

std::string uiStringFileStartupProblem() {
  const auto path = findDataFile(kUiStringFileName);
  if (!path) {
    std::string text = std::string("cannot find ") + kUiStringFileName + ", looked for";
    for (const std::string& place : dataFilePlaces(kUiStringFileName)) text += " " + place;
    return text + " (give --data DIR with the directory of the program's data files)";
  }
  try {
    // Run only for the failure it may raise; the contents are dropped, and loadUiStrings reads the
    // file anew.
    uiStringFileContents(readDataFile(kUiStringFileName));
  } catch (const RuntimeFailure& f) {
    std::string reason = f.code() == failure::kPathFileAccess ? "cannot be read" : f.detail();
    // Asks again for access to get the system's reason through errno; if access is granted now,
    // the plain "cannot be read" stays.
    if (f.code() == failure::kPathFileAccess && access(path->c_str(), R_OK) != 0) {
      reason = std::string("cannot be read: ") + std::strerror(errno);
    }
    return *path + ": " + reason;
  }
  return {};
}

void loadUiStrings(Language language) {
  for (auto& text : uiSettings.uiStrings) text.clear();
  guardedStep([language] {
    std::string contents = uiStringFileContents(readDataFile(kUiStringFileName));
    // The table is replaced as a whole after reading and checking have succeeded, so a failure
    // there leaves the texts cleared above.
    uiSettings.uiStrings = parseUiStrings(contents, language);
  });
}

// The language comes from the argument, and uiSettings.language is not written here or in the
// other two loaders: a full change of language takes that assignment and all three calls.
void readMonthNames(Language language) {
  const auto& months = isFrench(language) ? kFrenchMonths : kEnglishMonths;
  for (std::size_t m = 0; m < months.size(); ++m) uiSettings.monthNames[m] = months[m];
}

void readPlanetNames(Language language) {
  const auto& planets = isFrench(language) ? kFrenchPlanets : kEnglishPlanets;
  for (int i = 1; i <= kPlanetChoiceCount; ++i) shellState.planetChoices[i] = planets[i];
}
