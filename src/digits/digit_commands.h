// The commands of KRV30 that the digit library provides: the printed
// database listing and the hit charts of the Reports menu, and the 3- and
// 4-digit analyses of the Analyze menu, on the screen and on the printer.
#pragma once

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

// Reports -> "Print Database  (Printer)": every drawing of the selected
// database, numbered, after the confirmation box.
void PrintDatabaseListing(Platform& p, SharedState& state);
// Reports -> "Hit Chart       (Printer)": the chart of the last 25 drawings
// of the selected database, for every game type.
void PrintHitChart(Platform& p, SharedState& state);

// The analyses, started after the ten-drawings check has set totalEntries.
void AnalyzeThreeDigitsToScreen(Platform& p, SharedState& state);
void AnalyzeThreeDigitsToPrinter(Platform& p, SharedState& state);
void AnalyzeFourDigitsToScreen(Platform& p, SharedState& state);
void AnalyzeFourDigitsToPrinter(Platform& p, SharedState& state);

}  // namespace krv
