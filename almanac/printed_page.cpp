/*
 * Lays the printed almanac's pages out as plain text on a character grid. pagesText joins the
 * pages; for each one pageTextLines flattens every stack with stackLines, then pastes the stacks
 * together row by row at their columns, under a head sized by pageColumns. Widths are measured
 * with displayWidth, not in bytes. Block widths are taken from TextBlock::width as set beforehand,
 * for instance by fitWidth.
 */
#include "almanac/printed_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The lines of a stack: its blocks one under the other with a blank line
// between them.
std::vector<std::string> stackLines(const PageStack& stack) {
  std::vector<std::string> lines;
  for (std::size_t b = 0; b < stack.blocks.size(); ++b) {
    if (b > 0) lines.emplace_back();
    for (const std::string& line : stack.blocks[b].lines) lines.push_back(line == kHalfLineGap ? "" : line);
  }
  return lines;
}

int stackWidth(const PageStack& stack) {
  int width = 0;
  // Trusts the stored width: lines changed after fitWidth do not count until it runs again.
  for (const TextBlock& b : stack.blocks) width = std::max(width, b.width);
  return width;
}

}  // namespace

int pageColumns(const PrintedPage& page) {
  int columns = displayWidth(page.runningHead);
  // A stack at column 40 whose widest block is 30 makes the page at least 70 columns wide.
  for (const PageStack& s : page.stacks) columns = std::max(columns, s.column + stackWidth(s));
  return columns;
}

std::vector<std::string> pageTextLines(const PrintedPage& page) {
  const int columns = pageColumns(page);
  std::vector<std::string> out;
  const std::string number = page.number > 0 ? std::to_string(page.number) : "";
  // The number at the outer corner, the head centred between the corners.
  const int corner = number.empty() ? 0 : static_cast<int>(number.size()) + 2;
  // The corner's width is taken off both sides so that the head stays centred. Page 12 on 80
  // columns has corners of 4 and leaves 72 for the head; a longer head is not cut.
  const std::string middle = centred(page.runningHead, std::max(0, columns - 2 * corner));
  std::string head = page.leftHand ? padRight(number, corner) + middle
                                   : std::string(static_cast<std::size_t>(corner), ' ') + padRight(middle, columns - 2 * corner) + padLeft(number, corner);
  // On a line of spaces the search gives npos, and npos + 1 wraps to 0, so the whole line is
  // erased.
  head.erase(head.find_last_not_of(' ') + 1);
  out.push_back(head);
  out.emplace_back();
  std::vector<std::vector<std::string>> stacks;
  std::size_t rows = 0;
  for (const PageStack& s : page.stacks) {
    stacks.push_back(stackLines(s));
    rows = std::max(rows, stacks.back().size());
  }
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line;
    for (std::size_t s = 0; s < stacks.size(); ++s) {
      if (r >= stacks[s].size() || stacks[s][r].empty()) continue;
      // Stacks must come in order from left to right: padRight only lengthens, so a row already
      // past this column gets the next text directly at its end.
      line = padRight(line, page.stacks[s].column);
      line += stacks[s][r];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

std::string pagesText(const std::vector<PrintedPage>& pages) {
  int widest = 0;
  for (const PrintedPage& p : pages) widest = std::max(widest, pageColumns(p));
  std::string out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) out += "\n" + std::string(static_cast<std::size_t>(std::min(widest, kAlmanacPageWidth)), '=') + "\n\n";
    for (const std::string& line : pageTextLines(pages[i])) out += line + "\n";
  }
  return out;
}

std::string padRight(const std::string& text, int width) {
  const int w = displayWidth(text);
  return w >= width ? text : text + std::string(static_cast<std::size_t>(width - w), ' ');
}

std::string padLeft(const std::string& text, int width) {
  const int w = displayWidth(text);
  return w >= width ? text : std::string(static_cast<std::size_t>(width - w), ' ') + text;
}

std::string centred(const std::string& text, int width) {
  const int w = displayWidth(text);
  if (w >= width) return text;
  // An odd spare column goes to the right: 3 characters in 8 get 2 spaces before and 3 after.
  const int left = (width - w) / 2;
  return std::string(static_cast<std::size_t>(left), ' ') + text +
         std::string(static_cast<std::size_t>(width - w - left), ' ');
}

std::string printedNumber(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string degreesMinutes(double degrees, int width) {
  // A half tenth rounds up as the printed tables round it: the tiny
  // addition keeps a tie computed a hair below its half from rounding down.
  const long tenths = std::lround(std::fabs(degrees) * 600.0 + 1e-7);
  char text[48];
  // Splitting whole tenths carries by itself: 4.375 degrees is 2625 tenths, "4 22.5", and 0.9995
  // degrees rounds to 600 tenths, "1 00.0", not "0 60.0".
  std::snprintf(text, sizeof text, "%ld %02ld.%ld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return padLeft(text, width);
}

void fitWidth(TextBlock& block) {
  block.width = 0;
  for (const std::string& line : block.lines) block.width = std::max(block.width, displayWidth(line));
}

std::vector<std::string> wrappedText(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    // Runs of spaces give empty words, dropped here, so they collapse to one space.
    if (word.empty()) continue;
    // The line must hold something before it is broken, so a word wider than the width stays whole
    // on a line of its own.
    if (!line.empty() && displayWidth(line) + 1 + displayWidth(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
