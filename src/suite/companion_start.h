// The first and the last steps every companion program shares: taking the
// hand-off from the main program, refusing to run without it, and handing
// back to the main program.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Reads the hand-off named by "--handoff PATH" in args into state and the
// screen. Without one, or when it is damaged, state is a fresh record
// (startedByMain false) and the screen stays as it was. Either way the current
// folder is opened as state.dataFolder, and a change to it that a killed
// program left unfinished is completed.
void TakeHandOff(const std::vector<std::string>& args, SharedState& state, Console& screen);

// When startedByMain is false: clears the screen and writes the three lines
// of the refusal from the top-left corner in the current colours; true then.
bool RefusedWithoutMain(Platform& p, const SharedState& state);

// Sets returningFromCompanion and starts the main program from folder in
// place of this one. Returns only when that failed, after a notice saying
// so and a key; the result is then the program's exit status (1).
int ReturnToMain(Platform& p, SharedState& state, const std::string& folder);

}  // namespace krv
