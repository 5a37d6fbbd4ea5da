/*
 * Holds the shared shell state and resets it to its defaults.
 */
#include "shell/shell_state.h"

ShellState shellState;

void resetShellState() { shellState = ShellState{}; }
