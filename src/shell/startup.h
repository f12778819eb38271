// The start of the main program: settings, the title screen at a fresh
// start or the main screen after a companion program handed back, then the
// main loop.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Runs the program from the start to its end: returns when the user has left
// through the exit screen. state is empty at a fresh start, or the state a
// companion program handed back.
void StartUp(Platform& p, SharedState& state);

// The steps before the main loop, for callers that drive the loop themselves.
void PrepareStart(Platform& p, SharedState& state);

}  // namespace krv
