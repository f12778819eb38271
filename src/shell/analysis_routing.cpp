#include "shell/analysis_routing.h"

#include "data/game_type.h"
#include "digits/digit_commands.h"

namespace krv {

void RunAnalysis(Platform& p, SharedState& state, AnalysisOutput output) {
  if (RunLottoAnalysis(p, state, output)) return;
  const bool screen = output == AnalysisOutput::kScreen;
  if (state.gameType == GameType::Digit3) {
    screen ? AnalyzeThreeDigitsToScreen(p, state) : AnalyzeThreeDigitsToPrinter(p, state);
  } else if (state.gameType == GameType::Digit4) {
    screen ? AnalyzeFourDigitsToScreen(p, state) : AnalyzeFourDigitsToPrinter(p, state);
  }
}

}  // namespace krv
