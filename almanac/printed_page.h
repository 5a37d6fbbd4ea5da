// A page of the printed almanac as text laid out on a grid of character
// columns: stacks of text blocks side by side under a running head, with the
// page's number. The text writer prints it as lines of at most 132 columns;
// the PDF writer sets the same lines on an A4 page in a monospaced type.
#pragma once

#include <string>
#include <vector>

#include "almanac/almanac_text.h"

// A line of a block that is only this text is half a line of space without
// a rule (the gap between groups of hours); an empty line is half a line of
// space with a rule across the block.
inline constexpr const char* kHalfLineGap = " ";

// Blocks one under the other, their left edge at a column of the page.
struct PageStack {
  int column = 0;
  std::vector<TextBlock> blocks;
};

struct PrintedPage {
  std::string runningHead;  // centred at the top: the dates, or what the page holds
  int number = 0;           // printed at the outer top corner; 0: none (the title page)
  bool leftHand = false;    // a left-hand page of an opening: the number at the left
  std::vector<PageStack> stacks;
  bool dividers = false;        // a rule down between side-by-side stacks
  double largestType = 9.5;     // points: the type never set larger than this
  bool titlePage = false;       // set centred across the page, a third of the way down
};

// The columns the page's text takes: the widest of its stacks' right edges.
int pageColumns(const PrintedPage& page);

// The page as lines of text: the running head and the number on the first
// line, a blank one, then the stacks side by side (blocks of a stack
// separated by a blank line). Half-line gaps print as blank lines.
std::vector<std::string> pageTextLines(const PrintedPage& page);

// Pages as one text, separated by a line of '=' of the widest page's width.
std::string pagesText(const std::vector<PrintedPage>& pages);

// The months as the tables' rows name them.
inline constexpr const char* kMonthShortNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr const char* kMonthShortNamesFrench[12] = {"jan", "f\u00e9v", "mar", "avr", "mai", "jun",
                                                           "jul", "ao\u00fb", "sep", "oct", "nov", "d\u00e9c"};
inline const char* monthShortName(AlmanacLanguage language, int month) {  // month 1 to 12
  return (language == AlmanacLanguage::French ? kMonthShortNamesFrench : kMonthShortNames)[month - 1];
}

// Small text helpers of the page builders.
std::string padRight(const std::string& text, int width);
std::string padLeft(const std::string& text, int width);
std::string centred(const std::string& text, int width);
std::string printedNumber(const char* format, double value);
// Degrees and minutes to 0.1' without sign: "4 22.5" (width 6), as the
// tables of increments print them.
std::string degreesMinutes(double degrees, int width);
// A text broken at its spaces into lines of at most width characters.
std::vector<std::string> wrappedText(const std::string& text, int width);
// Sets each block's width to its widest line.
void fitWidth(TextBlock& block);
