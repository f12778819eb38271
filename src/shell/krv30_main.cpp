// KRV30, the main program: a fresh start, or the return from a companion
// program with the state it handed back.
#include <string>
#include <vector>

#include "digits/digit_commands.h"
#include "platform/terminal_platform.h"
#include "shell/report_commands.h"
#include "shell/startup.h"
#include "suite/handoff.h"

namespace {

// The analysis of the selected database's game type; the dispatch has run
// the ten-drawings check and starts this only for game types 3-8.
void AnalyzeToScreen(krv::Platform& p, krv::SharedState& state) {
  switch (state.gameType) {
    case 3:
      krv::AnalyzeThreeDigitsToScreen(p, state);
      break;
    case 4:
      krv::AnalyzeFourDigitsToScreen(p, state);
      break;
  }
}

void AnalyzeToPrinter(krv::Platform& p, krv::SharedState& state) {
  switch (state.gameType) {
    case 3:
      krv::AnalyzeThreeDigitsToPrinter(p, state);
      break;
    case 4:
      krv::AnalyzeFourDigitsToPrinter(p, state);
      break;
  }
}

void InstallReportCommands() {
  krv::ReportCommands& commands = krv::InstalledReportCommands();
  commands.analyzeToScreen = AnalyzeToScreen;
  commands.analyzeToPrinter = AnalyzeToPrinter;
  commands.printDatabase = krv::PrintDatabaseListing;
  commands.hitChart = krv::PrintHitChart;
}

}  // namespace

int main(int argc, char** argv) {
  InstallReportCommands();
  krv::SharedState state;
  krv::TerminalPlatform terminal;
  const std::vector<std::string> args(argv, argv + argc);
  if (const auto path = krv::HandOffPath(args)) {
    // A damaged or missing record leaves the state empty: a fresh start.
    if (!krv::ReadHandOffFile(*path, state, terminal.platform().console))
      state = krv::SharedState{};
  }
  krv::StartUp(terminal.platform(), state);
  return 0;
}
