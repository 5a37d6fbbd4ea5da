// What the run-time error handler tells the user about a failure that names
// a file (a data file, the settings file, the printer's file or the print
// spooler): what failed, what it stops, the keys of the retry, and what was
// not done when the user gives up. Texts in English or French (language 1),
// code page 437.
#pragma once

#include <string>
#include <vector>

#include "core/failure.h"
#include "engine/language.h"
#include "platform/keyboard.h"

// "SDATA6.DAT is missing: Sun, Moon, Aries, planets, tides and summary
// cannot be computed" for a missing (53) or damaged (63) data file; the
// file's name alone for a file the table does not know.
std::string dataFileProblemText(const std::string& file, int code, Language language);

// The retry message of a file that cannot be read or written (75) or a
// printer that fails (57): what failed and the keys (any key: again, Esc:
// give up).
std::string retryText(const RuntimeFailure& failure, Language language);

// What was not done when the user gives the retry up ("Settings not saved",
// "Report not printed"), with the key that goes on.
std::string givenUpText(const RuntimeFailure& failure, Language language);

// "Report added to FILE" or "Report sent to the print spooler (lp)".
std::string reportPrintedText(const std::string& destination, Language language);

// "  Press a key", ahead of which a text that needs no answer stands.
std::string pressAKeyText(Language language);

// The planet and star files missing or damaged at start-up, one text each
// (as dataFileProblemText), to be shown once.
std::vector<std::string> startupDataFileProblems(Language language);

// True when the planet series files were found sound by the last
// startupDataFileProblems (true before it ran).
bool planetFilesUsable();

// A path as the messages show it: whole up to 60 characters, else "..." and
// its end.
std::string shortPath(const std::string& path);

// Shows a text on the status rows (up to three, ending on row 25, broken
// between words), then waits for a key and returns it.
Key showFailureText(const std::string& text);
