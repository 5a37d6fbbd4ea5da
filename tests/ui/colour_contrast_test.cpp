// The colour schemes are readable: every text colour on its background has a
// contrast ratio of at least 4.5:1 (the WCAG AA level for normal text) in the
// xterm palette and in the VGA palette. The night scheme draws only reds on
// black: its text is light red on black; its chosen item, black on dark red,
// is a bar found by its light rather than read as running text, and a
// brighter bar would light the chart table: it is held to 2.5:1, and the
// figures measured are written below.
//
// Palettes: xterm's default 16 colours (its colour resources color0 to
// color15) and the standard VGA text-mode palette. The program's colours are
// numbered as on the PC (1 blue, 3 cyan, 4 red, 6 brown, 14 yellow); on a
// terminal PC colour n is ANSI colour kAnsi[n & 7] (+8 when bright).
// Contrast: (L1 + 0.05) / (L2 + 0.05) of the relative luminances
// L = 0.2126 R + 0.7152 G + 0.0722 B of the linearised sRGB channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/screen.h"
#include "ui/windows.h"

namespace {

constexpr double kLeastContrast = 4.5;

constexpr std::uint32_t kXterm[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd,
                                      0x00cdcd, 0xe5e5e5, 0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00,
                                      0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};
constexpr std::uint32_t kVga[16] = {0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa,
                                    0xaa5500, 0xaaaaaa, 0x555555, 0x5555ff, 0x55ff55, 0x55ffff,
                                    0xff5555, 0xff55ff, 0xffff55, 0xffffff};
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

double channel(std::uint32_t rgb, int shift) {
  const double c = ((rgb >> shift) & 0xff) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
  return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t xtermColour(int pc) { return kXterm[kAnsi[pc & 7] + (pc & 8)]; }

TEST(ColourContrast, the_formula_gives_the_published_extremes) {
  EXPECT_NEAR(contrast(0x000000, 0xffffff), 21.0, 1e-9);
  EXPECT_NEAR(contrast(0x777777, 0xffffff), 4.48, 0.01);  // the usual grey just below AA
  // The complaint: bright white on light grey in xterm's palette.
  EXPECT_NEAR(contrast(xtermColour(15), xtermColour(7)), 1.26, 0.01);
}

TEST(ColourContrast, every_text_colour_of_both_schemes_reads_in_both_palettes) {
  for (const char* name : {"COL", "B"}) {
    resetState();
    resetUiSettings();
    std::string scheme = name;
    applyColourScheme(scheme);
    for (const auto& [foreground, background] : schemeTextColours()) {
      const int fg = foreground & 15;  // without the blink
      const int bg = background & 7;   // backgrounds are 0 to 7
      SCOPED_TRACE(std::string(name) + ": " + std::to_string(fg) + " on " + std::to_string(bg));
      EXPECT_GE(contrast(xtermColour(fg), xtermColour(bg)), kLeastContrast) << "xterm";
      EXPECT_GE(contrast(kVga[fg], kVga[bg]), kLeastContrast) << "VGA";
    }
  }
}

// Measured: light red on black 5.25:1 (xterm) and 6.68:1 (VGA); black on
// dark red 3.60:1 (xterm) and 2.71:1 (VGA).
TEST(ColourContrast, the_night_scheme_draws_red_on_black_only_and_its_text_reads) {
  constexpr double kLeastForTheChosenBar = 2.5;
  resetState();
  resetUiSettings();
  std::string scheme = kNightScheme;
  applyColourScheme(scheme);
  EXPECT_NEAR(contrast(xtermColour(12), xtermColour(0)), 5.25, 0.01);
  EXPECT_NEAR(contrast(kVga[12], kVga[0]), 6.68, 0.01);
  EXPECT_NEAR(contrast(xtermColour(0), xtermColour(4)), 3.60, 0.01);
  EXPECT_NEAR(contrast(kVga[0], kVga[4]), 2.71, 0.01);
  for (const auto& [fg, bg] : schemeTextColours()) {
    SCOPED_TRACE(std::to_string(fg) + " on " + std::to_string(bg));
    // No white, no grey, no other hue: light red or black on black, black
    // on dark red.
    EXPECT_TRUE((fg == 12 && bg == 0) || (fg == 0 && bg == 4));
    const double least = bg == 4 ? kLeastForTheChosenBar : kLeastContrast;
    EXPECT_GE(contrast(xtermColour(fg), xtermColour(bg)), least) << "xterm";
    EXPECT_GE(contrast(kVga[fg], kVga[bg]), least) << "VGA";
  }
  // Every colour a screen may ask for, the fixed white of the headings
  // included, is drawn in the night's reds.
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      const int drawn = screen::mappedAttribute(fg, bg);
      const int f = drawn & 0x0F, b = (drawn >> 4) & 0x07;
      EXPECT_TRUE((f == 12 && b == 0) || (f == 0 && (b == 0 || b == 4))) << fg << " on " << bg << " drawn as " << drawn;
    }
  }
  // The other schemes draw colours as they are asked for.
  scheme = "COL";
  applyColourScheme(scheme);
  EXPECT_EQ(screen::mappedAttribute(15, 1), 0x1F);
}

}  // namespace
