// The Analyze menu's routing by game type: the lotto games 5-8 go to the
// lotto analyses, the 3- and 4-digit games to the digit analyses.
#pragma once

#include "lotto/lotto_analyses.h"
#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Runs the analysis of the selected database's game type on the screen or
// the printer; a game type with no analysis runs nothing.
void RunAnalysis(Platform& p, SharedState& state, AnalysisOutput output);

}  // namespace krv
