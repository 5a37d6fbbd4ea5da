#include "ui/windows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "platform/screen.h"
#include "ui/formatting.h"
#include "ui/shell_state.h"
#include "ui/screen_text.h"

namespace {

constexpr std::size_t kHeadingWidth = 70;
constexpr double kRadiansPerHour = 0.2617993877991494;  // pi / 12, hours of a zone to radians

// Code page 437 frame characters.
constexpr char kTopLeft = '\xC9';      // ╔
constexpr char kTopRight = '\xBB';     // ╗
constexpr char kBottomLeft = '\xC8';   // ╚
constexpr char kBottomRight = '\xBC';  // ╝
constexpr char kHorizontal = '\xCD';   // ═
constexpr char kVertical = '\xBA';     // ║
constexpr char kTitleOpen = '\xB9';    // ╣
constexpr char kTitleClose = '\xCC';   // ╠
constexpr char kFullBlock = '\xDB';    // █

struct SchemeEntry {
  int16 UiSettings::*field;
  int16 colour;
  int16 monochrome;
  int16 night;
};

// Every text colour on its background has a contrast of at least 4.5:1 in
// the xterm and in the VGA palette (the scheme test measures it). The
// colour scheme: light grey on blue, the header and status rows white on
// black, the menus black on light grey with their hot letters in blue and
// the chosen item yellow on black. The monochrome one: light grey on black,
// the menus black on light grey with their hot letters (and the chosen
// item) white on black. The night one, for the chart table at night: red
// on black and nothing else, the chosen item black on dark red; every
// colour a screen asks for is drawn in these (nightAttributes).
const SchemeEntry kColourSchemes[] = {
    {&UiSettings::normalForeground, colour::kLightGrey, colour::kLightGrey, colour::kLightRed},
    {&UiSettings::normalBackground, colour::kBlue, colour::kBlack, colour::kBlack},
    {&UiSettings::fieldBackground, colour::kBlack, colour::kLightGrey, colour::kBlack},
    {&UiSettings::bannerBackground, colour::kRed, colour::kLightGrey, colour::kBlack},
    {&UiSettings::statusBackground, colour::kBlack, colour::kBlack, colour::kBlack},
    {&UiSettings::fieldForeground, colour::kBrightWhite, colour::kBlack, colour::kLightRed},
    {&UiSettings::menuForeground, colour::kBlack, colour::kBlack, colour::kLightRed},
    {&UiSettings::menuBackground, colour::kLightGrey, colour::kLightGrey, colour::kBlack},
    {&UiSettings::alertForeground, colour::kYellow, colour::kBrightWhite, colour::kLightRed},
    {&UiSettings::selectionBackground, colour::kBlack, colour::kBlack, colour::kRed},
    {&UiSettings::boxForeground, colour::kBlue, colour::kBrightWhite, colour::kLightRed},
    {&UiSettings::boxBackground, colour::kLightGrey, colour::kBlack, colour::kBlack},
};

constexpr int kBlinkBit = 0x80;

// The night scheme's drawing of any colours: on a dark red background
// (the chosen item) black, on any other black, and there every foreground
// but black (a shadow) in the light red; blinking kept.
screen::AttributeMap nightAttributes() {
  screen::AttributeMap map{};
  for (int a = 0; a < static_cast<int>(map.size()); ++a) {
    const int foreground = a & 0x0F;
    const bool onRed = ((a >> 4) & 0x07) == colour::kRed;
    const int fg = onRed || foreground == colour::kBlack ? colour::kBlack : colour::kLightRed;
    const int bg = onRed ? colour::kRed : colour::kBlack;
    map[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(fg | (bg << 4) | (a & kBlinkBit));
  }
  return map;
}

// Nearest integer, halves to even (the default rounding mode).
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// ⌊(80 - length) / 2⌋ - 1, the centring column of a heading.
int centringColumn(std::size_t length) {
  double half = std::floor((kScreenColumns - static_cast<double>(length)) / 2.0);
  return static_cast<int>(half) - 1;
}

bool insideScreen(int row, int column) {
  return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
}

}  // namespace

void setNormalColours() { screen::setColours(uiSettings.normalForeground, uiSettings.normalBackground); }

void applyColourScheme(std::string& scheme) {
  if (scheme.empty()) scheme = "COL";
  const bool colourColumn = scheme == "COL";
  const bool night = scheme == kNightScheme;
  if (!(colourColumn && !isColourDisplay())) {
    for (const SchemeEntry& entry : kColourSchemes) {
      uiSettings.*entry.field = colourColumn ? entry.colour : night ? entry.night : entry.monochrome;
    }
  }
  if (night) screen::setAttributeMap(nightAttributes());
  else screen::clearAttributeMap();
  setNormalColours();
}

std::vector<std::pair<int, int>> schemeTextColours() {
  std::vector<std::pair<int, int>> asked = {
      {uiSettings.normalForeground, uiSettings.normalBackground},   // the screens' text
      {colour::kBrightWhite, uiSettings.normalBackground},             // headings, detail headers
      {colour::kLightGrey, uiSettings.normalBackground},         // the entry form's plain text
      {colour::kBrightWhite, uiSettings.statusBackground},             // header and status rows, messages
      {uiSettings.menuForeground, uiSettings.menuBackground},       // menu items, the title banner
      {uiSettings.boxForeground, uiSettings.boxBackground},         // hot letters, boxes, pick lists
      {uiSettings.alertForeground, uiSettings.selectionBackground}, // the chosen item
      {uiSettings.alertForeground, uiSettings.normalBackground},    // the summary's warning
      {uiSettings.fieldForeground, uiSettings.fieldBackground},     // the star grid's fields
  };
  // As they are drawn: through the scheme's attribute map.
  std::vector<std::pair<int, int>> drawn;
  for (const auto& [foreground, background] : asked) {
    const std::uint8_t attribute = screen::mappedAttribute(foreground, background);
    drawn.emplace_back(attribute & 0x0F, (attribute >> 4) & 0x07);
  }
  return drawn;
}

bool isColourDisplay() { return true; }

int displaySegment() { return isColourDisplay() ? 0xB800 : 0xB000; }

int regionBytes(int left, int right, int top, int bottom) {
  int width = std::max(0, right - left + 1);
  int height = std::max(0, bottom - top + 1);
  return width * height * 2;
}

void saveRegion(int left, int right, int top, int bottom, RegionBuffer& buffer, int /*segment*/) {
  buffer.assign(static_cast<std::size_t>(regionBytes(left, right, top, bottom)) + 1, 0);
  std::size_t i = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (insideScreen(row, column)) {
        Cell cell = screen::cellAt(row, column);
        buffer[i] = cell.character;
        buffer[i + 1] = cell.attribute;
      }
      i += 2;
    }
  }
}

