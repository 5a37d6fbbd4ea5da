// Text broken into rows at its blanks, for texts longer than the room they
// have: the screens' warnings and the terminal's own messages, which must
// fit whatever size the terminal has. Single-byte characters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The rows of a text: the first at most firstWidth characters, every other
// at most restWidth. Rows break at a blank, which is dropped; a word longer
// than its row is cut at the row's width, as nothing else would show it.
// Every character of the text but the blanks at the breaks is on some row,
// in order. An empty text is one empty row. Widths of 0 are taken as 1.
std::vector<std::string> wrapAtBlanks(const std::string& text, std::size_t firstWidth, std::size_t restWidth);

// The words of a text (runs of white space between them become one blank)
// in rows of at most width characters, as wrapAtBlanks breaks them; no
// rows for a text of no words or a width under 1.
std::vector<std::string> wrapWords(const std::string& text, int width);
