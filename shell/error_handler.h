// The program's one handler of run-time failures: it retries device and
// access errors after a message, skips a failing file step, turns the
// restart request (code 200) into a restart of the shell, and shows any
// other code on the status rows, letting the user continue or end.
#pragma once

#include "core/failure.h"

// Decides what the failing step does next. May instead throw RestartRequest
// (code 200) or end the program by throwing ProgramEnd (code 5, or a key
// other than Enter after an unlisted code).
FailureAction handleRuntimeError(const RuntimeFailure& failure);

// Installs handleRuntimeError as the handler of every guarded step.
void installRuntimeErrorHandler();
