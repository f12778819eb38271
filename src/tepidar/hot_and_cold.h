// TEPIDAR, the hot-and-cold program: counts every digit or number over all
// drawings of the selected database, labels each COLD, AVG or HOT and shows
// the "[ HOT & COLD ]" panel over the screen the main program left; a key
// or click hands back to the main program.
#pragma once

#include <span>
#include <string>

#include "platform/platform.h"
#include "suite/shared_state.h"
#include "tepidar/heat_layout.h"

namespace krv {

// The panel, its title, the busy notice and the values with their frame.
void DrawHeatFrame(Platform& p, const HeatLayout& layout, int highest, int sound);

// The count and label of every shown value, then the panel border back
// where the busy notice stood.
void ShowCountsAndLabels(Platform& p, const HeatLayout& layout, int highest,
                         std::span<const int> counts);

// The whole program once the hand-off is taken: the refusal when the main
// program did not start it (result 1), otherwise the screen, the wait and
// the hand-back to KRV30 in mainFolder (returning only when that failed).
int RunHotAndCold(Platform& p, SharedState& state, const std::string& mainFolder);

}  // namespace krv
