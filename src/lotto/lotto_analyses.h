// The lotto analyses of the Analyze menu, on the screen and on the printer,
// for the 5-number, 5 + bonus ball, 6-number and 7-number games. Each uses
// the selected database; the dispatch has run the ten-drawings check, which
// set totalEntries.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

void AnalyzeFiveToScreen(Platform& p, SharedState& state);
void AnalyzeFiveBonusToScreen(Platform& p, SharedState& state);
void AnalyzeSixToScreen(Platform& p, SharedState& state);
void AnalyzeSevenToScreen(Platform& p, SharedState& state);

void AnalyzeFiveToPrinter(Platform& p, SharedState& state);
void AnalyzeFiveBonusToPrinter(Platform& p, SharedState& state);
void AnalyzeSixToPrinter(Platform& p, SharedState& state);
void AnalyzeSevenToPrinter(Platform& p, SharedState& state);

enum class AnalysisOutput { kScreen, kPrinter };

// Game types 5-8.
bool IsLottoGame(GameType gameType);

// Runs the analysis of the selected database's game type; false (and
// nothing shown) when it is not a lotto game.
bool RunLottoAnalysis(Platform& p, SharedState& state, AnalysisOutput output);

}  // namespace krv
