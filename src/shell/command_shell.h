// Leaving the program for a while: the interactive command shell, and the
// outside documentation printer GUIDEOUT.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// The banner line, the shell until the user types EXIT, then a freshly
// drawn main screen.
void RunCommandShell(Platform& p, SharedState& state);

// Runs GUIDEOUT (beside KRV30, else on PATH) and waits for it. When it is
// missing, cannot be started or ends with an error, a notice says so and
// waits for a key. Then the screen below the menu row is redrawn.
void RunDocumentationPrinter(Platform& p, SharedState& state);

}  // namespace krv
