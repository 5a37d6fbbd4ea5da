// Text broken into lines of at most a width, at the blanks; a word longer
// than the width is cut. For the terminal's own messages, which must fit
// whatever size the terminal has.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> wrapWords(const std::string& text, int width);
