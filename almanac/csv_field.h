// A text field of the CSV the commands write (the fix's messages, the star
// names of the almanac's tables).
#pragma once

#include <string>

// The text as it is, or in double quotes (a quote doubled) when it holds a
// comma, a quote or a line break.
std::string csvField(const std::string& text);
