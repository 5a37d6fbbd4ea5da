#include "ui/ui_strings.h"

#include "platform/datafiles.h"
#include "core/failure.h"
#include "ui/shell_state.h"

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

const char kStringFile[] = "ASTRING.TXT";

// Month abbreviations, element 0 "NIL"; code page 437 (0x82 is "é").
const std::array<const char*, 13> kEnglishMonths = {
    "NIL", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 13> kFrenchMonths = {
    "NIL", "jan", "f\x82v", "mar", "avr", "mai", "jun", "jul", "aou", "sep", "oct", "nov", "d\x82" "c"};

// Planet pick list labels in the order of the list, element 0 unused.
const std::array<const char*, kPlanetChoiceCount + 1> kEnglishPlanets = {
    "",          "  Venus",   "  Earth",  "  Mars",    "  Jupiter",
    "  Saturn",  "  Mercury", "  Uranus", "  Neptune", "  Pluto"};
const std::array<const char*, kPlanetChoiceCount + 1> kFrenchPlanets = {
    "",           "  V\x82nus",  "  Terre",  "  Mars",    "  Jupiter",
    "  Saturne",  "  Mercure",   "  Uranus", "  Neptune", "  Pluton"};

bool isFrench(int language) { return language == 1; }

// Moves past a line end (CR, and the LF after it) if one stands here;
// true when it did.
bool skipLineEnd(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] != kCarriageReturn) return false;
  ++pos;
  if (pos < text.size() && text[pos] == kLineFeed) ++pos;
  return true;
}

}  // namespace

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

UiStringTable parseUiStrings(std::string_view contents, int language) {
  UiStringTable table{};
  std::size_t pos = 0;
  if (isFrench(language)) readUiItem(contents, pos);
  for (int n = 1; n <= kUiStringCount; ++n) {
    table[n] = readUiItem(contents, pos);
    readUiItem(contents, pos);
    if (pos >= contents.size()) break;
  }
  return table;
}

void loadUiStrings(int language) {
  for (auto& text : state.uiStrings) text.clear();
  guardedStep([language] {
    std::string contents = readDataFile(kStringFile);
    state.uiStrings = parseUiStrings(contents, language);
  });
}

void readMonthNames(int language) {
  const auto& months = isFrench(language) ? kFrenchMonths : kEnglishMonths;
  for (std::size_t m = 0; m < months.size(); ++m) state.monthNames[m] = months[m];
}

void readPlanetNames(int language) {
  const auto& planets = isFrench(language) ? kFrenchPlanets : kEnglishPlanets;
  for (int i = 1; i <= kPlanetChoiceCount; ++i) shellState.planetChoices[i] = planets[i];
}
