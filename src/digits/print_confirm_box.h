// The box shown before the database listing and the hit charts are printed.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Draws the grey box with its shadow. With a database selected it asks to
// make sure the printer is ready and reads one key from the keyboard (the
// mouse is not read): true to print, false for Esc. With none selected the
// box stays empty and the answer is false at once.
bool PrintConfirmBox(Platform& p, const SharedState& state);

}  // namespace krv
