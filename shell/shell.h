// The shell: start-up, the main loop and its dispatch, the farewell exit.
#pragma once

// Runs the program from start-up to its end; the end comes as ProgramEnd.
void runShell();
