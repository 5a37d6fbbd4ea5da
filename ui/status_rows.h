// The status rows 24 and 25 with the context words of the status line, and
// the one-line message of the run-time error handler.
#pragma once

#include <string>

#include "platform/keyboard.h"

// Shows a text on the status rows from column 10, bright white on
// statusBackground. A context word ("Time", "Zone", "Date", "Posit", "Sext",
// "Hlp") is first replaced in the caller's variable by the UI string it
// stands for; any other text is shown as given. A text longer than 70
// characters puts its first 60 on row 24 and the rest on row 25; an empty
// text leaves both rows blank in the colours that were current.
void showStatus(std::string& text);

// The message of the error handler on row 25 ("I" illegal function call,
// "D" path or file access, "M" device failure), then waits for a key and
// returns it. The message stays on the screen.
Key showMessage(const std::string& code);
