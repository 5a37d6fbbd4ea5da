// The pager of the introductory text pages (INTRO.TXT, INTROF.TXT): one
// screen line per file line, 19 lines a page from column 5, PgUp and PgDn
// moving by 18 lines (pages overlap by one), Enter or Esc to leave.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

constexpr int kLinesPerPage = 19;
constexpr int kPageStep = 18;

// The lines of a text file's contents: each ends at CR LF (or a lone LF);
// a last line without an end counts too.
std::vector<std::string> splitTextLines(const std::string& contents);

// One key on the pages from line `top` of lineCount lines: PgUp and PgDn
// move a page (PgDn no further than a page before the end, neither before
// line 1), Enter or Esc close them, other keys change nothing. Pure.
struct TextPageStep {
  int top = 1;
  bool closes = false;
};
TextPageStep textPageKey(int top, int lineCount, const Key& key);

// Shows the file, a missing one as an empty page (through the failure
// handler), until Enter or Esc.
void showTextPages(const std::string& fileName);
