// The about box of the Options menu and the animated exit screen.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Drawn on the panel of rows 4-19, columns 5-75; waits for a key or click,
// then redraws the main screen.
void ShowAboutBox(Platform& p, SharedState& state);

// The goodbye: a growing double-line box, each frame with its rising tone
// unless the sound is off, the thank-you lines, then a wait of at most 50
// clock ticks. The screen is left standing.
void ShowExitScreen(Platform& p, const SharedState& state);

}  // namespace krv
