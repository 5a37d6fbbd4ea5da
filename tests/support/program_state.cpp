/*
 * Holds the one shared record; a reset assigns a default-built one.
 */
#include "support/program_state.h"

ProgramState state;

void resetState() { state = ProgramState{}; }
