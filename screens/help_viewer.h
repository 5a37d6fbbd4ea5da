// The help viewer: the help text of the program in a window of 17 lines on
// rows 6 to 22, scrolled by line or by page, with topics reached by their
// letter. A line whose sixth character is a capital letter A to Z starts the
// topic of that letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/language.h"
#include "platform/keyboard.h"

// Lines shown at once, and the step of a page movement.
constexpr int kHelpWindowLines = 17;
constexpr int kHelpPageStep = 16;

// "TOLMERAF.HLP" for language 1 (French), else "TOLMERA.HLP".
std::string helpFileName(Language language);

// The lines of a help file's contents, numbered from 1 (element 0 is line
// 1), followed by one empty line. A line ends at CR LF, at a lone LF or at a
// lone CR; text after the last line end is a line too. Empty contents give
// the one empty line. Pure: any bytes are accepted.
std::vector<std::string> readHelpLines(std::string_view contents);

// What is shown: lines topLine to lastLine (1 to the number of lines), the
// line that page movements start from, and the line that pages are counted
// from (1, or the first line of the topic jumped to last).
struct HelpView {
  int topLine = 1;
  int lastLine = kHelpPageStep;
  int pageCursor = 1;
  int pageAnchor = 1;
};

// The first display: lines 1 to 16, or all of them when there are fewer.
HelpView initialHelpView(int lineCount);

// Applies one key (as read, before folding) to the view over lineCount
// lines: the arrows move one line, Page Up and Page Down move the page
// cursor by a page and show the page it falls in, a topic letter shows its
// topic and pages on from there (Page Down then shows the page after the
// topic's), H (either case) shows the beginning and pages from line 1, any
// other key changes nothing.
// Then the window is filled: 17 lines from topLine, pulled back so that it
// ends on the last line. Returns false for Esc (the viewer is left, the view
// is not changed). Pure.
bool applyHelpKey(const std::vector<std::string>& lines, const Key& key, HelpView& view);

// The work area (rows 5 to 23) cleared in the normal colours and the lines
// of the view on it from row 6, column 5, cut at the right edge.
void drawHelpView(const std::vector<std::string>& lines, const HelpView& view);

// Where the viewer opens: at the top of the help, or at its topic S (the
// sight reduction), as the S key would take it there.
enum class HelpStart { Top, SightReduction };

// The viewer on the help file of uiSettings.language from start; returns on Esc
// with rows 4 to 23 as they were. A missing or unreadable file takes the
// run-time error handler's path and shows an empty text.
void showHelp(HelpStart start = HelpStart::Top);
