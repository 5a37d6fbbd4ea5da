/*
 * Paints the start-up screen and holds it until the key prompt returns. showTitleScreen narrows
 * the screen first, because the logo and the banner box are both placed by absolute row and column
 * for that width. It paints the logo, then the box under it, then the prompt line, and widens and
 * clears the screen after the wait. The colours are shared screen state: each painter sets its own
 * and leaves them set, so the next step has to choose again.
 */
#include "shell/title_screen.h"

#include <cstddef>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"

namespace {

constexpr int kTitleColumns = 40;

// The logo, rows 2 to 12 of the 40-column screen: "#" is a block (a blank on
// the banner colour), every other character is printed in the normal colours
// and a space leaves the cell as cleared. The word in block letters stands on
// a sea horizon under a few stars.
const char* const kLogo[] = {
    "      *                  .        *     ",
    "  .        +                  .         ",
    "     ### ### #   #   # ### ##   #       ",
    "      #  # # #   ## ## #   # # # #      ",
    "      #  # # #   # # # ##  ##  ###      ",
    "      #  # # #   #   # #   # # # #      ",
    "      #  ### ### #   # ### # # # #      ",
    "                                        ",
    "       ALMANAC * SIGHT REDUCTION        ",
    "                                        ",
    "  ####################################  ",
};
// The table sets the row count: 11 strings from row 2 end on row 12, just above the banner's first
// row, 13. A twelfth string would be partly painted over by the box, which is drawn later.
constexpr std::size_t kLogoRows = sizeof kLogo / sizeof kLogo[0];
constexpr int kLogoFirstRow = 2;

// With its two side bars the box is 27 cells wide, columns 7 to 33 of 40.
constexpr int kBannerLeft = 7;
constexpr int kBannerInner = 25;

void drawLogo() {
  for (std::size_t i = 0; i < kLogoRows; ++i) {
    const int row = kLogoFirstRow + static_cast<int>(i);
    const std::string line = kLogo[i];
    for (std::size_t c = 0; c < line.size() && c < static_cast<std::size_t>(kTitleColumns); ++c) {
      if (line[c] == ' ') continue;
      // Skipped spaces print nothing and so do not move the cursor; each printed cell is therefore
      // placed by itself. Columns count from 1, the string index from 0.
      screen::locate(row, static_cast<int>(c) + 1);
      if (line[c] == '#') {
        screen::setColours(uiSettings.normalForeground, uiSettings.bannerBackground);
        screen::printCharacter(' ');
      } else {
        screen::setColours(uiSettings.normalForeground, uiSettings.normalBackground);
        screen::printCharacter(static_cast<std::uint8_t>(line[c]));
      }
    }
  }
}

// The text centred in the banner's 25 inner cells, cut when longer.
std::string centredInBanner(const std::string& text) {
  // Cutting first keeps the unsigned subtraction below from wrapping round. The 13 characters of
  // the title give (25 - 13) / 2 = 6 blanks on the left; when the remainder is odd, the extra
  // blank falls on the right.
  const std::string cut = text.substr(0, kBannerInner);
  const std::size_t left = (kBannerInner - cut.size()) / 2;
  std::string inner(static_cast<std::size_t>(kBannerInner), ' ');
  inner.replace(left, cut.size(), cut);
  return inner;
}

void drawBanner() {
  const std::string vertical = "\xBA";
  const std::string horizontal(static_cast<std::size_t>(kBannerInner), '\xCD');
  screen::setColours(uiSettings.menuForeground, uiSettings.menuBackground);
  screen::locate(13, kBannerLeft);
  screen::print("\xC9" + horizontal + "\xBB");
  screen::locate(14, kBannerLeft);
  screen::print(vertical + centredInBanner(kProgramTitle) + vertical);
  screen::locate(15, kBannerLeft);
  screen::print(vertical + std::string(static_cast<std::size_t>(kBannerInner), ' ') + vertical);
  screen::locate(16, kBannerLeft);
  screen::print(vertical + centredInBanner(versionLine()) + vertical);
  screen::locate(17, kBannerLeft);
  screen::print("\xC8" + horizontal + "\xBC");
}

}  // namespace

std::string versionLine() { return std::string("Version ") + TOLMERA_VERSION; }

void showTitleScreen() {
  screen::showCursor(false);
  screen::setColours(uiSettings.normalForeground, uiSettings.normalBackground);
  screen::setColumns(kTitleColumns);
  drawLogo();
  drawBanner();
  // The banner leaves the menu colours set; the prompt is to stand in the normal ones.
  screen::setColours(uiSettings.normalForeground, uiSettings.normalBackground);
  screen::locate(23, 5);
  screen::print(uiText(UiString::TitlePressKey));
  runKeyPrompt();
  screen::setColumns(kScreenColumns);
  screen::clear();
}
