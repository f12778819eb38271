// MIDPOINT, the average-position program: for the selected database, how
// the drawn numbers sit by position, over all drawings and over the most
// recent ones, beside what a fair drawing gives; shown in a cyan panel over
// the main screen until a key or click hands back to the main program.
#pragma once

#include <string>

#include "analysis/positions.h"
#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// The panel with the position table of the selected database.
void DrawAveragePositions(Platform& p, const SharedState& state, const PositionTable& table,
                          int highest);

// The whole program once the hand-off is taken: the refusal when the main
// program did not start it (result 1); without a selected database or
// without drawings a one-line notice; then the hand-back to KRV30 in
// mainFolder (returning only when that failed).
int RunAveragePosition(Platform& p, SharedState& state, const std::string& mainFolder);

}  // namespace krv
