// The hand-off record as text: every field of SharedState and the screen
// (cells, cursor, colours), so that a companion program draws over what the
// main program left and the main program comes back with the same state.
//
// Decoding checks every field and takes nothing from a record that fails
// any check: a damaged hand-off means a fresh start.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "suite/shared_state.h"

namespace krv {

std::string EncodeHandOff(const SharedState& state, const Console& screen);

// True when text is a complete, valid record; only then are state and
// screen replaced (state's data folder stays the receiver's). A selected
// name that is not a usable database name (see IsPlainFileName) comes back
// as no selection.
bool DecodeHandOff(std::string_view text, SharedState& state, Console& screen);

}  // namespace krv
