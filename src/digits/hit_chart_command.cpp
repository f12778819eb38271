// Reports -> "Hit Chart       (Printer)".
#include <optional>
#include <string>
#include <vector>

#include "analysis/hit_chart.h"
#include "analysis/number_counts.h"
#include "data/files.h"
#include "digits/digit_commands.h"
#include "digits/print_confirm_box.h"
#include "suite/printing.h"

namespace krv {

void PrintHitChart(Platform& p, SharedState& state) {
  if (!PrintConfirmBox(p, state)) return;
  const int gameType = GameTypeNumber(state.gameType);
  if (gameType < 3 || gameType > 8) return;
  const std::vector<Drawing> drawings = ReadDrawings(state.dataFolder, state.selectedName);
  const std::optional<std::string> chart =
      gameType <= 4 ? DigitHitChartReport(state.selectedName, gameType, drawings)
                    : HitChartReport(state.selectedName, gameType,
                                     HighestNumberValue(state.highestNumber), drawings);
  // A record without a date: nothing is printed.
  if (chart) SendPrintedReport(p, state, *chart);
}

}  // namespace krv
