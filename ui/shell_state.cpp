/*
 * Holds the single shell record and resets it by assigning defaults.
 */
#include "ui/shell_state.h"

ShellState shellState;

void resetShellState() { shellState = ShellState{}; }
