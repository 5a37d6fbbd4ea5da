/*
 * Holds both records; resetting restores declared defaults, such as airPressure 1010, not plain
 * zeros.
 */
#include "engine/state.h"

ProgramState state;
EngineState engine;

void resetState() {
  state = ProgramState{};
  engine = EngineState{};
}
