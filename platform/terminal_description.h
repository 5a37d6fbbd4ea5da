// Whether the system has a terminal description (terminfo) of the terminal
// TERM names, asked before ncurses takes the terminal: ncurses' own start
// (newterm) on a terminal it does not know leaves its half-made screen
// allocated, and the program is to end cleanly there.
#pragma once

bool terminalDescribed(int outputDescriptor);
