// The UI string table: the texts loaded from ASTRING.TXT in English or
// French, and the shell's fixed tables of month abbreviations and planet
// names. Texts are code page 437.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui_settings.h"

using UiStringTable = std::array<std::string, kUiStringCount + 1>;  // 1..428

// Reads the item that starts at `position` in the contents of a delimited
// text file and moves `position` past it (and past the comma or line end that
// closes it). Rules:
//  - blanks and tabs ahead of an item are skipped;
//  - an item opened by a double quotation mark is the text up to the next
//    one, exactly (commas, blanks and line ends included); after the closing
//    mark blanks are skipped and a comma or a line end closes the item (any
//    other character starts the next item);
//  - any other item runs to the next comma or line end, trailing blanks
//    removed;
//  - a line end is a CR, optionally followed by LF; a LF on its own is
//    skipped wherever it stands outside quotation marks, so an empty line
//    (CR LF) is one empty item.
// At the end of the contents the item is empty.
std::string readUiItem(std::string_view contents, std::size_t& position);

// The table that file contents give in a language: item 2N-1 is the English
// text of UI string N, item 2N the French one; a French read drops the first
// item. Reading stops after the pair in which the contents end, so the
// remaining texts stay empty. Pure.
UiStringTable parseUiStrings(std::string_view contents, Language language);

// The name of the file of the UI strings.
inline const char* const kUiStringFileName = "ASTRING.TXT";

// What is wrong with the contents of a code page 437 ASTRING.TXT, as one
// text naming the line, or nothing when it holds what the table needs: CR LF
// line ends, one item per line (a comma or quotation mark cannot split a
// line into two items), no control characters, 528 lines (each text in
// English and then in French), and the two texts of every pair alike in
// form (as many hot-letter marks "^" and number pictures "#", both empty or
// neither), which finds a line lost or added near where it happened.
std::optional<std::string> uiStringFileProblem(std::string_view contents);

// The code page 437 contents of ASTRING.TXT as the program reads them: the
// UTF-8 source (whose first line is a "#|" note) is converted as the build
// converts it; any other file is taken as it is. Raises failure 63 naming
// the file when the source holds a line that is not UTF-8 or a character
// code page 437 lacks, or when the result fails uiStringFileProblem.
std::string uiStringFileContents(const std::string& bytes);

// The start-up check of ASTRING.TXT, before the screen is taken: empty when
// the file is found, read and sound; else the text for standard error, naming
// the places searched or the path, the line and the fault.
std::string uiStringFileStartupProblem();

// Empties uiSettings.uiStrings and fills it from ASTRING.TXT in the language. A
// missing, unreadable or damaged file takes the run-time error handler's
// path; the texts then stay empty.
void loadUiStrings(Language language);

// Fills uiSettings.monthNames (0 "NIL", 1..12) from the month table.
void readMonthNames(Language language);

// Fills shellState.planetChoices (1..9) from the planet-name table, with the
// pick list's hot-letter markers.
void readPlanetNames(Language language);