void restoreRegion(int left, int right, int top, int bottom, const RegionBuffer& buffer,
                   int /*segment*/) {
  std::size_t needed = static_cast<std::size_t>(regionBytes(left, right, top, bottom));
  if (buffer.size() < needed) return;  // not a buffer of this rectangle
  std::size_t i = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (insideScreen(row, column)) {
        screen::setCell(row, column,
                        Cell{static_cast<std::uint8_t>(buffer[i]),
                             static_cast<std::uint8_t>(buffer[i + 1])});
      }
      i += 2;
    }
  }
}

void clearRows(int first, int last) {
  const std::string blanks(kScreenColumns, ' ');
  for (int row = std::max(first, 1); row <= std::min(last, kScreenRows); ++row) {
    putText(row, 1, blanks);
  }
}

void drawBox(float topArg, float leftArg, float bottomArg, float rightArg, int frameForeground,
             int frameBackground, int shadowColour, std::string& title) {
  const int top = roundHalfEven(topArg);
  const int left = roundHalfEven(leftArg);
  const int bottom = roundHalfEven(bottomArg);
  const int right = roundHalfEven(rightArg);
  const int height = bottom - top + 1;
  const int inner = std::max(0, right - left - 1);
  if (height < 1) return;

  screen::setColours(frameForeground, frameBackground);
  const std::string rule(static_cast<std::size_t>(inner), kHorizontal);
  const std::string blank(static_cast<std::size_t>(inner), ' ');
  for (int i = 1; i <= height; ++i) {
    std::string line;
    if (i == 1) {
      line = kTopLeft + rule + kTopRight;
    } else if (i == height) {
      line = kBottomLeft + rule + kBottomRight;
    } else {
      line = kVertical + blank + kVertical;
    }
    putText(top + i - 1, left, line);
  }

  screen::setColours(shadowColour, colour::kBlack);
  for (int row = top + 1; row <= bottom + 1; ++row) putText(row, right + 1, std::string(2, kFullBlock));
  putText(bottom + 1, left + 2, std::string(static_cast<std::size_t>(std::max(0, right - left)), kFullBlock));

  screen::setColours(frameForeground, frameBackground);
  if (!title.empty()) {
    if (title.front() != kTitleOpen) title.insert(title.begin(), kTitleOpen);
    if (title.back() != kTitleClose) title.push_back(kTitleClose);
    // Centred between the corners: the blank columns on the left are half
    // of those beside the title, the odd one going to the right.
    const int spare = std::max(0, inner - static_cast<int>(title.size()));
    putText(top, left + 1 + spare / 2, title);
  }
  screen::locate(std::clamp(top, 1, kScreenRows), std::clamp(left, 1, kScreenColumns));
}

void showHeading(std::string& text, int row) {
  const int column = std::max(centringColumn(text.size()), 5);

  if (text.empty() || text == shellState.titleLine) {
    screen::setColours(colour::kBrightWhite, uiSettings.statusBackground);
    clearRows(1, 2);
    putText(1, 12, uiText(UiString::HeaderText));
    putText(2, column, text);
    setNormalColours();
    return;
  }

  clearRows(row, row + 1);
  screen::setColours(colour::kBrightWhite, uiSettings.normalBackground);
  putText(row, column, text.substr(0, kHeadingWidth));
  if (text.size() > kHeadingWidth) {
    std::string rest = text.substr(kHeadingWidth);
    putText(row + 1, std::max(centringColumn(rest.size()), 1), rest);
  }
  setNormalColours();
}

void showZoneHeading(double zoneHours, int row) {
  clearRows(row, row + 1);
  screen::setColours(colour::kBrightWhite, uiSettings.normalBackground);
  screen::locate(row, 17);
  screen::print(uiText(UiString::SummaryZoneHeading));
  // A zone a hair below 0 h gets the "+" and is shown without a second sign.
  const bool plus = zoneHours > -0.0001;
  if (plus) screen::print("+");
  printTimeHms((plus ? std::fabs(zoneHours) : zoneHours) * kRadiansPerHour, zoneLevel(zoneHours));
  setNormalColours();
}
