/*
 * Defines the program-wide record and restores its declared defaults.
 */
#include "engine/state.h"

ProgramState state;

// The air returns to 10 degrees C and 1010 hPa, not zero.
void resetState() { state = ProgramState{}; }
