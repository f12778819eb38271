// The commands of the Analyze and Reports menus that live in the libraries
// above the shell (the lotto and digit analyses, the printed listing and the
// hit charts). KRV30's main installs them before the main loop; a command
// left empty only redraws the main screen.
#pragma once

#include <functional>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

using StateCommand = std::function<void(Platform&, SharedState&)>;

struct ReportCommands {
  // Run after the ten-drawings check has passed, for game types 3-8.
  StateCommand analyzeToScreen;
  StateCommand analyzeToPrinter;
  // Reports → "Print Database  (Printer)" and "Hit Chart       (Printer)".
  StateCommand printDatabase;
  StateCommand hitChart;
};

// The commands the dispatch runs; empty until installed.
ReportCommands& InstalledReportCommands();

}  // namespace krv
