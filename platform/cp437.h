// Code page 437, the character set of the screen, the keyboard and every
// text and data file of the program, and its mapping to Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cp437 {

// Unicode code point shown for a code page 437 byte. Bytes 0 to 31 are the
// PC's graphic characters (☺, ♥, ...), as the display adapter draws them.
char32_t toUnicode(std::uint8_t byte);

// The code page 437 byte of a Unicode code point, if it has one. The ASCII
// range maps to itself (control characters included).
std::optional<std::uint8_t> fromUnicode(char32_t codePoint);

// UTF-8 text of a code page 437 string.
std::string toUtf8(const std::string& cp437Text);

// Code page 437 text of a UTF-8 string; returns nothing when the text is not
// valid UTF-8 or holds a character code page 437 lacks.
std::optional<std::string> fromUtf8(const std::string& utf8Text);

// The code page 437 text with CR LF line ends of a text kept in UTF-8 with
// LF (or CR LF) line ends, the form people edit: lines that begin with "#|"
// are notes for them and are left out. Nothing when a line is not UTF-8 or
// holds a character code page 437 lacks; `badLine` then holds its number
// (from 1).
std::optional<std::string> fromUtf8Source(const std::string& source, int& badLine);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace cp437
