// The shell: start-up, the main loop and its dispatch, the farewell exit.
#pragma once

#include <string>

#include "ui/session.h"

// Runs the program from start-up to its end; never returns: the end comes as
// ProgramEnd (from exitProgram, the error handler or the key script).
[[noreturn]] void runShell();

// The start-up check of the files the program cannot start without (the UI
// strings, a settings file that is there but cannot be read), run before the
// screen is taken: empty when all is well, else the text for standard error.
std::string shellStartupProblem();

// The session the shell keeps for the run (what the user has set), as the
// screens are handed it; for the tests that look at it after a run.
const Session& shellSession();

// The body of the menus the shell chose last: the planet's number in the
// planet pick list (1 to 9), 0 the Sun or none; for the tests.
int shellChosenBody();

// The dispatch loop of the menu bar; never returns.
[[noreturn]] void mainLoop();

// The farewell screen (three lines in 7 on 0), then the end of the program.
[[noreturn]] void exitProgram();
