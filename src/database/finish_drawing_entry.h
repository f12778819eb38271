// The closing step of the drawing entry: puts the drawing file and the
// catalogue in order once drawings were added.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Does nothing unless state.entriesAdded is above 1. Lotto files are always
// sorted; digit-game files unless the sort option is off ("N"), when they
// keep the order of entry.
void FinishDrawingEntry(Platform& p, SharedState& state);

}  // namespace krv
