// KRV30, the main program: a fresh start, or the return from a companion
// program with the state it handed back.
#include <string>
#include <vector>

#include "data/change_journal.h"
#include "data/file_name.h"
#include "digits/digit_commands.h"
#include "lotto/lotto_analyses.h"
#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "shell/report_commands.h"
#include "shell/startup.h"
#include "suite/handoff.h"

namespace {

// The analysis of the selected database's game type: the lotto games 5-8
// from the lotto library; the 3- and 4-digit games from the digits library.
void Analyze(krv::Platform& p, krv::SharedState& state, krv::AnalysisOutput output) {
  if (krv::IsLottoGame(state.gameType)) {
    krv::RunLottoAnalysis(p, state, output);
    return;
  }
  const bool screen = output == krv::AnalysisOutput::kScreen;
  if (state.gameType == 3) {
    if (screen)
      krv::AnalyzeThreeDigitsToScreen(p, state);
    else
      krv::AnalyzeThreeDigitsToPrinter(p, state);
  } else if (state.gameType == 4) {
    if (screen)
      krv::AnalyzeFourDigitsToScreen(p, state);
    else
      krv::AnalyzeFourDigitsToPrinter(p, state);
  }
}

void InstallReportCommands() {
  krv::ReportCommands& commands = krv::InstalledReportCommands();
  commands.analyzeToScreen = [](krv::Platform& p, krv::SharedState& state) {
    Analyze(p, state, krv::AnalysisOutput::kScreen);
  };
  commands.analyzeToPrinter = [](krv::Platform& p, krv::SharedState& state) {
    Analyze(p, state, krv::AnalysisOutput::kPrinter);
  };
  commands.printDatabase = krv::PrintDatabaseListing;
  commands.hitChart = krv::PrintHitChart;
}

}  // namespace

int main(int argc, char** argv) {
  krv::RequireTerminal("KRV30");
  krv::SharedState state;
  // The data files are those of the current folder; the printer never
  // writes into one.
  krv::TerminalPlatform terminal({.isDataFile = krv::IsDataFolderFileName});
  const std::vector<std::string> args(argv, argv + argc);
  if (const auto path = krv::HandOffPath(args)) {
    // A damaged or missing record leaves the state empty: a fresh start.
    if (!krv::ReadHandOffFile(*path, state, terminal.platform().console))
      state = krv::SharedState{};
  }
  // The data files are those of the folder KRV30 is started in; when it
  // cannot be opened, every file operation says why.
  krv::DataFolder::Open(".", state.dataFolder);
  // A restore or a delete killed midway is finished before anything is read.
  krv::FinishInterruptedChange(state.dataFolder);
  InstallReportCommands();
  krv::StartUp(terminal.platform(), state);
  return 0;
}
